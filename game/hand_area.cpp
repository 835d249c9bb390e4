/*
 * Computes the screen rectangle to redraw for the cursor and the held piece from the last drawn
 * cursor rectangle and the mouse positions.
 */
#include "game/hand_area.h"

#include <algorithm>

namespace gw {

namespace {

// Grows the area just enough to cover the given rectangle too.
void Include(platform::Rect& area, int left, int top, int right, int bottom) {
    area.left = std::min(area.left, left);
    area.top = std::min(area.top, top);
    area.right = std::max(area.right, right);
    area.bottom = std::max(area.bottom, bottom);
}

}  // namespace

platform::Rect CursorHandArea(const platform::Rect& cursor, int mouseX, int mouseY, int prevX, int prevY,
                              const std::optional<PicSize>& piece) {
    const int w = cursor.right - cursor.left;
    const int h = cursor.bottom - cursor.top;
    // The cursor rectangle keeps its size and is stretched to reach the mouse: a 32×32 cursor at
    // (100,100) with the mouse at (90,120) gives (90,100)-(132,152).
    platform::Rect area{std::min(mouseX, cursor.left), std::min(mouseY, cursor.top),
                        std::max(mouseX + w, cursor.right), std::max(mouseY + h, cursor.bottom)};
    if (piece) {
        // Half the picture plus one pixel of margin: a 40×30 piece covers mouse ±21 across and ±16
        // down, at both positions.
        const int hw = piece->w / 2 + 1;
        const int hh = piece->h / 2 + 1;
        Include(area, mouseX - hw, mouseY - hh, mouseX + hw, mouseY + hh);
        Include(area, prevX - hw, prevY - hh, prevX + hw, prevY + hh);
    }
    return area;
}

}  // namespace gw
