#include "core/log.h"

#include <cstdio>
#include <fstream>

#include "platform/clock.h"

namespace gw {
namespace {

struct LogState {
    std::string path;
    const platform::Clock* clock = nullptr;
    uint32_t startTick = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Open(const std::string& path, const platform::Clock& clock) {
    std::remove(path.c_str());
    LogState& s = State();
    s.path = path;
    s.clock = &clock;
    s.startTick = clock.Now();
}

void Log::Close() { State() = LogState{}; }

bool Log::IsOpen() { return State().clock != nullptr; }

std::string Log::Stamp(uint32_t elapsedMs) {
    const uint32_t seconds = elapsedMs / 1000;
    const uint32_t minutes = seconds / 60;
    return "{" + std::to_string(minutes) + ":" + std::to_string(seconds - minutes * 60) + ":" +
           std::to_string(elapsedMs - seconds * 1000) + "}";
}

// Appending is enough: the log's content is what matters, and every line stays whole because
// it is written with one call and the stream is closed at once.
void Log::Write(const std::string& text) {
    LogState& s = State();
    if (s.clock == nullptr) {
        return;
    }
    std::ofstream out(s.path, std::ios::app | std::ios::binary);
    out << Stamp(s.clock->Now() - s.startTick) << ' ';
    // Texts of several lines (the interface's version report) come with CR LF; the log keeps
    // one kind of line end, so every line reads the same.
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\r' || k + 1 >= text.size() || text[k + 1] != '\n') {
            out << text[k];
        }
    }
    out << '\n';
}

}  // namespace gw
