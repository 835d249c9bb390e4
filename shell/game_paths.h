#pragma once

#include <string>

namespace gw {

// The two folders that stand for the game's program folder: the read-only data folder
// (game.zxc, lng/, ...) and the writable user folder (log, options, saves, temp/game.zxc).
// Both end with "/".
class GamePaths {
public:
    GamePaths(std::string dataDir, std::string userDir);

    const std::string& DataDir() const { return dataDir_; }
    const std::string& UserDir() const { return userDir_; }
    std::string UserFile(const std::string& name) const { return userDir_ + name; }
    std::string DataFile(const std::string& name) const { return dataDir_ + name; }
    // A file read from the program folder: the user folder's copy when there is one, else the
    // data folder's (whose path is returned even when it does not exist either).
    std::string FindProgramFile(const std::string& name) const;

    // $XDG_DATA_HOME/gullwake, or ~/.local/share/gullwake; the arguments are the values of
    // those environment variables (null when unset).
    static std::string DefaultUserDir(const char* xdgDataHome, const char* home);

private:
    std::string dataDir_;
    std::string userDir_;
};

}  // namespace gw
