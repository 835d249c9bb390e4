/*
 * Pause marks the start tick once. Resume passes the elapsed time to each shifter and clears the
 * mark.
 */
#include "shell/game_time_pause.h"

namespace gw {

void GameTimePause::Pause(uint32_t now) {
    if (timePaused_) {
        return;
    }
    pauseStartTick_ = now;
    timePaused_ = true;
}

uint32_t GameTimePause::Resume(uint32_t now) {
    if (!timePaused_) {
        return 0;
    }
    // Unsigned subtraction survives a tick wrap: a start of 0xFFFFFFF0 and a now of 0x10 give 32.
    const uint32_t paused = now - pauseStartTick_;
    for (const Shifter& shift : shifters_) {
        shift(paused);
    }
    timePaused_ = false;
    return paused;
}

}  // namespace gw
