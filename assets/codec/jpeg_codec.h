#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/codec/image.h"

namespace gw {

// Decodes a baseline or progressive JPEG (colour or greyscale) into RGBA8 with alpha 255.
// Corrupt, truncated or oversized data throws GameError.
RgbaImage DecodeJpeg(const uint8_t* data, size_t size);

// Encodes the colour of an RGBA8 image as a JPEG at quality 1..100 (values outside are
// clamped). The alpha is dropped. The same input always gives the same bytes.
std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality);

}  // namespace gw
