#pragma once

#include "game/game_context.h"

namespace gw {

// After each placement: a fully covered active layer completes, starts to fall, and the first
// higher layer whose supports are all complete becomes active.
void CheckLevelComplete(GameContext& ctx);
// Layer `li` completes and falls, and the next layer it uncovers becomes active.
void CompleteLayer(GameContext& ctx, int li);

// False when a frag of layer m is also a frag of a lower layer that is not complete.
bool AllFragsUnderLayerComplete(const GameSession& s, int m);

}  // namespace gw
