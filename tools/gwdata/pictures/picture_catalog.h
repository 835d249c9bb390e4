#pragma once

#include <string>
#include <vector>

#include "assets/codec/image.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {

// One generated picture, named as the game looks it up in the archive.
struct Picture {
  std::string name;
  gw::RgbaImage image;
  bool opaque = false;  // opaque backgrounds are stored as JPEG
};

// Draws every picture of the game screen: pieces in their three colours, board plates and
// glows, the frame and play elements, bonus signs, the map and the scene pictures the plan
// names. Deterministic: the same plans give the same pixels.
std::vector<Picture> DrawAllPictures(const std::vector<ScenePlan>& scenes);

}  // namespace gwdata
