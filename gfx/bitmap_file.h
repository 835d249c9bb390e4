#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/codec/image.h"

namespace gw {

// Uncompressed 24-bit Windows bitmaps, the format of the cache of generated pictures.
// Encoding writes bottom-up rows padded to four bytes; the alpha is dropped.
std::vector<uint8_t> EncodeBmp24(const RgbaImage& image);
// Decodes a 24-bit bitmap (bottom-up or top-down) to RGBA with alpha 255. Anything else,
// damaged or truncated data included, throws GameError.
RgbaImage DecodeBmp24(const uint8_t* data, size_t size);

}  // namespace gw
