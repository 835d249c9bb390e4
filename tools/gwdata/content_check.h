#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"

namespace gwdata {

// Validates the game data as the game will read it: the board geometry and the four-cell
// probes, the piece catalogue and its pictures, every scene and level (frags, pictures, piece
// types, weights, layers that stand on lower layers and can all be reached), what the tutorial
// of scene 1 needs, the map path, "surfaces.dat", the pictures the board draws and the effect
// files.
CheckProblems CheckContent(const ContentIndex& content);

// "GameParams.xml" of the data folder (plain text): the four values in sensible ranges.
void CheckGameParams(const std::string& text, CheckProblems& problems);

// The pictures the board draws by fixed names; the check requires every one.
const std::vector<std::string>& BoardPictureNames();

}  // namespace gwdata
