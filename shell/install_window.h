#pragma once

#include <memory>
#include <string>

#include "gfx/surface_engine.h"
#include "platform/display.h"
#include "platform/window.h"

namespace gw {

// What the first start shows while the shipped data is installed: the game's emblem over the
// sea with a bar that fills, and the percentage in the window's caption. It needs no fonts or
// language (those are inside the archive being installed), only the emblem of the data folder.
class InstallWindow {
public:
    // Opens the display; nothing is shown when it cannot be opened.
    InstallWindow(platform::Display& display, platform::Window& window, const std::string& emblemPath,
                  int bitsPerPixel, bool fullScreen);
    ~InstallWindow();
    InstallWindow(const InstallWindow&) = delete;
    InstallWindow& operator=(const InstallWindow&) = delete;

    // Draws the bar at `percent` (0..100) when it changed.
    void Show(int percent);

private:
    void Draw(int percent);

    platform::Display& display_;
    platform::Window& window_;
    std::unique_ptr<SurfaceEngine> surfaces_;
    int shown_ = -1;
};

}  // namespace gw
