#pragma once

#include "core/random_source.h"
#include "game/board_geometry.h"
#include "game/game_hooks.h"
#include "game/game_host.h"
#include "game/game_session.h"

namespace gw {

// What every gameplay rule works on: the shared board, the session state, the services and
// neighbours reached by name, and the one random source.
struct GameContext {
    const BoardGeometry& geo;
    GameSession& s;
    GameHost& host;
    GameHooks& hooks;
    RandomSource& random;

    Layer& LayerAt(int i) { return s.layers[static_cast<std::size_t>(i)]; }
    Fishka& Piece(int i) { return s.pieces[static_cast<std::size_t>(i)]; }
    const FishkaType& TypeOf(const Fishka& f) const { return geo.fishkaTypes[static_cast<std::size_t>(f.type)]; }
    const SimpleFishkaType& Simple(int i) const { return geo.simpleTypes[static_cast<std::size_t>(i)]; }
    void ShowScore() { host.SetProperty("WGame_LScoreCount", "Caption", std::to_string(s.totalScore)); }
};

}  // namespace gw
