#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"

namespace gwdata {

// What the interface file must agree with: the handlers the game publishes
// ("interface/handlers.txt") and the windows and controls it reaches by name
// ("interface/names.txt"), one name a line, "#" starting a comment line.
struct InterfaceRules {
  std::set<std::string> handlers;
  std::vector<std::string> requiredNames;
};
InterfaceRules ReadInterfaceRules(const std::filesystem::path& contentDir);

// Checks "GullWake.li" in the archive: every ExecMethod names a published handler, every
// window a script opens or closes and every object a SetProp changes exists, every script ends
// its last command with ";", every picture a control names is in the archive, every font is one
// of the game's font files, no name is used twice, and every name the game uses is there.
void CheckInterface(const ContentIndex& content, const InterfaceRules& rules, CheckProblems& problems);

}  // namespace gwdata
