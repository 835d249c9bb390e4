#pragma once

#include <cstdint>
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

// The idle hint: two "HelpHint" arrows at the cell and the piece of a found move, unless hints
// are off or a lesson's label points elsewhere; the next try comes 10 s later, or a second later
// when nothing was found.
void ShowIdleArrows(GameContext& ctx, int64_t now);

}  // namespace gw
