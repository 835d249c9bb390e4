#pragma once

#include <string>

#include "core/ini_file.h"
#include "platform/settings.h"

namespace gw {

// The per-user settings as an INI file in the user folder: each key path is a section.
// Every write is saved at once (through a temporary file), like a registry value.
class SettingsFile final : public platform::Settings {
public:
    explicit SettingsFile(std::string path);
    std::string ReadString(const std::string& keyPath, const std::string& name,
                           const std::string& fallback) const override;
    // Throws GameError when the file cannot be written.
    void WriteString(const std::string& keyPath, const std::string& name, const std::string& value) override;

private:
    std::string path_;
    IniFile ini_;
};

}  // namespace gw
