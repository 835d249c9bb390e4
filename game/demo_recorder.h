#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/demo_file.h"

namespace gw {

// Collects the lines of a demo while it is recorded (a developer function).
class DemoRecorder {
public:
    // Starts a new recording of level `level` of the first scene at `now`.
    void Start(int level, int64_t now);
    bool Active() const { return active_; }
    // The demo's clock stands still for `ms` (while the game plays by itself).
    void Hold(int64_t ms) { start_ += ms; }
    // Appends the event's line with its time since the start.
    void Add(DemoEvent event, int64_t now);
    // Ends the recording. When it captured any event, a last line marks where the pointer was
    // at `now` (so playback shows everything up to the stop, not just up to the last click) and
    // the demo is written to `path`; a recording of nothing leaves an older file alone.
    // Returns whether the file was written. Throws GameError when it cannot be.
    bool Stop(const std::string& path, int x, int y, int64_t now);

private:
    bool active_ = false;
    int level_ = 0;
    int64_t start_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace gw
