#pragma once

#include <optional>

#include "game/game_context.h"

namespace gw {

// A move the idle arrows show: a one-cell queue piece and a free cell of an active layer that
// accepts it, unturned when `turned` is false.
struct GameHint {
    int layer = -1;
    int frag = -1;
    int piece = -1;
    bool turned = false;
};

// Looks for a move of a one-cell queue piece, first without turning any piece, then turned.
// Asking means the player may be stuck, so the next new piece is wanted to help (helpWanted);
// a found move, or a bomb or star in the queue, withdraws that wish.
std::optional<GameHint> FindGameHint(GameContext& ctx);

}  // namespace gw
