#pragma once

#include <cstdint>

#include "game/game_session.h"

namespace gw {

// Segments of the next-piece progress bar: (P - R) div (P div 7) for the period P and the time
// R left, kept within 0..7 (a period below 7 ms or a late piece never draws past the bar).
int ProgressSegments(int period, int64_t timeLeft);

// The bar turns red and the alarm sounds while the queue is full in Normal mode.
// Returns true when the bar is red.
bool UpdateAlarmSwitch(GameSession& s);

}  // namespace gw
