// Decodes arbitrary bytes as PNG and, when that works, turns the picture into a surface in
// both pixel formats and draws it: errors must come out as GameError, never as a crash.
#include <cstddef>
#include <cstdint>

#include "assets/codec/png_codec.h"
#include "core/game_error.h"
#include "gfx/surface_engine.h"

namespace {

void DrawInBothFormats(const gw::RgbaImage& image) {
    for (int bits : {32, 16}) {
        const gw::SurfPixelFormat format = bits == 16 ? gw::SurfPixelFormat::FromMasks(16, 0xf800, 0x07e0, 0x001f)
                                                      : gw::SurfPixelFormat::FromMasks(32, 0xff0000, 0xff00, 0xff);
        gw::SurfaceEngine engine(format, 64, 48);
        engine.AddEmptySurface("MemoryBufer", 64, 48);
        engine.AddPictureSurface("picture", "picture.png", image, true);
        engine.DrawWithAlphaChannel("picture", "MemoryBufer", -3, 5, 200, std::nullopt, 0x0000ff, 3);
        engine.DrawWithAlphaChannelAt("picture", "MemoryBufer", 2.25, -1.5, 255);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const gw::RgbaImage image = gw::DecodePng(data, size);
        if (image.width <= 256 && image.height <= 256) DrawInBothFormats(image);
    } catch (const gw::GameError&) {
    }
    return 0;
}
