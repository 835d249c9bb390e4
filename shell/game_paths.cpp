/*
 * Builds the game's file paths. Both folders always end in a slash, program files prefer the user
 * folder's copy, and the default user folder follows the XDG base directory layout.
 */
#include "shell/game_paths.h"

#include <filesystem>
#include <system_error>

namespace gw {
namespace {

// An empty folder becomes "./", and "data" becomes "data/".
std::string WithSlash(std::string dir) {
    if (dir.empty()) {
        return "./";
    }
    if (dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

}  // namespace

GamePaths::GamePaths(std::string dataDir, std::string userDir)
    : dataDir_(WithSlash(std::move(dataDir))), userDir_(WithSlash(std::move(userDir))) {}

std::string GamePaths::FindProgramFile(const std::string& name) const {
    std::error_code ec;
    const std::string user = UserFile(name);
    return std::filesystem::exists(user, ec) ? user : DataFile(name);
}

std::string GamePaths::DefaultUserDir(const char* xdgDataHome, const char* home) {
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return WithSlash(xdgDataHome) + "gullwake/";
    }
    // An unset or empty HOME gives "./.local/share/gullwake/".
    const std::string base = home != nullptr && home[0] != '\0' ? home : ".";
    return WithSlash(base) + ".local/share/gullwake/";
}

}  // namespace gw
