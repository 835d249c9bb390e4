#pragma once

#include <filesystem>
#include <vector>

#include "tools/gwdata/scene_plan.h"

namespace gwdata {

// The scenes of the repository's content/scenes, read once per test binary.
inline const std::vector<ScenePlan>& ShippedScenes() {
  static const std::vector<ScenePlan> scenes =
      LoadScenePlans(std::filesystem::path(GW_SOURCE_DIR) / "content" / "scenes");
  return scenes;
}

}  // namespace gwdata
