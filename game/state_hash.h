#pragma once

#include <cstdint>

#include "game/game_session.h"

namespace gw {

// A fingerprint of the game as it stands: the board (every piece and every layer's occupancy and
// plates), the queue, the hand, the drop section, the scores, the game mode, the gameplay clock
// (every time counted from the level's start), the tutorial step and the cat's mind. Two runs
// with one seed and one input give the same hash, and so does a saved level continued later;
// replay, demo, autoplay and resume tests compare it.
uint64_t StateHash(const GameSession& session);

}  // namespace gw
