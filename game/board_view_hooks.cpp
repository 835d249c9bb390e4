/*
 * Recomputes a layer's light marks at the rules' request, ignoring indexes outside the session's
 * layers.
 */
#include "game/board_view_hooks.h"

#include "game/layer_lights.h"

namespace gw {

void BoardViewHooks::RecomputeLights(int layer) {
    if (layer >= 0 && layer < static_cast<int>(ctx_.session.layers.size())) {
        RecomputeLayerLights(ctx_.geo, ctx_.LayerAt(layer));
    }
}

}  // namespace gw
