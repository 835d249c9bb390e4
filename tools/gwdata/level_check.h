#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"
#include "tools/gwdata/shipped_geometry.h"

namespace gwdata {

struct CheckedLayer {
  int altitude = 0;
  std::vector<int> frags;
};

// What a level check needs to know besides the level file.
struct LevelCheckContext {
  const ContentIndex& content;
  const ShippedGeometry& geometry;
  const std::set<std::string>& typeNames;
};

// Checks one level file; returns its layers (those that could be read) for further checks.
std::vector<CheckedLayer> CheckLevel(const LevelCheckContext& context, const std::string& file,
                                     CheckProblems& problems);

// Checks that the layers can all be played: a level has a layer at altitude 0, every frag of a
// higher layer lies on the layer one step below, and whatever order the player completes the
// active layers in, every layer becomes active in the end.
void CheckLayerStack(const std::string& file, const std::vector<CheckedLayer>& layers,
                     CheckProblems& problems);

}  // namespace gwdata
