#pragma once

#include <string>
#include <vector>

namespace gw {

// Every effect file the game starts by name: the prototypes, the cursors and the effects of
// play. The data check requires each of them in the archive.
const std::vector<std::string>& GameEffectFiles();

}  // namespace gw
