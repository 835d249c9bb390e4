#pragma once

#include <string>
#include <vector>

#include "assets/codec/image.h"

namespace gwdata {

struct ScenePlan;

// One generated picture, named as the game looks it up in the archive.
struct Picture {
  std::string name;
  gw::RgbaImage image;
  bool opaque = false;  // opaque backgrounds are stored as JPEG
};

// Draws every picture of the game screen: pieces in their three colours, board plates and
// glows, the frame and play elements, bonus signs, the map, the scene pictures the plan names
// and the interface art (window panels, controls, the title, the help pages' illustrations).
// Deterministic: the same plan gives the same pixels.
std::vector<Picture> DrawAllPictures(const ScenePlan& plan);

}  // namespace gwdata
