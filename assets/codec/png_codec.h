#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/codec/image.h"

namespace gw {

// Decodes a PNG of any colour type and bit depth (grey, palette, RGB, with or without alpha,
// 1 to 16 bits, interlaced or not) into RGBA8. 16-bit channels are rounded to 8 bits; a
// picture without alpha gets 255. Corrupt, truncated or oversized data throws GameError.
RgbaImage DecodePng(const uint8_t* data, size_t size);

// Encodes RGBA8 as an 8-bit RGBA PNG. The same image always gives the same bytes.
std::vector<uint8_t> EncodePng(const RgbaImage& image);

// Encodes the colour of an RGBA8 image as an 8-bit RGB PNG (the alpha is dropped).
std::vector<uint8_t> EncodeRgbPng(const RgbaImage& image);

// Encodes as 8-bit RGBA (withAlpha) or RGB PNG at a zlib level from 1 (fastest) to 9
// (smallest). The graphics installation writes every picture once on the player's machine and
// favours speed there.
std::vector<uint8_t> EncodePngAtLevel(const RgbaImage& image, bool withAlpha, int level);

// Encodes width x height bytes (rows top to bottom) as an 8-bit greyscale PNG; used for
// transparency masks.
std::vector<uint8_t> EncodeGreyPng(int width, int height, const std::vector<uint8_t>& grey);

}  // namespace gw
