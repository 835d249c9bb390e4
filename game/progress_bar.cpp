/*
 * Maps the next-piece timer to bar segments and sets the alarm flag from the queue.
 */
#include "game/progress_bar.h"

#include <algorithm>

#include "game/piece_queue.h"

namespace gw {

int ProgressSegments(int period, int64_t timeLeft) {
    const int step = period / 7;
    if (step <= 0) {
        return 0;
    }
    // Example: period 7000 and 3000 left give step 1000 and 4 segments.
    const int64_t n = (period - timeLeft) / step;
    return static_cast<int>(std::clamp<int64_t>(n, 0, 7));
}

bool UpdateAlarmSwitch(GameSession& s) {
    const bool red = s.gameMode == kGameModeNormal && IsQueueFull(s);
    s.alarmOn = red;
    return red;
}

}  // namespace gw
