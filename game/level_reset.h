#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace gw {

// Resets the level state to an empty board: no pieces, queue, hand, layers, bonuses, effects or
// timed sounds; weights zeroed; the drop section open; every level timer cleared.
void ClearLevel(GameContext& ctx, int64_t now);

}  // namespace gw
