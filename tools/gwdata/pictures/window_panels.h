#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The window backgrounds: a frame of painted wood with a rope laid inside it round a sheet of
// sailcloth, in the sizes the windows use, and the speech bubbles of the hints and warnings.
struct PanelSize {
  const char* name;
  int width;
  int height;
};
const std::vector<PanelSize>& PanelSizes();

// Width of the wooden frame round the sailcloth of every panel.
inline constexpr int kPanelFrame = 20;

std::vector<Picture> DrawWindowPanels();

// The hint bubbles: the tail's tip is at (169, 165), where the game anchors a hint it points
// at something with.
std::vector<Picture> DrawHintBubbles();

}  // namespace gwdata
