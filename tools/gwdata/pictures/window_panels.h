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

// The hint bubbles, 180 x 170: "HintWindowLeftTop.png", "HintWindowRightTop.png",
// "HintWindowLeft.png" and "HintWindowRight.png" with their tails' tips at (93, 1), (168, 1),
// (92, 165) and (169, 165), the anchors the game points them with; the hints' own
// "HintBubble.png" and the warnings' "WarnBubble.png" point from (169, 165).
std::vector<Picture> DrawHintBubbles();

}  // namespace gwdata
