/*
 * Parses the command line, answers --help and --version on standard output, then creates the SDL
 * or headless platform and runs the game from the default data folder. A bad command line exits
 * with 2, a platform that cannot be created with 1, and an exception from the game run with 2;
 * otherwise the game's own result is returned.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform_services.h"
#include "platform/program_location.h"
#include "shell/command_line.h"
#include "shell/data_folder.h"
#include "shell/game_runner.h"

// Standard output carries only what was asked for (--help, --version); everything going wrong
// goes to standard error with what to do about it, and the details to the log.
int main(int argc, char** argv) {
    gw::CommandLine line;
    try {
        // argv[0] is the program's path, so parsing starts at argv + 1.
        line = gw::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const gw::CommandLineError& e) {
        std::fprintf(stderr, "gullwake: %s\n", e.what());
        return 2;
    }
    if (line.help) {
        std::fputs(gw::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("Gull Wake %s\n", GW_VERSION);
        return 0;
    }
    std::unique_ptr<platform::PlatformServices> services;
    try {
        // Only std::runtime_error is caught here; any other exception from platform creation
        // leaves main.
        services = line.headless ? platform::CreateHeadlessPlatform() : platform::CreateSdlPlatform("Gull Wake");
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "gullwake: %s\n(is a graphical desktop running? --headless runs without one)\n",
                     e.what());
        return 1;
    }
    try {
        return gw::RunGullWake(line, *services, gw::DefaultDataFolder(platform::ProgramFile(), GW_DEFAULT_DATA_DIR));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gullwake: %s\n(the log GullWake.log in the user folder may say more; --user picks that "
                             "folder)\n", e.what());
        return 2;
    }
}
