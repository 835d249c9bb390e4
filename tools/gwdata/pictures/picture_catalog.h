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
// glows, the frame and play elements, bonus signs, the map, the scene pictures the plans name
// and the interface art (window panels, controls, the title, the help pages' illustrations).
// Deterministic: the same plans give the same pixels.
std::vector<Picture> DrawAllPictures(const std::vector<ScenePlan>& scenes);

}  // namespace gwdata
