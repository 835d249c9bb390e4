/*
 * Builds a 3x3 filter kernel for each pixel of a shader picture and applies those kernels to a
 * surface. A pixel's red and green place it on a 0-255 plane holding nine grid points, one per
 * neighbour. Its blue sets how fast weight falls off with distance. Weights are scaled to about
 * 255, so a sum shifted right by 8 stays within a channel.
 */
#include "gfx/shader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace gw {
namespace {

// Row-major like the neighbours: point i stands for offset (i % 3 - 1, i / 3 - 1).
constexpr int kGrid[9][2] = {{0, 0},   {128, 0},   {255, 0},   {0, 128},  {128, 128},
                             {255, 128}, {0, 255}, {128, 255}, {255, 255}};

uint32_t ReadPixel(const SurfaceRecord& surface, int x, int y, int bytes) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, surface.Row(y) + x * bytes, static_cast<size_t>(bytes));
    return pixel;
}

// The filtered pixel at (px, py) of `source`. Weights that add up to a little more than 256
// after rounding could carry a channel past its top; it is held at the top instead.
uint32_t FilterPixel(const uint8_t* weights, const SurfaceRecord& source, int px, int py,
                     const SurfPixelFormat& format, const Format16& channels) {
    const int bytes = format.BytesPerPixel();
    uint32_t neighbours[9];
    for (int i = 0; i < 9; ++i) neighbours[i] = ReadPixel(source, px + i % 3 - 1, py + i / 3 - 1, bytes);
    uint32_t out = 0;
    if (format.Is32()) {
        // The top byte is copied from the centre pixel unfiltered.
        out = neighbours[4] & 0xff000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            int sum = 0;
            for (int i = 0; i < 9; ++i) sum += weights[i] * static_cast<int>((neighbours[i] >> shift) & 0xffu);
            out |= static_cast<uint32_t>(std::min(sum >> 8, 255)) << shift;
        }
        return out;
    }
    for (const Channel16& ch : channels.channel) {
        int sum = 0;
        for (int i = 0; i < 9; ++i) sum += weights[i] * static_cast<int>((neighbours[i] >> ch.shift) & ch.max);
        out |= static_cast<uint32_t>(std::min(sum >> 8, int{ch.max})) << ch.shift;
    }
    return out;
}

}  // namespace

void ShaderKernel(uint8_t red, uint8_t green, uint8_t blue, uint8_t weights[9]) {
    // Blue 0 gives a huge slope and nearly equal weights; blue 128 gives -1, so w = 1 - d / 128.
    const double slope = std::tan(std::numbers::pi / 2 + std::numbers::pi * blue / 512.0);
    double k[9];
    double sum = 0;
    for (int i = 0; i < 9; ++i) {
        const int d = (std::abs(red - kGrid[i][0]) + std::abs(green - kGrid[i][1])) / 2;
        const double w = std::max(0.0, (d / 128.0) / slope + 1);
        // With red = green = 0 and blue = 128, point (0,0) gets 255, (128,0) and (0,128) get 128,
        // and (255,0) and (0,255) get 2. Scaled by 255 / 515, these become 126, 63 and 1.
        k[i] = static_cast<double>(std::lround(255 * w));
        sum += k[i];
    }
    const double factor = sum > 0.1 ? 255 / sum : 0;
    for (int i = 0; i < 9; ++i) weights[i] = static_cast<uint8_t>(std::clamp(std::lround(k[i] * factor), 0L, 255L));
    // Only an all-zero kernel lands here, since the largest sum, 9 * 255, still gives a factor
    // above 0.1. The lone centre weight of 255 makes ApplyShader skip the pixel.
    if (factor <= 0.1) weights[4] = 255;
}

Shader MakeShader(const std::string& name, const RgbaImage& picture) {
    Shader shader;
    shader.Name = name;
    shader.Width = picture.width;
    shader.Height = picture.height;
    const size_t cells = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    shader.Kernels.resize(cells * 9);
    // Stops at the shorter of the cell count and the pixel data; kernels past that point stay zero
    // from resize.
    for (size_t i = 0; i < cells && i * 4 + 2 < picture.pixels.size(); ++i) {
        const uint8_t* p = &picture.pixels[i * 4];
        ShaderKernel(p[0], p[1], p[2], &shader.Kernels[i * 9]);
    }
    return shader;
}

void ApplyShader(const Shader& shader, const Rect& rect, const SurfaceRecord& source, SurfaceRecord& dest, int x,
                 int y, const SurfPixelFormat& format) {
    const Format16 channels = format.Channels16();
    const int bytes = format.BytesPerPixel();
    for (int cy = rect.top + 1; cy < rect.bottom; ++cy) {
        for (int cx = rect.left + 1; cx < rect.right; ++cx) {
            const uint8_t* weights = &shader.Kernels[(static_cast<size_t>(cy) * shader.Width + cx) * 9];
            // A kernel weighing its centre at 250 or more leaves the destination pixel untouched.
            if (weights[4] >= 250) continue;
            const int px = x + cx - rect.left;
            const int py = y + cy - rect.top;
            const uint32_t pixel = FilterPixel(weights, source, px, py, format, channels);
            std::memcpy(dest.Row(py) + px * bytes, &pixel, static_cast<size_t>(bytes));
        }
    }
}

}  // namespace gw
