#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ini_file.h"

// Any options or settings file parses; what is written back parses to the same text again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    gw::IniFile ini = gw::IniFile::Parse(text);
    ini.ReadInteger("Options", "BitsPerPixel", 32);
    ini.ReadString("Options", "PlayerName", "Player");
    ini.WriteString("Options", "PlayerName", text.substr(0, 16));
    ini.WriteInteger("Version", "Build", 102);
    const std::string written = ini.Text();
    if (gw::IniFile::Parse(written).Text() != written) {
        __builtin_trap();
    }
    return 0;
}
