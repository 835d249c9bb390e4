/*
 * Builds the two sets of services, each handed back as one owned bundle. The desktop set is backed
 * by SDL and system calls; in the headless set, each part only records what it is given or stands
 * still.
 */
#include "platform/platform_services.h"

#include "platform/audio_recording.h"
#include "platform/audio_sdl.h"
#include "platform/headless_display.h"
#include "platform/headless_window.h"
#include "platform/linux_system_info.h"
#include "platform/sdl_clipboard.h"
#include "platform/sdl_clock.h"
#include "platform/sdl_display.h"
#include "platform/sdl_window.h"
#include "platform/xdg_open_external.h"

namespace platform {

std::unique_ptr<PlatformServices> CreateSdlPlatform(const char* title) {
    auto services = std::make_unique<PlatformServices>();
    // The display is built from the window's handle, so the window comes first. Moving the
    // unique_ptr afterwards leaves the window object, and so its handle, where they were.
    auto window = std::make_unique<SdlWindow>(title);
    services->display = std::make_unique<SdlDisplay>(window->Handle());
    services->window = std::move(window);
    services->clock = std::make_unique<SdlClock>();
    services->clipboard = std::make_unique<SdlClipboard>();
    services->openExternal = std::make_unique<XdgOpenExternal>();
    services->systemInfo = std::make_unique<LinuxSystemInfo>();
    services->audio = std::make_unique<SdlAudio>();
    return services;
}

std::unique_ptr<PlatformServices> CreateHeadlessPlatform() {
    auto services = std::make_unique<PlatformServices>();
    services->window = std::make_unique<HeadlessWindow>();
    services->display = std::make_unique<HeadlessDisplay>();
    auto clock = std::make_unique<ManualClock>();
    // The raw pointer is taken before ownership moves into clock, and it stays valid while the
    // bundle keeps that clock.
    services->manualClock = clock.get();
    services->clock = std::move(clock);
    services->clipboard = std::make_unique<MemoryClipboard>();
    services->openExternal = std::make_unique<RecordingOpenExternal>();
    services->systemInfo = std::make_unique<FixedSystemInfo>();
    services->audio = std::make_unique<RecordingAudio>();
    return services;
}

}  // namespace platform
