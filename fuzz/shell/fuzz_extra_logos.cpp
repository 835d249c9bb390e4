#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_error.h"
#include "shell/extra_logos.h"
#include "shell/link_file.h"

// A distributor's "AddLogo.xml": any text either fails with the game's error or gives logos
// whose pictures are plain file names of the data folder and whose slots name them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto entries = gw::ParseLogoFile(text, "AddLogo.xml");
        for (const gw::LogoEntry& entry : entries) {
            if (entry.label) {
                for (const std::string* name :
                     {&entry.label->picture, &entry.label->pictureMouseOn, &entry.label->pictureMouseDown}) {
                    if (name->find_first_of("/\\:") != std::string::npos || *name == "..") {
                        __builtin_trap();
                    }
                }
            }
            if (entry.address && entry.address->fromSettings) {
                gw::SettingsValueOf(entry.address->text);
            }
        }
    } catch (const gw::GameError&) {
    }
    if (gw::LogoSlotOf(text) < -1) {
        __builtin_trap();
    }
    const std::string url = gw::ResolveLink(text, "/nonexistent");
    if (!url.empty() && !gw::IsWebAddress(url)) {
        __builtin_trap();
    }
    return 0;
}
