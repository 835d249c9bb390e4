// Decodes arbitrary bytes as JPEG: errors must come out as GameError, never as a crash,
// an exit or a read outside the data.
#include <cstddef>
#include <cstdint>

#include "assets/codec/jpeg_codec.h"
#include "core/game_error.h"
#include "gfx/surface_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const gw::RgbaImage image = gw::DecodeJpeg(data, size);
        if (image.width <= 256 && image.height <= 256) {
            gw::SurfaceEngine engine(gw::SurfPixelFormat::FromMasks(16, 0x7c00, 0x03e0, 0x001f), 64, 48);
            engine.AddEmptySurface("MemoryBufer", 64, 48);
            engine.AddPictureSurface("picture", "picture.jpg", image, false);
            engine.DrawWithAlphaChannel("picture", "MemoryBufer", 7, -2, 255);
        }
    } catch (const gw::GameError&) {
    }
    return 0;
}
