#pragma once

#include <cstdint>
#include <functional>

#include "game/demo_file.h"

namespace gw {

// Walks a demo's events against the clock: every event that is due is performed in file
// order in the same frame. Playback ends after the last event.
class DemoPlayer {
public:
    using Perform = std::function<void(const DemoEvent&)>;

    // Starts playing `script` at `now`; a demo without events ends at once.
    void Start(DemoScript script, int64_t now);
    bool Playing() const { return playing_; }
    int Level() const { return script_.level; }
    // Performs what is due at `now`. `perform` may stop the playback; then nothing more runs.
    void Advance(int64_t now, const Perform& perform);
    void Stop() { playing_ = false; }
    // The demo's clock stands still for `ms` (while the game plays by itself).
    void Hold(int64_t ms) { start_ += ms; }

private:
    DemoScript script_;
    bool playing_ = false;
    int64_t start_ = 0;
    std::size_t next_ = 0;
    int64_t nextTime_ = 0;
};

}  // namespace gw
