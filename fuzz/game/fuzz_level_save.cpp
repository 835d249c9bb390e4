// Feeds arbitrary bytes to the saved-level reader: it either refuses them with LevelSaveError
// or gives a level that writes back to text reading to the same level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/level_save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gw::LevelSave save;
    try {
        save = gw::ReadLevelSave(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const gw::LevelSaveError&) {
        return 0;
    }
    const std::string text = gw::WriteLevelSave(save);
    if (gw::WriteLevelSave(gw::ReadLevelSave(text)) != text) {
        std::abort();
    }
    return 0;
}
