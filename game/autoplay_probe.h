#pragma once

#include <memory>
#include <optional>

#include "game/game_context.h"
#include "game/placement.h"

namespace gw {

// Asks the placement rules where a piece would go without touching the running game: it works
// on a copy of the session with a host that answers picture questions and ignores the rest.
class PlacementProbe {
public:
    explicit PlacementProbe(GameContext& live);

    // Where the piece, turned to `type`, goes when clicked at (x, y); none when refused.
    std::optional<PutTarget> TryAt(int piece, int type, int x, int y);

private:
    class QuietHost;
    GameContext& live_;
    GameSession copy_;
    std::unique_ptr<GameHost> host_;
    GameHooks hooks_;
};

}  // namespace gw
