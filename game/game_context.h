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
    GameSession& session;
    GameHost& host;
    GameHooks& hooks;
    RandomSource& random;

    Layer& LayerAt(int i) { return session.layers[static_cast<std::size_t>(i)]; }
    Piece& PieceAt(int i) { return session.pieces[static_cast<std::size_t>(i)]; }
    const PieceType& TypeOf(const Piece& f) const { return geo.pieceTypes[static_cast<std::size_t>(f.type)]; }
    const SimplePieceType& Simple(int i) const { return geo.simpleTypes[static_cast<std::size_t>(i)]; }
    void ShowScore() { host.SetProperty("WGame_LScoreCount", "Caption", std::to_string(session.totalScore)); }
};

}  // namespace gw
