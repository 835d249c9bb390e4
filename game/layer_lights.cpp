/*
 * Rebuilds a layer's light marks from scratch: for each empty frag it scans every connect from
 * both sides and marks the frag's border when the occupant of the frag on the other side opens
 * through its own border. Occupancy and occupant types come from the layer alone, so the marks
 * only reflect pieces on the same layer.
 */
#include "game/layer_lights.h"

#include "game/placement.h"

namespace gw {

namespace {

// Whether the piece lying on `frag` of the layer opens through `border`.
bool OccupantOpensThrough(const BoardGeometry& geo, const Layer& layer, int frag, int border) {
    // A negative index means the frag is empty, which never lights its neighbour.
    const int at = layer.OccupiedIndex(frag);
    if (at < 0) {
        return false;
    }
    const int type = layer.occupiedTypes[static_cast<std::size_t>(at)];
    // An occupant type outside the simple types is treated as closed on every border.
    if (type < 0 || type >= static_cast<int>(geo.simpleTypes.size())) {
        return false;
    }
    return OpensThrough(geo.simpleTypes[static_cast<std::size_t>(type)].name, border);
}

}  // namespace

void RecomputeLayerLights(const BoardGeometry& geo, Layer& layer) {
    // Marks from the last call are dropped, so a frag filled since then loses its lights.
    layer.lights.clear();
    for (const int frag : layer.frags) {
        if (layer.IsOccupied(frag)) {
            continue;
        }
        for (const Connect& c : geo.connects) {
            for (int side = 0; side < 2; ++side) {
                const ConnectHalf& own = c.half[side];
                const ConnectHalf& other = c.half[1 - side];
                if (own.frag == frag && OccupantOpensThrough(geo, layer, other.frag, other.border)) {
                    layer.lights.push_back({frag, own.border});
                }
            }
        }
    }
}

}  // namespace gw
