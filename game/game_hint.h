#pragma once

#include <string>

namespace gw {

// Where a hint bubble goes: its picture (empty: the hint keeps its own), the pixel of the
// bubble that points at the target, and the vertical text alignment (-1: unchanged).
struct HintPlacement {
    std::string picture;
    int anchorX = 0;
    int anchorY = 0;
    int verticalAlignment = -1;
};

// The bubble for a placement code (-1 own picture, 1..4 the four corner bubbles, anything else
// chosen by the screen quarter of (x, y)).
HintPlacement ChooseHintPlacement(int placement, int x, int y);

// The top-left the hint moves to so that its anchor lies on (x, y).
struct HintOrigin {
    int left = 0;
    int top = 0;
};
HintOrigin HintOriginFor(const HintPlacement& placement, int x, int y);

}  // namespace gw
