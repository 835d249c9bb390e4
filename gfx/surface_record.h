#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace gw {

using Rect = platform::Rect;

// One named picture or work buffer: pixels in the engine's format, `Pitch` bytes per row,
// and an optional alpha map of Width x Height bytes (0 transparent .. 255 opaque).
struct SurfaceRecord {
    std::string Name;
    std::string FileName;  // where the picture came from; empty for run-time buffers
    int AlphaWidth = -1;   // -1 without alpha map, else Width
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Alpha;
    std::unique_ptr<uint8_t[]> Pixels;  // the pixel memory; empty after a change of format
    uint8_t* Bits = nullptr;
    int Pitch = 0;

    bool HasAlpha() const { return AlphaWidth >= 0; }
    bool HasPixels() const { return Bits != nullptr; }
    uint8_t* Row(int y) const { return Bits + static_cast<ptrdiff_t>(y) * Pitch; }
};

struct SurfaceSize {
    int width = 0;
    int height = 0;
    bool operator==(const SurfaceSize&) const = default;
};

// One glyph of a text batch: a source rectangle (edges inclusive), where it goes, its tint
// colour and its alpha.
struct GlyphRecord {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t colour = 0;
    uint8_t alpha = 0;
};

}  // namespace gw
