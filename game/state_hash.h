#pragma once

#include <cstdint>

#include "game/game_session.h"

namespace gw {

// A fingerprint of the game as it stands: the board (every piece and every layer's occupancy),
// the queue, the hand, the drop section, the scores and the gameplay clock. Two runs with one
// seed and one input give the same hash; replay, demo and autoplay tests compare it.
uint64_t StateHash(const GameSession& session);

}  // namespace gw
