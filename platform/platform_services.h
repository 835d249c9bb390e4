#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/open_external.h"
#include "platform/system_info.h"
#include "platform/window.h"

namespace platform {

// Every operating-system service the game uses, made once at start-up and handed down.
// `manualClock` is set when the clock only moves when the main loop advances it (headless).
struct PlatformServices {
    std::unique_ptr<Window> window;
    std::unique_ptr<Display> display;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<OpenExternal> openExternal;
    std::unique_ptr<SystemInfo> systemInfo;
    // Made last so it closes before the window shuts SDL down.
    std::unique_ptr<Audio> audio;
    ManualClock* manualClock = nullptr;
};

// The desktop: an SDL window (hidden until shown), its display, the real clock and so on.
// Throws std::runtime_error when no display can be opened.
std::unique_ptr<PlatformServices> CreateSdlPlatform(const char* title);

// No screen, no sound card, a clock that stands still until advanced, fixed system facts.
std::unique_ptr<PlatformServices> CreateHeadlessPlatform();

}  // namespace platform
