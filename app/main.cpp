#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform_services.h"
#include "shell/command_line.h"
#include "shell/game_runner.h"

int main(int argc, char** argv) {
    gw::CommandLine line;
    try {
        line = gw::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const gw::CommandLineError& e) {
        std::fprintf(stderr, "gullwake: %s\n", e.what());
        return 2;
    }
    if (line.help) {
        std::fputs(gw::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    std::unique_ptr<platform::PlatformServices> services;
    try {
        services = line.headless ? platform::CreateHeadlessPlatform() : platform::CreateSdlPlatform("Gull Wake");
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "gullwake: %s\n(is a graphical desktop running? --headless runs without one)\n",
                     e.what());
        return 1;
    }
    return gw::RunGullWake(line, *services, GW_DEFAULT_DATA_DIR);
}
