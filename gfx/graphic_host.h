#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gfx/surface_engine.h"

namespace gw {

// The drawing side of the game form's host interface for the interface engine: each call
// draws into the back buffer "MemoryBufer". The game form's own callbacks forward here (the
// text arguments of those callbacks are not needed and not passed on).
class GraphicHost {
public:
    static constexpr const char* kBackBuffer = "MemoryBufer";
    static constexpr size_t kGlyphBatchSize = 3000;

    explicit GraphicHost(SurfaceEngine& engine) : engine_(engine), glyphs_(kGlyphBatchSize) {}

    // Blend with alpha, optionally only `rect` (inclusive) of the picture, no tint.
    void Draw(const std::string& picture, int x, int y, uint8_t alpha, const std::optional<Rect>& rect);
    // The picture's shape in `colour` (tint level 1), opaque or with alpha.
    void DrawColored(const std::string& picture, int x, int y, uint32_t colour);
    void DrawColoredAlpha(const std::string& picture, int x, int y, uint32_t colour, uint8_t alpha);
    // One part of a picture in a colour (tint level 1), as the fonts draw single glyphs.
    void LowExtDraw(const std::string& picture, const Rect& rect, int x, int y, uint32_t colour, uint8_t alpha);
    // The first `count` records of the shared glyph batch from one glyph sheet; a count beyond
    // the batch draws the whole batch.
    void ExtDraw(const std::string& picture, int count);
    // A translucent rectangle (right and bottom exclusive).
    void DrawRect(const Rect& rect, uint32_t colour, uint8_t alpha);
    // Bump maps are never created by the game, so there is nothing to draw.
    void DrawBumpMap(const std::string& picture, const std::string& bumpMap, int x, int y);
    SurfaceSize GetPictureSize(const std::string& picture) const;
    SurfaceSize GetScreenSize() const;

    // The glyph batch the fonts fill before calling ExtDraw.
    std::vector<GlyphRecord>& GlyphBatch() { return glyphs_; }

private:
    SurfaceEngine& engine_;
    std::vector<GlyphRecord> glyphs_;
};

}  // namespace gw
