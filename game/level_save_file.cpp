/*
 * Keeps one text save per player in the folder given at construction, with the file name from
 * LevelSaveFileName. Load reads the whole file and parses it: a file that does not open gives no
 * save, and one that fails to parse is renamed aside and logged.
 */
#include "game/level_save_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ini_file.h"
#include "core/log.h"

namespace gw {

std::string LevelSaveFile::PathOf(const std::string& player) const {
    return (std::filesystem::path(folder_) / LevelSaveFileName(player)).string();
}

void LevelSaveFile::Save(const std::string& player, const LevelSave& save) const {
    WriteFileAtomically(PathOf(player), WriteLevelSave(save));
}

std::optional<LevelSave> LevelSaveFile::Load(const std::string& player) const {
    std::ifstream in(PathOf(player), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Closed before SetAside may rename the file.
    in.close();
    try {
        return ReadLevelSave(text.str());
    } catch (const LevelSaveError& e) {
        SetAside(player, e.what());
        return std::nullopt;
    }
}

void LevelSaveFile::Remove(const std::string& player) const {
    // Failures go into `error` and are ignored, so removing a missing save is not an error.
    std::error_code error;
    std::filesystem::remove(PathOf(player), error);
}

void LevelSaveFile::SetAside(const std::string& player, const std::string& reason) const {
    const std::string path = PathOf(player);
    std::error_code error;
    std::filesystem::rename(path, path + ".bad", error);
    WriteLog("Saved level " + path + " cannot be used (" + reason + "); kept as " + path + ".bad");
}

}  // namespace gw
