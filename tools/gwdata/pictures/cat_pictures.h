#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// One of the cat's frame strips: frames of CatFrameSize laid out `perRow` to a row, shown one
// every `frameMs` milliseconds by its effect file (which names the same frame count and
// frames per row).
struct CatStrip {
  const char* picture;
  const char* effectFile;
  int frames;
  int perRow;
};

constexpr int kCatFrameMs = 80;

// The six strips in the order of the cat's animations (idle, flake, play, startled shake,
// scared, walking).
const std::vector<CatStrip>& CatStrips();

// Draws the six frame strips.
std::vector<Picture> DrawCatPictures();

}  // namespace gwdata
