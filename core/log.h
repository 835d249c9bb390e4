#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Clock;
}

namespace gw {

// The program log "GullWake.log". One per process (created by the shell at start-up); until it
// is opened, lines go nowhere, so libraries and tests can log freely.
class Log {
public:
    // Deletes an old log at `path` and stamps later lines relative to clock.Now().
    static void Open(const std::string& path, const platform::Clock& clock);
    static void Close();
    static bool IsOpen();
    // Appends "{m:s:ms} text" to the log; line breaks inside the text become "\n".
    static void Write(const std::string& text);
    // "{m:s:ms}" for a time since the start, numbers in plain decimal: 65432 -> "{1:5:432}".
    static std::string Stamp(uint32_t elapsedMs);
};

inline void WriteLog(const std::string& text) { Log::Write(text); }

}  // namespace gw
