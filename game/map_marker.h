#pragma once

#include <cstdint>
#include <vector>

#include "game/game_params.h"

namespace gw {

// Where the level map's marker stands. Back from a won level it walks from the point of that
// level to the next one, so the player sees the step they just made; any other arrival on the
// map (a new game, a saved game, another player) puts it straight on the current point.
class MapMarker {
public:
    static constexpr uint32_t kWalkTime = 1500;

    struct Spot {
        int x = 0;
        int y = 0;
    };

    // The marker's place this frame, heading for point `current` of `points`; nothing to draw
    // when `current` is not a point of the path.
    bool Follow(const std::vector<MapPathPoint>& points, int current, uint32_t now, Spot& spot);

private:
    int shown_ = -1;
    int from_ = -1;
    uint32_t walkStart_ = 0;
};

}  // namespace gw
