#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace gw {

class FileFolder;

// Loads entry n of the scene's level list and starts its intro. False when the level cannot
// be loaded (or n is not in the list).
bool StartLevel(GameContext& ctx, FileFolder& folder, int n, int64_t now);

// `LevelIntro`: the view scrolls to the level's background offset, then the play elements slide in.
void TickLevelIntro(GameContext& ctx, int64_t now);
// `ElementsEnter`: play starts 990 ms after the slide-in began (and the first scene's tutorial acts).
void TickElementsEnter(GameContext& ctx, int64_t now);
// `LayerFall`: the completed layer's pictures fall, settle for 750 ms, then play goes on or the
// level is won.
void TickLayerFallTimer(GameContext& ctx, int64_t now);
// `LevelWon`: the picture maps are revealed layer by layer until the player confirms; after the
// scene's last level the finished scene is shown.
void TickLevelCompleteTimer(GameContext& ctx, FileFolder& folder, int64_t now);
// `SceneFinish`: the finished scene scrolls back and forth.
void TickSceneFinish(GameContext& ctx, int64_t now);

// Every layer is complete: the level is won, "WLevelComplete" opens and the reveal begins.
void WinLevel(GameContext& ctx, int64_t now);

// The scores when the player confirms a completed level, restored when a game over is confirmed.
void SnapshotScores(GameSession& s);
void RestoreScores(GameContext& ctx);

}  // namespace gw
