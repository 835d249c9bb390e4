/*
 * Implements in-place transforms on RGBA pictures with four bytes per pixel, rows stored top to
 * bottom. Rotation and enlarging map each target pixel back to a source point and sample it
 * bilinearly. Shrinking averages the box of source pixels under each target pixel.
 * MakeBlackPicture makes every new picture and rejects sizes below 1 or above
 * kMaxScriptPictureSide, so scaling and cropping to an empty or oversized size throw. The hue
 * change runs through the integer HLS conversion and leaves alpha untouched.
 */
#include "assets/picture_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/hls_color.h"
#include "core/game_error.h"

namespace gw {

namespace {

size_t PixelIndex(const RgbaImage& picture, int x, int y) {
    return (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
}

// Rounds to nearest before clamping to 0..255.
uint8_t ToByte(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// Bilinear sample at (sx, sy), which lies inside the picture; right and bottom neighbours past
// the edge repeat the edge pixels.
void Sample(const RgbaImage& source, double sx, double sy, uint8_t* out) {
    // At sx = 2.25 the pixel is 0.75 of column 2 plus 0.25 of column 3. In the last column x1
    // equals x0.
    const int x0 = static_cast<int>(std::floor(sx));
    const int y0 = static_cast<int>(std::floor(sy));
    const int x1 = std::min(x0 + 1, source.width - 1);
    const int y1 = std::min(y0 + 1, source.height - 1);
    const double fx = sx - x0;
    const double fy = sy - y0;
    const uint8_t* p00 = &source.pixels[PixelIndex(source, x0, y0)];
    const uint8_t* p10 = &source.pixels[PixelIndex(source, x1, y0)];
    const uint8_t* p01 = &source.pixels[PixelIndex(source, x0, y1)];
    const uint8_t* p11 = &source.pixels[PixelIndex(source, x1, y1)];
    for (int c = 0; c < 4; ++c) {
        const double top = p00[c] + (p10[c] - p00[c]) * fx;
        const double bottom = p01[c] + (p11[c] - p01[c]) * fx;
        out[c] = ToByte(top + (bottom - top) * fy);
    }
}

// Turning by whole quarter turns must hit pixels exactly; cos(90 degrees) is not quite 0.
double Snap(double value) {
    // A coordinate such as 3.0000000000000004 after a quarter turn becomes 3, so the sample lands
    // on a whole pixel.
    const double nearest = std::round(value);
    return std::abs(value - nearest) < 1e-9 ? nearest : value;
}

bool Inside(const RgbaImage& picture, double sx, double sy) {
    return sx >= 0 && sy >= 0 && sx < picture.width && sy < picture.height;
}

void AverageBox(const RgbaImage& source, int x0, int x1, int y0, int y1, uint8_t* out) {
    uint64_t sum[4] = {0, 0, 0, 0};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &source.pixels[PixelIndex(source, x, y)];
            for (int c = 0; c < 4; ++c) {
                sum[c] += p[c];
            }
        }
    }
    const uint64_t count = static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
    for (int c = 0; c < 4; ++c) {
        // Adding half the count rounds the average to nearest.
        out[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
    }
}

}  // namespace

RgbaImage MakeBlackPicture(int width, int height) {
    // The limit keeps script sizes from asking for huge buffers.
    if (width < 1 || height < 1 || width > kMaxScriptPictureSide || height > kMaxScriptPictureSide) {
        throw GameError("Wrong picture size " + std::to_string(width) + " x " + std::to_string(height) + "!");
    }
    RgbaImage picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    // Alpha starts opaque.
    for (size_t i = 3; i < picture.pixels.size(); i += 4) {
        picture.pixels[i] = 255;
    }
    return picture;
}

void FlipHorizontal(RgbaImage& picture) {
    for (int y = 0; y < picture.height; ++y) {
        // Pairs swap from both ends inward. An odd width leaves the middle column in place.
        for (int x = 0, mirror = picture.width - 1; x < mirror; ++x, --mirror) {
            std::swap_ranges(&picture.pixels[PixelIndex(picture, x, y)], &picture.pixels[PixelIndex(picture, x, y)] + 4,
                             &picture.pixels[PixelIndex(picture, mirror, y)]);
        }
    }
}

void FlipVertical(RgbaImage& picture) {
    const size_t row = static_cast<size_t>(picture.width) * 4;
    for (int y = 0, mirror = picture.height - 1; y < mirror; ++y, --mirror) {
        std::swap_ranges(picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                         picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)),
                         picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(mirror)));
    }
}

