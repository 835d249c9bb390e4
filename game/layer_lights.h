#pragma once

#include "game/board_geometry.h"

namespace gw {

// Recomputes the light marks of a layer: every border of an empty frag that faces an occupied
// neighbour on the same layer opening toward it, so the player sees where pieces must connect.
void RemaleLayerLights(const BoardGeometry& geo, Layer& layer);

}  // namespace gw
