#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ini_file.h"
#include "shell/window_memory.h"

namespace {

// The settings file's window section as the player's disk may hold it.
class IniSettings final : public platform::Settings {
public:
    explicit IniSettings(gw::IniFile ini) : ini_(std::move(ini)) {}
    std::string ReadString(const std::string& keyPath, const std::string& name,
                           const std::string& fallback) const override {
        return ini_.ReadString(keyPath, name, fallback);
    }
    void WriteString(const std::string& keyPath, const std::string& name, const std::string& value) override {
        ini_.WriteString(keyPath, name, value);
    }

private:
    gw::IniFile ini_;
};

}  // namespace

// Whatever the settings hold, a recalled window is one the player can see and grab.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniSettings settings(gw::IniFile::Parse(std::string(reinterpret_cast<const char*>(data), size)));
    const auto style = gw::WindowMemory(settings).Recall();
    using gw::WindowMemory;
    if (style && (style->clientWidth < WindowMemory::kMinWidth || style->clientHeight < WindowMemory::kMinHeight ||
                  style->clientWidth > WindowMemory::kMaxSide || style->clientHeight > WindowMemory::kMaxSide)) {
        __builtin_trap();
    }
    return 0;
}
