#pragma once

#include <cstdint>
#include <vector>

#include "assets/codec/image.h"

namespace gw {

// The installation's picture conversions, each from bytes in memory to bytes in memory.
// Corrupt pictures throw GameError.

// Decodes PNG or JPEG, told apart by their signatures.
RgbaImage DecodePicture(const std::vector<uint8_t>& bytes);
// PNG with alpha when the picture has transparency, else plain RGB PNG.
std::vector<uint8_t> EncodePicturePng(const RgbaImage& picture);

// PNG colour as JPEG; a quality of 255 or more means 90.
std::vector<uint8_t> PngToJpeg(const std::vector<uint8_t>& png, int quality);
// The PNG's transparency as an 8-bit grey PNG of the same size (255 where it is opaque).
std::vector<uint8_t> PngToMask(const std::vector<uint8_t>& png);
std::vector<uint8_t> JpegToPng(const std::vector<uint8_t>& jpeg);
// The colour picture with the mask's grey values as its alpha. A mask of another size throws.
std::vector<uint8_t> JoinMask(const std::vector<uint8_t>& colorPng, const std::vector<uint8_t>& maskPng);
std::vector<uint8_t> JpegMaskToPng(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& maskPng);

}  // namespace gw
