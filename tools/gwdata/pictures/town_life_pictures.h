#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The frame strips and glows of the level effects that keep the town alive while it is being
// built: gulls beating their wings near and far, a pennant fluttering on its pole, lantern
// light for the evening scenes.
std::vector<Picture> DrawTownLifePictures();

}  // namespace gwdata
