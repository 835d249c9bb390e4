#pragma once

#include "game/board_geometry.h"

namespace gw {

// Recomputes the light marks of a layer: every border of an empty frag that faces an occupied
// neighbour on the same layer opening toward it, so the player sees where pieces must connect.
void RecomputeLayerLights(const BoardGeometry& geo, Layer& layer);

}  // namespace gw
