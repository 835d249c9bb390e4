#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"

namespace gwdata {

// The samples and modules the game's code plays by fixed names.
const std::vector<std::string>& GameSoundNames();

// Every sound the code names, and every ".ogg" or ".mo3" name that a level, scene or interface
// file of the archive mentions, must be there; every sample must decode, be neither silent nor
// clipped; every module must load in libopenmpt and last two minutes, and the title music must
// have the 24 orders it may start from.
void CheckSounds(const ContentIndex& content, CheckProblems& problems);

}  // namespace gwdata
