/*
 * Helpers for the picture tests. MakeImage builds an RgbaImage row by row from a colour function,
 * always storing four bytes per pixel, even when hasAlpha is false. PixelAt reads one pixel back
 * from that same layout.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/codec/image.h"

namespace gw::test {

// A picture whose pixel (x, y) is given by `color` as {r, g, b, a}.
inline RgbaImage MakeImage(int width, int height, bool hasAlpha,
                           const std::function<std::array<uint8_t, 4>(int, int)>& color) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.hasAlpha = hasAlpha;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto c = color(x, y);
            // The fourth byte is stored even when hasAlpha is false, so the layout stays four
            // bytes per pixel.
            image.pixels.insert(image.pixels.end(), c.begin(), c.end());
        }
    }
    return image;
}

inline std::array<uint8_t, 4> PixelAt(const RgbaImage& image, int x, int y) {
    // x and y must lie inside the picture; the pixel's first byte is at (y * width + x) * 4.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

}  // namespace gw::test
