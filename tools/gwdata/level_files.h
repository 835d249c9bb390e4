#pragma once

#include <vector>

#include "tools/gwdata/data_entry.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {

// The level file of a planned level, as the game reads it.
DataEntry LevelFile(const ScenePlan& scene, const PlanLevel& level);
// "Scene<N>.xml" and every level file of the scene.
std::vector<DataEntry> SceneFiles(const ScenePlan& scene);
// "PathPoints.xml": the map path, one point per level of the game.
DataEntry PathPointsFile(const std::vector<PathPoint>& points);

}  // namespace gwdata
