/*
 * Lists every surface a SurfaceEngine holds, each with its width times height times 4 bytes, and
 * the running total. GameWindow appends that text to CurrentSurfaces.log in the user folder.
 */
#include "shell/surface_list_log.h"

#include <cstdint>
#include <fstream>

#include "shell/game_window.h"

namespace gw {

std::string SurfaceListText(const SurfaceEngine& surfaces) {
    std::string text;
    uint64_t total = 0;
    for (const auto& record : surfaces.Surfaces()) {
        // The 64-bit product cannot overflow: 1024 x 768 gives 3,145,728 bytes.
        const uint64_t bytes = uint64_t(record->Width) * uint64_t(record->Height) * 4;
        total += bytes;
        text += record->Name + " " + record->FileName + " " + std::to_string(bytes) + "\n";
    }
    return text + "Total surfaces size: " + std::to_string(total) + "\n";
}

void GameWindow::WriteSurfaceList() {
    if (!surfaces_) {
        return;
    }
    // Append mode adds a new listing on each call; nothing is written when there are no surfaces.
    std::ofstream(services_.paths.UserFile("CurrentSurfaces.log"), std::ios::binary | std::ios::app)
        << SurfaceListText(*surfaces_);
}

}  // namespace gw
