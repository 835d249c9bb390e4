#pragma once

#include "game/game_context.h"

namespace gw {

// The queue backdrop and the drop section slide in when play starts and out when the level
// ends; leaving also stops the drop section's accelerated glow.
void StartPlayElementsEffect(GameContext& ctx, bool in);

// Every piece of the layer sparkles once as the layer completes.
void CreateLayerSparkleFishEffect(GameContext& ctx, int layer);

}  // namespace gw
