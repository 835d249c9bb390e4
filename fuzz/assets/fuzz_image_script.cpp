// Runs arbitrary text as an image script over a few small pictures: errors must come out as
// GameError, never as a crash or an out-of-bounds access.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "assets/image_script.h"
#include "core/game_error.h"

namespace {

gw::RgbaImage Pattern(int width, int height, bool alpha) {
    gw::RgbaImage image;
    image.width = width;
    image.height = height;
    image.hasAlpha = alpha;
    for (int i = 0; i < width * height; ++i) {
        image.pixels.insert(image.pixels.end(), {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 3),
                                                 static_cast<uint8_t>(i), static_cast<uint8_t>(alpha ? i * 11 : 255)});
    }
    return image;
}

const std::map<std::string, std::vector<uint8_t>>& Pictures() {
    static const std::map<std::string, std::vector<uint8_t>> pictures = {
        {"a.PNG", gw::EncodePng(Pattern(7, 5, true))},
        {"b.PNG", gw::EncodeRgbPng(Pattern(3, 9, false))},
        {"c.jpg", gw::EncodeJpeg(Pattern(8, 8, false), 80)},
    };
    return pictures;
}

// Sizes of thousands of pixels are valid but make each run slow; the size checks have tests.
bool HasLongNumber(std::string_view text) {
    int run = 0;
    for (char c : text) {
        run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run > 3) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (HasLongNumber(text)) {
        return 0;
    }
    try {
        gw::RunImageScript(text, [](std::string_view name) -> const std::vector<uint8_t>* {
            const auto it = Pictures().find(std::string(name));
            return it == Pictures().end() ? nullptr : &it->second;
        });
    } catch (const gw::GameError&) {
    }
    return 0;
}
