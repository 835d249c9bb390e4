#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {

// The scene's background panorama, plan.backWidth x plan.backHeight, opaque (stored as JPEG):
// the harbour at dawn, sun low on the left, calm water where the levels build.
Picture DrawScenePanorama(const ScenePlan& plan);

// "map.jpg": the coast seen from above with the road of every level's path point.
Picture DrawLevelMap(const std::vector<ScenePlan>& scenes);

}  // namespace gwdata
