#pragma once

#include <functional>

#include "game/board_effects.h"
#include "game/board_view.h"
#include "game/game_hooks.h"

namespace gw {

class FileFolder;

// The rules' calls into the board view.
class BoardViewHooks : public BoardHooks {
public:
    // `folder` gives the archive the scene background reads earlier levels from (may give none).
    BoardViewHooks(GameContext& ctx, BoardView& view, std::function<FileFolder*()> folder)
        : ctx_(ctx), view_(view), folder_(std::move(folder)) {}

    void RedrawBoardBackground() override { view_.DrawGameStateBackground(); }
    void MarkScreenDirty() override { view_.MarkWholeScreenDirty(); }
    void RecomputeLights(int layer) override;
    void BuildSceneBackground() override { view_.MakeSceneBack(folder_ ? folder_() : nullptr); }
    void DrawRevealStep(int revealCounter) override { view_.DrawRevealStep(revealCounter); }
    void SlideElementsIn() override { StartPlayElementsEffect(ctx_, true); }
    void SlideElementsOut() override { StartPlayElementsEffect(ctx_, false); }
    void StartLayerSparkle(int layer) override { CreateLayerSparkleFishEffect(ctx_, layer); }

private:
    GameContext& ctx_;
    BoardView& view_;
    std::function<FileFolder*()> folder_;
};

}  // namespace gw
