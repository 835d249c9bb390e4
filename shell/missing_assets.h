#pragma once

#include <set>
#include <string>
#include <vector>

namespace gw {

// Every picture, effect, font or window the run asked for by name and did not find, in the
// order first missed; each is logged once.
class MissingAssets {
public:
    void Note(const std::string& name);
    const std::vector<std::string>& List() const { return list_; }

private:
    std::set<std::string> seen_;
    std::vector<std::string> list_;
};

}  // namespace gw
