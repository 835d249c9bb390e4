#pragma once

#include <memory>
#include <string>

#include "platform/platform_services.h"
#include "shell/command_line.h"

namespace gw {

// Runs the game from the command line on the given platform: start-up, the message loop with
// the idle passes, then the screenshot, the report and the shutdown. Returns the exit code:
// 0 after a clean run, 2 when an error ended the run or was shown to the user.
int RunGullWake(const CommandLine& line, platform::PlatformServices& platform, const std::string& defaultDataDir);

// How far the headless clock moves per pass of the loop (one frame at 60 Hz, rounded).
constexpr uint32_t kHeadlessFrameMs = 16;

}  // namespace gw