void ChangeHue(RgbaImage& picture, int hue, int saturation, int lightness) {
    for (size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        uint8_t* p = &picture.pixels[i];
        HlsColor hls = RgbToHls(p[0], p[1], p[2]);
        // Hue is added unclamped because HlsToRgb wraps it. A grey pixel keeps its undefined hue
        // and stays grey unless saturation is raised.
        hls.h += hue;
        hls.l = std::clamp(hls.l + lightness, 0, kHlsMax);
        hls.s = std::clamp(hls.s + saturation, 0, kHlsMax);
        HlsToRgb(hls, p[0], p[1], p[2]);
    }
}

void RotatePicture(RgbaImage& picture, double cx, double cy, double degrees) {
    const double angle = degrees * std::numbers::pi / 180.0;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    // Each target pixel is mapped back to its source point around (cx, cy), so every target pixel
    // gets exactly one value and no gaps appear.
    RgbaImage result = picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double sx = Snap(cx + dx * cosA - dy * sinA);
            const double sy = Snap(cy + dx * sinA + dy * cosA);
            uint8_t* out = &result.pixels[PixelIndex(result, x, y)];
            if (Inside(picture, sx, sy)) {
                Sample(picture, sx, sy, out);
            } else {
                out[0] = out[1] = out[2] = 0;
                // Uncovered corners become transparent black when the picture has alpha, and
                // opaque black otherwise.
                out[3] = picture.hasAlpha ? 0 : 255;
            }
        }
    }
    picture.pixels = std::move(result.pixels);
}

void ScalePicture(RgbaImage& picture, int width, int height) {
    RgbaImage result = MakeBlackPicture(width, height);
    result.hasAlpha = picture.hasAlpha;
    const double factorX = static_cast<double>(width) / picture.width;
    const double factorY = static_cast<double>(height) / picture.height;
    // Bilinear sampling is used only when neither side shrinks. Sampling at x / factorX keeps the
    // point inside the source, as Sample requires.
    const bool grow = factorX >= 1 && factorY >= 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* out = &result.pixels[PixelIndex(result, x, y)];
            if (grow) {
                Sample(picture, x / factorX, y / factorY, out);
                continue;
            }
            // Shrinking 100 to 40 columns gives boxes 0..1, 2..4, 5..6 and so on, alternating 2
            // and 3 pixels. When one axis grows, its box is one pixel wide, which picks the
            // nearest pixel.
            const int x0 = static_cast<int>(static_cast<int64_t>(x) * picture.width / width);
            const int y0 = static_cast<int>(static_cast<int64_t>(y) * picture.height / height);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * picture.width / width));
            const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * picture.height / height));
            AverageBox(picture, x0, x1, y0, y1, out);
        }
    }
    picture = std::move(result);
}

void CropPicture(RgbaImage& picture, int left, int top, int width, int height) {
    const int x0 = std::clamp(left, 0, picture.width);
    const int y0 = std::clamp(top, 0, picture.height);
    // The rectangle is clipped to the picture: left -10, width 50 on a 100-wide picture keeps
    // columns 0..39. The 64-bit sum keeps left + width from overflowing.
    const int x1 = static_cast<int>(std::clamp<int64_t>(int64_t{left} + width, x0, picture.width));
    const int y1 = static_cast<int>(std::clamp<int64_t>(int64_t{top} + height, y0, picture.height));
    RgbaImage result = MakeBlackPicture(x1 - x0, y1 - y0);
    result.hasAlpha = picture.hasAlpha;
    const size_t row = static_cast<size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        std::copy_n(&picture.pixels[PixelIndex(picture, x0, y)], row,
                    &result.pixels[PixelIndex(result, 0, y - y0)]);
    }
    picture = std::move(result);
}

}  // namespace gw
