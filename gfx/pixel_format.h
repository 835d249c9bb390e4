#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"

namespace gw {

// One colour channel of a 16-bit pixel: where it sits and how many bits it has.
struct Channel16 {
    uint16_t shift = 0;
    uint16_t max = 0;  // (1 << bits) - 1
};

// The three channels of a 16-bit format in the order red, green, blue.
struct Format16 {
    Channel16 channel[3];
};

// The pixel layout of every surface, read once from the screen when the engine is made.
struct SurfPixelFormat {
    int bitCount = 0;  // 16 or 32; any other count makes the pixel operations draw nothing
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    int redShift = 0;
    int greenShift = 0;
    int blueShift = 0;
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;

    // Builds the format from a bit count and the channel masks as the screen reports them.
    static SurfPixelFormat FromMasks(int bitCount, uint32_t red, uint32_t green, uint32_t blue);
    // The formats of the platform display: XRGB8888 and RGB565.
    static SurfPixelFormat FromPlatform(platform::PixelFormat format);

    int BytesPerPixel() const { return bitCount / 8; }
    bool Is16() const { return bitCount == 16; }
    bool Is32() const { return bitCount == 32; }
    // Channels named from the lowest shift to the highest with their bit counts: "B5G6R5".
    std::string Name() const;
    Format16 Channels16() const;
    // A packed colour (red in bits 0-7, green 8-15, blue 16-23) as a pixel of this format.
    uint32_t PackColour(uint32_t colour) const;
    // Pixel value of 8-bit red, green and blue (the conversion of 24-bit rows).
    uint32_t FromRgb(uint8_t red, uint8_t green, uint8_t blue) const;
    // 8-bit red, green and blue of a pixel (the inverse; low bits of narrow channels are 0).
    void ToRgb(uint32_t pixel, uint8_t& red, uint8_t& green, uint8_t& blue) const;
};

}  // namespace gw
