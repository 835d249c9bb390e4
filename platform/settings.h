#pragma once

#include <string>

namespace platform {

// Per-user values that outlive the game's own files (the language choice). Keys are grouped
// under a key path such as "Software\GullWake".
class Settings {
public:
    virtual ~Settings() = default;
    // `fallback` when the value was never written.
    virtual std::string ReadString(const std::string& keyPath, const std::string& name,
                                   const std::string& fallback) const = 0;
    virtual void WriteString(const std::string& keyPath, const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
