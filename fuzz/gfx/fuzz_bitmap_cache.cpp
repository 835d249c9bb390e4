// Reads arbitrary bytes as a cached 24-bit bitmap: damaged files must be refused, never read
// past their end.
#include <cstddef>
#include <cstdint>

#include "core/game_error.h"
#include "gfx/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const gw::RgbaImage image = gw::DecodeBmp24(data, size);
        if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
            __builtin_trap();
        }
    } catch (const gw::GameError&) {
    }
    return 0;
}
