/*
 * Picks the data folder as two levels above the program file plus "share/gullwake", taking it only
 * when it holds game.zxc: "/usr/bin/gullwake" gives "/usr/share/gullwake".
 */
#include "shell/data_folder.h"

#include <filesystem>
#include <system_error>

namespace gw {

std::string DefaultDataFolder(const std::string& programFile, const std::string& builtIn) {
    if (programFile.empty()) {
        return builtIn;
    }
    const std::filesystem::path installed =
        std::filesystem::path(programFile).parent_path().parent_path() / "share" / "gullwake";
    std::error_code ec;
    // With the error_code form, an unreadable path counts as absent instead of throwing.
    return std::filesystem::exists(installed / "game.zxc", ec) ? installed.string() : builtIn;
}

}  // namespace gw
