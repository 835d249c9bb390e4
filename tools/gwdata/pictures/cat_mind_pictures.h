#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The cat's thought bubble "CatMind.png" (85 x 90: a cloud with two little bubbles trailing
// down-left to the cat's head; the game centres the power's icon at (41, 28) in it) and the
// six power icons, each 44 x 44: bomb, colours, drop section, score, star, rain.
std::vector<Picture> DrawCatMindPictures();

constexpr int kCatMindIconSize = 44;

}  // namespace gwdata
