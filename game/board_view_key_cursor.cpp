/*
 * Draws the keyboard cursor's ring into "MemoryBufer" and keeps keyCursorArea_ as the rectangle
 * last drawn.
 */
#include "game/board_view.h"

namespace gw {

void BoardView::DrawKeyCursor(const std::optional<KeySpot>& spot) {
    // The old rectangle is marked first, so moving or hiding the ring repaints where it was.
    redraw_.AddRedrawRect(keyCursorArea_);
    keyCursorArea_ = {};
    if (!spot) {
        return;
    }
    const std::string picture = spot->kind == SpotKind::Drop ? "KeyCursorDrop.png" : "KeyCursor.png";
    const SurfaceSize size = surf_.GetSurfaceSize(picture);
    // The picture is centred on the spot.
    const int left = spot->x - size.width / 2;
    const int top = spot->y - size.height / 2;
    DrawPicture(picture, kFrame, left, top);
    keyCursorArea_ = {left, top, left + size.width, top + size.height};
    redraw_.AddRedrawRect(keyCursorArea_);
}

}  // namespace gw
