#pragma once

#include "fx/screen_effects.h"
#include "game/game_host.h"

namespace gw {

// The effect a gameplay request starts. A request that names no file but gives a path slides
// its picture along it with the moving effect ("efMove.xml").
EffectStart EffectStartFor(const EffectRequest& request);
EffectLayer EffectLayerFor(const EffectRequest& request);

}  // namespace gw
