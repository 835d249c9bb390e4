#include "game/windows_only_screen.h"

namespace gw {

void WindowsOnlyScreen::Draw(uint32_t, const std::function<void()>& drawWindows) {
    // The windows draw into the frame being composed; what they changed is then shown.
    drawWindows();
    redraw_.CopyRects(surfaces_, "MemoryBufer", "MemorySurface");
}

}  // namespace gw
