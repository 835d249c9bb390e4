#pragma once

#include <cstdint>
#include <string>

#include "game/game_context.h"
#include "game/game_hooks.h"

namespace gw {

// The first level's lesson has begun but not yet pointed at the first piece (it waits for a
// fuller queue).
bool FirstLessonPending(const GameSession& s);

// The lessons of the first three levels of the first scene: hint labels that point at the piece
// to take and the cell to put it on, and hint windows that explain layers, stars, bombs and the
// cat. The rules call in when play begins, when a piece is taken, after a click, and when a
// layer has fallen; the session's tutorial step says where the lesson stands. While a hint
// label is up the queue is held: no new pieces come and nothing can be thrown away.
class Tutorial : public TutorialHooks {
public:
    explicit Tutorial(GameContext& ctx) : ctx_(ctx) {}

    void PlayBegins(int64_t now) override;
    void DoNextTutorialStep(int64_t now) override;
    void HideTutorialHints() override;
    bool AllowTakeFromQueue(int piece) override;
    void MakeGameHint(int64_t now) override;

    // The lessons run in the first scene's first three levels, unless the level was started
    // directly, the player turned hints off, or a demo plays.
    bool Active();
    // The player turned hints off: whatever the lesson shows goes away and play goes on.
    void TurnOff();

private:
    void FirstLevelStep(int64_t now);
    void SecondLevelStep(int64_t now);
    void ThirdLevelStep(int64_t now);
    // The label's arrow tip lies at (x, y); `piece` is the queue piece it points at, or -1.
    void PointAt(const std::string& label, int x, int y, int piece);
    void PointAtQueuePiece(const std::string& label, int slot);
    // Pauses the level under a hint window; a window the interface lacks leaves play running.
    void OpenHintWindow(const std::string& window, int64_t now);
    void BonusOnLastCellOfLayer(int layer, int64_t now);
    void TurnFirstQueuePiece(int kind, int64_t now);
    void HideAndRelease();
    void LogStep();

    GameContext& ctx_;
    std::string lastLogged_;
};

}  // namespace gw
