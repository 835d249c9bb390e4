#pragma once

#include <cstdint>
#include <vector>

namespace gw {

// A decoded picture: RGBA8 with straight (not premultiplied) alpha, rows top to bottom,
// 4 * width bytes per row, no padding.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    // True when the file carried transparency (an alpha channel or a transparency chunk).
    // Pixels of a picture without it have alpha 255.
    bool hasAlpha = false;
};

// The largest picture the decoders accept, so that a damaged header cannot make us
// allocate gigabytes: no side above 16384 pixels and at most 16 M pixels in all.
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = int64_t{1} << 24;

}  // namespace gw
