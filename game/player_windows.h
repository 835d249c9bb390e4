#pragma once

#include <string>

#include "game/game_context.h"
#include "game/grid_access.h"
#include "game/high_scores.h"
#include "game/players.h"

namespace gw {

// What the buttons of the players' and high-score windows do, and the end of a finished game.
// Both files live in the user folder.
class PlayerWindows {
public:
    PlayerWindows(GameContext& ctx, GridAccess& grids, const std::string& userFolder);

    Players& Roster() { return players_; }

    // Start-up, with the title open: the current player, or the first-name window.
    void Start() { players_.LoadPlayer(); }
    void FirstNameOk();
    void NewPlayerOk();
    // The title's "Change player": the grid, the name to go back to, the current progress.
    void OpenChangePlayer();
    // A click in the grid or Done: the selected player becomes current.
    void ChoosePlayer();
    void ChoosePlayerAndClose();
    void CancelChangePlayer();
    void AskDelete();
    void DeleteOk();
    void OpenRename();
    void RenameOk();
    // Enter on the window on top; false when it does nothing there.
    bool Enter();

    // The title's "High scores": the file's table and every unfinished game, once.
    void ShowHighScores();
    void AskClearHighScores();
    void ClearHighScores();
    // The game-complete window's OK: the name entered (or "Player") joins the table, the
    // player starts over. Returns the name used, which the options keep for the next time.
    std::string GameCompleteOk();
    void AfterGameCompleteOk();

private:
    void FillHighScoresGrid();
    void BackToTitleWith(const char* window);

    GameContext& ctx_;
    GridAccess& grids_;
    Players players_;
    std::string highScoresPath_;
    HighScoreTable table_;
};

}  // namespace gw
