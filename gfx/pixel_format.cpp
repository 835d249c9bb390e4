/*
 * Derives a surface pixel layout from channel masks and converts colours to and from it. FromMasks
 * fills in the shifts and bit counts. FromRgb keeps each channel's top bits and shifts them into
 * place, and ToRgb takes them back out with the low bits left zero.
 */
#include "gfx/pixel_format.h"

#include <array>
#include <bit>

namespace gw {
namespace {

// The lowest set bit of a mask, searched over bits 0..limit-1; 0 when none is set there.
int LowestBit(uint32_t mask, int limit) {
    for (int bit = 0; bit < limit; ++bit) {
        // For 16-bit formats the limit is 15, so mask 0x07e0 gives shift 5 and an empty mask gives
        // 0.
        if ((mask >> bit) & 1u) return bit;
    }
    return 0;
}

uint32_t PlaceChannel(uint8_t value, int bits, int shift) {
    if (bits <= 0 || bits > 8) return 0;
    // Keeps the top `bits` bits: red 0xff with 5 bits and shift 11 becomes 31 << 11 = 0xf800.
    return static_cast<uint32_t>(value >> (8 - bits)) << shift;
}

uint8_t TakeChannel(uint32_t pixel, int bits, int shift) {
    if (bits <= 0 || bits > 8) return 0;
    const uint32_t value = (pixel >> shift) & ((1u << bits) - 1u);
    // A value of 31 in a 5-bit channel comes back as 31 << 3 = 248, not 255.
    return static_cast<uint8_t>(value << (8 - bits));
}

}  // namespace

SurfPixelFormat SurfPixelFormat::FromMasks(int bitCount, uint32_t red, uint32_t green, uint32_t blue) {
    SurfPixelFormat f;
    f.bitCount = bitCount;
    f.redMask = red;
    f.greenMask = green;
    f.blueMask = blue;
    const int limit = bitCount == 16 ? 15 : 32;
    f.redShift = LowestBit(red, limit);
    f.greenShift = LowestBit(green, limit);
    f.blueShift = LowestBit(blue, limit);
    if (bitCount == 16) {
        f.redBits = std::popcount(red & 0xffffu);
        f.greenBits = std::popcount(green & 0xffffu);
        f.blueBits = std::popcount(blue & 0xffffu);
    } else {
        // 32-bit formats always get 8 bits per channel, whatever the masks hold.
        f.redBits = f.greenBits = f.blueBits = 8;
    }
    return f;
}

SurfPixelFormat SurfPixelFormat::FromPlatform(platform::PixelFormat format) {
    if (format == platform::PixelFormat::RGB565) return FromMasks(16, 0xf800, 0x07e0, 0x001f);
    return FromMasks(32, 0xff0000, 0x00ff00, 0x0000ff);
}

std::string SurfPixelFormat::Name() const {
    struct Part {
        int shift;
        char letter;
        int bits;
    };
    std::array<Part, 3> parts{{{redShift, 'R', redBits}, {greenShift, 'G', greenBits}, {blueShift, 'B', blueBits}}};
    // A stable sort keeps the order red, green, blue between equal shifts.
    for (size_t i = 1; i < parts.size(); ++i) {
        // Sorting by shift turns RGB565 (red 11, green 5, blue 0) into "B5G6R5".
        for (size_t j = i; j > 0 && parts[j].shift < parts[j - 1].shift; --j) std::swap(parts[j], parts[j - 1]);
    }
    std::string name;
    for (const Part& part : parts) {
        name += part.letter;
        name += std::to_string(part.bits);
    }
    return name;
}

Format16 SurfPixelFormat::Channels16() const {
    auto channel = [](int shift, int bits) {
        const int clamped = bits < 0 ? 0 : (bits > 8 ? 8 : bits);
        // max is (1 << bits) - 1 with bits held to 0..8, so 6 bits give 63.
        return Channel16{static_cast<uint16_t>(shift), static_cast<uint16_t>((1u << clamped) - 1u)};
    };
    return Format16{{channel(redShift, redBits), channel(greenShift, greenBits), channel(blueShift, blueBits)}};
}

uint32_t SurfPixelFormat::PackColour(uint32_t colour) const {
    // Red comes from the low byte: 0x0000ff is pure red.
    return FromRgb(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour >> 16));
}

uint32_t SurfPixelFormat::FromRgb(uint8_t red, uint8_t green, uint8_t blue) const {
    return PlaceChannel(red, redBits, redShift) | PlaceChannel(green, greenBits, greenShift) |
           PlaceChannel(blue, blueBits, blueShift);
}

void SurfPixelFormat::ToRgb(uint32_t pixel, uint8_t& red, uint8_t& green, uint8_t& blue) const {
    red = TakeChannel(pixel, redBits, redShift);
    green = TakeChannel(pixel, greenBits, greenShift);
    blue = TakeChannel(pixel, blueBits, blueShift);
}

}  // namespace gw
