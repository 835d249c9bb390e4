/*
 * Implements the installation's picture conversions on top of the PNG and JPEG codecs. A picture
 * with transparency is split into a colour image and a grey mask holding its alpha, and AddMask
 * rejoins them into one RGBA PNG. Pictures written here use zlib level 3.
 */
#include "assets/picture_ops.h"

#include <algorithm>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "core/game_error.h"

namespace gw {

namespace {

constexpr int kDefaultJpegQuality = 90;
// Pictures written by the installation are made once on the player's machine, where the wait
// matters more than a few per cent of disk; zlib's strongest level is many times slower.
constexpr int kInstallPngLevel = 3;

// The fixed eight-byte PNG signature.
bool IsPng(const std::vector<uint8_t>& bytes) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

bool IsJpeg(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The colour picture is taken by value, so its alpha can be filled in place. The mask must match
// it pixel for pixel, since both are walked with the same offset.
std::vector<uint8_t> AddMask(RgbaImage color, const std::vector<uint8_t>& maskPng) {
    const RgbaImage mask = DecodePng(maskPng.data(), maskPng.size());
    if (mask.width != color.width || mask.height != color.height) {
        throw GameError("Mask size differs from picture size!");
    }
    // The mask is grey, so its red channel holds the grey value.
    for (size_t i = 0; i < color.pixels.size(); i += 4) {
        color.pixels[i + 3] = mask.pixels[i];
    }
    // Without this flag the result would be encoded without the alpha just filled in.
    color.hasAlpha = true;
    return EncodePngAtLevel(color, true, kInstallPngLevel);
}

}  // namespace

RgbaImage DecodePicture(const std::vector<uint8_t>& bytes) {
    if (IsPng(bytes)) {
        return DecodePng(bytes.data(), bytes.size());
    }
    if (IsJpeg(bytes)) {
        return DecodeJpeg(bytes.data(), bytes.size());
    }
    throw GameError("Unknown picture format!");
}

std::vector<uint8_t> EncodePicturePng(const RgbaImage& picture) {
    return EncodePngAtLevel(picture, picture.hasAlpha, kInstallPngLevel);
}

std::vector<uint8_t> PngToJpeg(const std::vector<uint8_t>& png, int quality) {
    const RgbaImage picture = DecodePng(png.data(), png.size());
    // A quality of 255 or more selects 90.
    return EncodeJpeg(picture, quality >= 255 ? kDefaultJpegQuality : quality);
}

std::vector<uint8_t> PngToMask(const std::vector<uint8_t>& png) {
    const RgbaImage picture = DecodePng(png.data(), png.size());
    // One byte per pixel, taken from the fourth byte of each RGBA pixel.
    std::vector<uint8_t> grey(picture.pixels.size() / 4);
    for (size_t i = 0; i < grey.size(); ++i) {
        grey[i] = picture.pixels[i * 4 + 3];
    }
    return EncodeGreyPng(picture.width, picture.height, grey);
}

std::vector<uint8_t> JpegToPng(const std::vector<uint8_t>& jpeg) {
    return EncodePngAtLevel(DecodeJpeg(jpeg.data(), jpeg.size()), false, kInstallPngLevel);
}

std::vector<uint8_t> JoinMask(const std::vector<uint8_t>& colorPng, const std::vector<uint8_t>& maskPng) {
    return AddMask(DecodePng(colorPng.data(), colorPng.size()), maskPng);
}

std::vector<uint8_t> JpegMaskToPng(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& maskPng) {
    return AddMask(DecodeJpeg(jpeg.data(), jpeg.size()), maskPng);
}

}  // namespace gw
