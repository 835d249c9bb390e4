// Converts arbitrary bytes as a source archive: every failure must be a GameError and no
// destination may be left behind by a failed conversion.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "assets/graphics_installer.h"
#include "core/game_error.h"

namespace {

// Image scripts with sizes of thousands of pixels are valid but make a run take seconds; the
// size checks have their own tests. Such a script has an attribute value of four digits or more.
bool HasLargeAttribute(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (size_t at = text.find("=\""); at != std::string_view::npos; at = text.find("=\"", at + 1)) {
        size_t digits = 0;
        while (at + 2 + digits < text.size() && text[at + 2 + digits] >= '0' && text[at + 2 + digits] <= '9') {
            ++digits;
        }
        if (digits > 3) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (HasLargeAttribute(data, size)) {
        return 0;
    }
    const std::string stem = "/tmp/gw_fuzz_convert_" + std::to_string(::getpid());
    const std::string source = stem + "_in.zxc";
    const std::string dest = stem + "_out.zxc";
    if (FILE* file = std::fopen(source.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    gw::GraphicsInstaller installer(90);
    try {
        installer.ConvertArchive(source, dest);
    } catch (const gw::GameError&) {
        if (std::filesystem::exists(dest)) {
            std::abort();  // a failed conversion must not leave a destination
        }
    }
    std::remove(source.c_str());
    std::remove(dest.c_str());
    return 0;
}
