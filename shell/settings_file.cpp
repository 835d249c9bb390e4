/*
 * Loads the INI file once, at construction. Reads come from that copy in memory, and each write
 * updates the copy and saves the whole file to the same path at once.
 */
#include "shell/settings_file.h"

namespace gw {

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)), ini_(IniFile::Load(path_)) {}

std::string SettingsFile::ReadString(const std::string& keyPath, const std::string& name,
                                     const std::string& fallback) const {
    return ini_.ReadString(keyPath, name, fallback);
}

void SettingsFile::WriteString(const std::string& keyPath, const std::string& name, const std::string& value) {
    ini_.WriteString(keyPath, name, value);
    ini_.Save(path_);
}

}  // namespace gw
