#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/codec/image.h"
#include "gfx/pixel_format.h"
#include "gfx/surface_record.h"

namespace gw {

// A 3x3 filter per pixel: cell byte i (0..8) weighs the neighbour at column (i mod 3) - 1 and
// row (i div 3) - 1; byte 4 is the centre.
struct Shader {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Kernels;  // Width x Height cells of 9 bytes, row-major
};

// The kernels of a shader picture: red and green pick the focus inside the 3x3
// neighbourhood, blue the sharpness (0 an even blur).
Shader MakeShader(const std::string& name, const RgbaImage& picture);

// The nine weights of one shader pixel.
void ShaderKernel(uint8_t red, uint8_t green, uint8_t blue, uint8_t weights[9]);

// Filters `rect` (inclusive, already clipped so every neighbour is inside `source`) of the
// shader into `dest` at (x, y); `source` is read around the same places.
void ApplyShader(const Shader& shader, const Rect& rect, const SurfaceRecord& source, SurfaceRecord& dest, int x,
                 int y, const SurfPixelFormat& format);

}  // namespace gw
