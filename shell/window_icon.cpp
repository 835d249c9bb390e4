/*
 * Reads the icon PNG from the data folder, decodes it to RGBA and gives it to the window. A file
 * that cannot be opened returns quietly.
 */
#include "shell/window_icon.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "assets/codec/png_codec.h"
#include "core/game_error.h"

namespace gw {

void SetWindowIcon(platform::Window& window, const GamePaths& paths) {
    std::ifstream file(paths.DataFile(kWindowIconFile), std::ios::binary);
    if (!file) {
        return;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
        // A GameError thrown by DecodePng or SetIcon is swallowed; other exceptions still reach
        // the caller.
        RgbaImage image = DecodePng(bytes.data(), bytes.size());
        window.SetIcon(platform::WindowIcon{image.width, image.height, std::move(image.pixels)});
    } catch (const GameError&) {
        // A damaged icon is not worth stopping the game for.
    }
}

}  // namespace gw
