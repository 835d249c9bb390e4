/*
 * Picks a hint bubble's picture, anchor pixel and text alignment from a placement code, and turns
 * that anchor into the top-left that puts the bubble's point on the target.
 */
#include "game/game_hint.h"

namespace gw {

HintPlacement ChooseHintPlacement(int placement, int x, int y) {
    if (placement < -1 || placement == 0 || placement > 4) {
        // Codes 0, below -1 or above 4 choose by screen quarter: (400, 200) gives 2, the right-top
        // bubble.
        placement = y < 300 ? (x < 350 ? 1 : 2) : (x < 350 ? 3 : 4);
    }
    switch (placement) {
        case 1:
            return {"HintWindowLeftTop.png", 93, 1, 2};
        case 2:
            return {"HintWindowRightTop.png", 168, 1, 2};
        case 3:
            return {"HintWindowLeft.png", 92, 165, 0};
        case 4:
            return {"HintWindowRight.png", 169, 165, 0};
        default:
            return {"", 169, 165, -1};
    }
}

HintOrigin HintOriginFor(const HintPlacement& placement, int x, int y) {
    return {x - placement.anchorX, y - placement.anchorY};
}

}  // namespace gw
