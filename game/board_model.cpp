/*
 * Lookups and the one append for a layer's frag list and its three parallel occupied lists.
 */
#include "game/board_model.h"

#include <algorithm>

namespace gw {

// A linear search that gives the first position of the frag.
int Layer::OccupiedIndex(int frag) const {
    const auto it = std::find(occupied.begin(), occupied.end(), frag);
    return it == occupied.end() ? -1 : static_cast<int>(it - occupied.begin());
}

bool Layer::HasFrag(int frag) const { return std::find(frags.begin(), frags.end(), frag) != frags.end(); }

// All three lists grow together, so index i in each describes the same frag.
void Layer::AppendOccupied(int frag, int simpleType, int piece) {
    occupied.push_back(frag);
    occupiedTypes.push_back(simpleType);
    occupiedPieces.push_back(piece);
}

}  // namespace gw
