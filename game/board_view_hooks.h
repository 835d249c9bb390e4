#pragma once

#include <functional>

#include "game/board_view.h"
#include "game/game_hooks.h"

namespace gw {

class TFileFolder;

// The rules' calls into the board view. The cat, the tutorial and the demo keep their
// do-nothing defaults until their modules override them.
class BoardViewHooks : public GameHooks {
public:
    // `folder` gives the archive the scene background reads earlier levels from (may give none).
    BoardViewHooks(const BoardGeometry& geo, GameSession& s, BoardView& view, std::function<TFileFolder*()> folder)
        : geo_(geo), s_(s), view_(view), folder_(std::move(folder)) {}

    void RedrawBoardBackground() override { view_.DrawGameStateBackground(); }
    void MarkScreenDirty() override { view_.MarkWholeScreenDirty(); }
    void RecomputeLights(int layer) override;
    void BuildSceneBackground() override { view_.MakeSceneBack(folder_ ? folder_() : nullptr); }
    void DrawRevealStep(int revealCounter) override { view_.DrawRevealStep(revealCounter); }

private:
    const BoardGeometry& geo_;
    GameSession& s_;
    BoardView& view_;
    std::function<TFileFolder*()> folder_;
};

}  // namespace gw
