#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace gw {

// Stops the gameplay clock while a window is open over a level or the game is in the
// background: on resume, the paused time is added to every running gameplay deadline.
// Gameplay modules register a shifter for their deadlines.
class GameTimePause {
public:
    using Shifter = std::function<void(uint32_t pausedMs)>;

    void AddShifter(Shifter shifter) { shifters_.push_back(std::move(shifter)); }
    // Remembers `now` as the pause start unless already paused.
    void Pause(uint32_t now);
    // When paused: shifts the deadlines by now - pause start and clears the mark. Returns
    // the time shifted (0 when not paused).
    uint32_t Resume(uint32_t now);

    bool TimePaused() const { return timePaused_; }
    uint32_t PauseStartTick() const { return pauseStartTick_; }

private:
    std::vector<Shifter> shifters_;
    bool timePaused_ = false;
    uint32_t pauseStartTick_ = 0;
};

}  // namespace gw
