#pragma once

#include <set>
#include <string>
#include <vector>

namespace gw {

// Every picture, effect, sound, font or window the game asked for by name and did not find, in
// the order first asked. Each miss is logged once, so a missing file shows up in the log and
// in the run report instead of silently drawing or playing nothing.
class MissingAssets {
public:
    // `kind` says what was looked for ("picture", "sound", "window" ...).
    void Note(const std::string& kind, const std::string& name);
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::set<std::string> seen_;
};

}  // namespace gw
