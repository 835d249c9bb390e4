#include "game/level_map_screen.h"

namespace gw {
namespace {

constexpr const char* kMapPicture = "map.jpg";

}  // namespace

// The map is repainted under every changed area before the windows draw over it, so a window
// that closes leaves the map behind, not the screen before it.
void LevelMapScreen::Draw(uint32_t, const std::function<void()>& drawWindows) {
    if (!host_.HasPicture(kMapPicture)) {
        host_.LoadPicture(kMapPicture, false);
        redraw_.AddRedrawRect(kWholeScreen);
    }
    redraw_.CopyRects(surfaces_, kMapPicture, "MemoryBufer");
    drawWindows();
    redraw_.CopyRects(surfaces_, "MemoryBufer", "MemorySurface");
}

}  // namespace gw
