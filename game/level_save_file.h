#pragma once

#include <optional>
#include <string>

#include "game/level_save.h"

namespace gw {

// The players' saved levels in the user folder, one file per player. A file that does not read
// is kept aside as "<file>.bad" and the log says why; the player then has no saved level.
class LevelSaveFile {
public:
    explicit LevelSaveFile(std::string userFolder) : folder_(std::move(userFolder)) {}

    // Written through a temporary file and a rename: a crash never leaves half a save.
    void Save(const std::string& player, const LevelSave& save) const;
    std::optional<LevelSave> Load(const std::string& player) const;
    void Remove(const std::string& player) const;
    // A save that read well but does not fit its level any more.
    void SetAside(const std::string& player, const std::string& reason) const;

private:
    std::string PathOf(const std::string& player) const;

    std::string folder_;
};

}  // namespace gw
