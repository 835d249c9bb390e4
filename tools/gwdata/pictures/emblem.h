#pragma once

#include <string>
#include <vector>

#include "assets/codec/image.h"
#include "tools/gwdata/data_entry.h"

namespace gwdata {

// The game's emblem, a gull over a rhombus piece on a round patch of sky: the application
// icon on the desktop and the game window's icon. Drawn as vectors on a 256-unit square.
inline constexpr double kEmblemUnits = 256;
// The pixel sizes the desktop's icon theme gets.
inline constexpr int kEmblemSizes[] = {48, 64, 128, 256};

// The emblem as a size x size picture with transparency.
gw::RgbaImage EmblemPicture(int size);

// The emblem as an SVG document (Cairo's SVG surface), for the theme's scalable folder.
std::string EmblemSvg();

// The icon files of the data folder: "icons/gullwake-<size>.png" for every size and
// "icons/gullwake.svg".
std::vector<DataEntry> EmblemFiles();

}  // namespace gwdata
