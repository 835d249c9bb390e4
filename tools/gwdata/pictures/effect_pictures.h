#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The small pictures the particle effects throw about: sparkles, glints, spray droplets, foam,
// sparks, smoke puffs, paint splats, the hint arrow and the mouse cursors. Light and white
// where the effect tints them, so one picture serves every colour.
std::vector<Picture> DrawEffectPictures();

}  // namespace gwdata
