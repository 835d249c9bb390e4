#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace gw {

// The tick of `Playing`: reopens the drop section, asks for new pieces (and ends the game when
// the queue is full in Normal mode), runs the bonus, cat, idle-hint, alarm and recolouring timers.
void TickGamePlayTimer(GameContext& ctx, int64_t now);

// The queue is short when its last index is below its empty tail slots + 6; then a new piece
// is due on every tick.
bool IsQueueShort(const GameSession& s);

// The "WGame_BGenerateFish" button: a piece at once, and the period starts again.
void GenerateFishNow(GameContext& ctx, int64_t now);

// Pausing stops the gameplay clock: on resume every running deadline (new pieces, the drop
// section, bonuses, layer and level timers, queue arrivals) moves on by the time spent paused.
void PauseGameTime(GameSession& s, int64_t now);
void ResumeGameTime(GameSession& s, int64_t now);

}  // namespace gw
