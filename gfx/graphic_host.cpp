/*
 * Sends each drawing call of the interface engine to the SurfaceEngine, always onto the
 * "MemoryBufer" back buffer. Plain draws pass colour 0 at tint level 0, and the coloured draws
 * pass tint level 1. Glyph text is drawn from the batch owned here.
 */
#include "gfx/graphic_host.h"

#include <algorithm>

namespace gw {

void GraphicHost::Draw(const std::string& picture, int x, int y, uint8_t alpha, const std::optional<Rect>& rect) {
    engine_.DrawWithAlphaChannel(picture, kBackBuffer, x, y, alpha, rect, 0, 0);
}

void GraphicHost::DrawColored(const std::string& picture, int x, int y, uint32_t colour) {
    engine_.DrawWithAlphaChannel(picture, kBackBuffer, x, y, 255, std::nullopt, colour, 1);
}

void GraphicHost::DrawColoredAlpha(const std::string& picture, int x, int y, uint32_t colour, uint8_t alpha) {
    engine_.DrawWithAlphaChannel(picture, kBackBuffer, x, y, alpha, std::nullopt, colour, 1);
}

void GraphicHost::LowExtDraw(const std::string& picture, const Rect& rect, int x, int y, uint32_t colour,
                              uint8_t alpha) {
    engine_.DrawWithAlphaChannel(picture, kBackBuffer, x, y, alpha, rect, colour, 1);
}

void GraphicHost::ExtDraw(const std::string& picture, int count) {
    // Example: with 3000 records, a count of 5000 draws 3000 and a negative count draws none.
    const int drawn = std::clamp(count, 0, static_cast<int>(glyphs_.size()));
    engine_.DrawGlyphs(picture, kBackBuffer, drawn, glyphs_.data());
}

void GraphicHost::DrawRect(const Rect& rect, uint32_t colour, uint8_t alpha) {
    engine_.DrawRect(kBackBuffer, rect, colour, alpha);
}

// The arguments are ignored and nothing is drawn.
void GraphicHost::DrawBumpMap(const std::string&, const std::string&, int, int) {}

SurfaceSize GraphicHost::GetPictureSize(const std::string& picture) const { return engine_.GetSurfaceSize(picture); }

SurfaceSize GraphicHost::GetScreenSize() const { return SurfaceSize{engine_.Width(), engine_.Height()}; }

}  // namespace gw
