/*
 * Small helpers for the gfx tests. They build pixel formats from channel masks, read and write raw
 * pixels of a named surface through its Row pointer and the format's bytes per pixel, fill a
 * surface, set alpha, and pack expected pixel values. Only BytesPerPixel bytes are copied into a
 * zeroed 32-bit value, so on little-endian hosts a 16-bit read compares directly with Rgb565. No
 * helper checks the name or coordinates: callers must pass an existing surface and in-range
 * pixels.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "gfx/surface_engine.h"

namespace gw::test {

// With red in bits 16 to 23, a pixel's memory bytes run blue, green, red, spare, which matches
// Bgrx.
inline SurfPixelFormat Format32() { return SurfPixelFormat::FromMasks(32, 0xff0000, 0x00ff00, 0x0000ff); }
inline SurfPixelFormat Format565() { return SurfPixelFormat::FromMasks(16, 0xf800, 0x07e0, 0x001f); }
inline SurfPixelFormat Format555() { return SurfPixelFormat::FromMasks(16, 0x7c00, 0x03e0, 0x001f); }

inline uint32_t GetPixel(const SurfaceEngine& engine, const std::string& name, int x, int y) {
    const SurfaceRecord* record = engine.FindSurface(name);
    uint32_t pixel = 0;
    std::memcpy(&pixel, record->Row(y) + x * engine.Format().BytesPerPixel(),
                static_cast<size_t>(engine.Format().BytesPerPixel()));
    return pixel;
}

inline void SetPixel(SurfaceEngine& engine, const std::string& name, int x, int y, uint32_t pixel) {
    SurfaceRecord* record = engine.FindSurface(name);
    std::memcpy(record->Row(y) + x * engine.Format().BytesPerPixel(), &pixel,
                static_cast<size_t>(engine.Format().BytesPerPixel()));
}

inline void FillPixels(SurfaceEngine& engine, const std::string& name, uint32_t pixel) {
    const SurfaceRecord* record = engine.FindSurface(name);
    for (int y = 0; y < record->Height; ++y) {
        for (int x = 0; x < record->Width; ++x) SetPixel(engine, name, x, y, pixel);
    }
}

inline void SetAlpha(SurfaceEngine& engine, const std::string& name, int x, int y, uint8_t alpha) {
    SurfaceRecord* record = engine.FindSurface(name);
    // The alpha plane is one byte per pixel, row-major, with the surface Width as the stride.
    record->Alpha[static_cast<size_t>(y) * static_cast<size_t>(record->Width) + static_cast<size_t>(x)] = alpha;
}

// A 32-bit pixel from its bytes in memory order: blue, green, red, fourth byte.
constexpr uint32_t Bgrx(uint32_t b, uint32_t g, uint32_t r, uint32_t x = 0) { return b | g << 8 | r << 16 | x << 24; }
// A 5-6-5 pixel from its channel values.
constexpr uint32_t Rgb565(uint32_t r, uint32_t g, uint32_t b) { return r << 11 | g << 5 | b; }
// A 5-5-5 pixel: green has five bits, so red starts at bit 10.
constexpr uint32_t Rgb555(uint32_t r, uint32_t g, uint32_t b) { return r << 10 | g << 5 | b; }
// Packed caller colours: red in the low byte.
constexpr uint32_t Colour(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

}  // namespace gw::test
