#include "game/board_view_hooks.h"

#include "game/layer_lights.h"

namespace gw {

void BoardViewHooks::RecomputeLights(int layer) {
    if (layer >= 0 && layer < static_cast<int>(s_.layers.size())) {
        RemaleLayerLights(geo_, s_.layers[static_cast<std::size_t>(layer)]);
    }
}

}  // namespace gw
