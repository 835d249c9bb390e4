#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The four bonus signs, drawn at a cell's reference point like a piece: a round badge standing
// over the middle of the cell, its shadow on the plate.
std::vector<Picture> DrawBonusSigns();

// The level map's path markers ("MapPoint.png", "MapPointDone.png", "MapPointNow.png"),
// drawn centred on the path points.
std::vector<Picture> DrawMapPoints();

}  // namespace gwdata
