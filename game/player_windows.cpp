/*
 * Drives the buttons of the player windows and the high-score window, and the end of a finished
 * game. Each handler reads an edit's caption through the host and hands it to Players, which owns
 * "players.dat". It then closes, hides or swaps windows depending on the result. The high-score
 * table is kept here and reloaded from "HighScores.dat" before each use. BackToTitleWith is the
 * common exit: it closes every window, reopens the title and can put one window above it.
 */
#include "game/player_windows.h"

#include <filesystem>


namespace gw {
namespace {

constexpr const char* kPlayersGrid = "WChangePlayer_GPlayers";
constexpr const char* kHighScoresGrid = "WHighScores_GHighScores";

}  // namespace

// Both files sit directly in userFolder.
PlayerWindows::PlayerWindows(GameContext& ctx, GridAccess& grids, const std::string& userFolder)
    : ctx_(ctx),
      grids_(grids),
      players_(ctx.host, grids, ctx.session, (std::filesystem::path(userFolder) / "players.dat").string()),
      highScoresPath_((std::filesystem::path(userFolder) / "HighScores.dat").string()) {}

void PlayerWindows::BackToTitleWith(const char* window) {
    // Everything is closed first so the title ends up at the bottom of the modal stack, with the
    // optional window on top of it.
    ctx_.host.CloseAllWindows();
    ctx_.session.gameState = GameState::Title;
    ctx_.host.ShowModal("WTitle");
    if (window != nullptr) {
        ctx_.host.ShowModal(window);
    }
    ctx_.hooks.Board().MarkScreenDirty();
}

void PlayerWindows::FirstNameOk() { players_.CreateFirstPlayer(ctx_.host.GetProperty("WYourName_EYourName", "Caption")); }

void PlayerWindows::NewPlayerOk() {
    if (players_.AddNewPlayer(ctx_.host.GetProperty("WNewPlayer_ENewPlayer", "Caption"))) {
        BackToTitleWith(nullptr);
    }
    // The edit is emptied whether or not the add succeeded, so a rejected (empty or taken) name
    // does not stay typed.
    ctx_.host.SetProperty("WNewPlayer_ENewPlayer", "Caption", "");
}

void PlayerWindows::OpenChangePlayer() {
    players_.FillPlayersGrid();
    players_.RememberNameOnOpen();
    players_.LoadPlayer();
}

void PlayerWindows::ChoosePlayer() {
    const std::string name = players_.GridRowName(grids_.SelectedGridRow(kPlayersGrid));
    // An empty name means the selected row is outside the grid, for example when nothing is
    // selected or there are no players. The game then falls back to the title and the first-name
    // window.
    if (!name.empty()) {
        players_.SelectPlayer(name);
        return;
    }
    BackToTitleWith(nullptr);
    players_.AskFirstName();
}

void PlayerWindows::ChoosePlayerAndClose() {
    ChoosePlayer();
    ctx_.host.CloseTopWindow();
}

void PlayerWindows::CancelChangePlayer() {
    // SelectPlayer reloads that player's progress into the session. With no name remembered,
    // nothing changes.
    if (!players_.NameOnOpen().empty()) {
        players_.SelectPlayer(players_.NameOnOpen());
    }
}

void PlayerWindows::AskDelete() {
    if (!players_.GridRowName(grids_.SelectedGridRow(kPlayersGrid)).empty()) {
        ctx_.host.ShowModal("WDelete");
    }
}

void PlayerWindows::DeleteOk() {
    players_.DeletePlayer(players_.GridRowName(grids_.SelectedGridRow(kPlayersGrid)));
    // An empty current name after the delete means no player is left, so the title and the
    // first-name window replace the change-player window.
    if (!players_.CurrentName().empty()) {
        players_.FillPlayersGrid();
        players_.LoadPlayer();
        ctx_.host.CloseTopWindow();
        return;
    }
    BackToTitleWith(nullptr);
    players_.AskFirstName();
}

void PlayerWindows::OpenRename() {
    ctx_.host.SetProperty("WRenamePlayer_EPlayerName", "Caption", players_.CurrentName());
}

void PlayerWindows::RenameOk() {
    // On failure the rename window stays open; "WPlayerExist" may have opened above it.
    if (players_.RenamePlayer(ctx_.host.GetProperty("WRenamePlayer_EPlayerName", "Caption"))) {
        players_.FillPlayersGrid();
        ctx_.host.HideModal("WRenamePlayer");
    }
}

bool PlayerWindows::Enter() {
    const std::string top = ctx_.host.TopWindow();
    if (top == "WYourName") {
        FirstNameOk();
    } else if (top == "WNewPlayer") {
        NewPlayerOk();
        ctx_.host.ResetInterfaceInput();
    } else if (top == "WPlayerExist") {
        ctx_.host.CloseTopWindow();
    } else if (top == "WRenamePlayer") {
        RenameOk();
    } else {
        return false;
    }
    return true;
}

void PlayerWindows::FillHighScoresGrid() {
    grids_.ClearGrid(kHighScoresGrid);
    // Rank column starts at 1.
    for (std::size_t i = 0; i < table_.size(); ++i) {
        grids_.AddGridRow(kHighScoresGrid, {std::to_string(i + 1), table_[i].name, std::to_string(table_[i].score)});
    }
}

void PlayerWindows::ShowHighScores() {
    // The table is reread from the file each time, so unfinished games added below appear only
    // once. They are never saved here.
    table_ = LoadHighScores(highScoresPath_);
    if (players_.HasFile()) {
        for (HighScore& game : players_.UnfinishedGames()) {
            AddHighScore(table_, std::move(game));
        }
    } else {
        // Without a players file there are no unfinished games to add, and the first-name window
        // opens.
        players_.AskFirstName();
    }
    FillHighScoresGrid();
}

void PlayerWindows::AskClearHighScores() {
    if (!table_.empty()) {
        ctx_.host.ShowModal("WClearHighScores");
    }
}

void PlayerWindows::ClearHighScores() {
    table_.clear();
    // The error_code overload keeps a missing file from throwing.
    std::error_code error;
    std::filesystem::remove(highScoresPath_, error);
    grids_.ClearGrid(kHighScoresGrid);
}

std::string PlayerWindows::GameCompleteOk() {
    GameSession& s = ctx_.session;
    const std::string typed = CleanPlayerName(ctx_.host.GetProperty("WGameComplete_EName", "Caption"));
    // A name that cleans to nothing is recorded as "Player".
    const std::string name = typed.empty() ? "Player" : typed;
    // Reloading first drops the in-progress entries that ShowHighScores added, so only finished
    // results (flag false here, true in UnfinishedGames) reach the file.
    table_ = LoadHighScores(highScoresPath_);
    AddHighScore(table_, {name, s.totalScore, false});
    SaveHighScores(highScoresPath_, table_);
    s.totalScore = 0;
    s.savedTotalScore = 0;
    s.levelScore = 0;
    s.savedLevelScore = 0;
    // The player's progress starts over at scene 1, level 0, and is saved before the title
    // reopens.
    s.sceneNumber = 1;
    s.levelNumber = 0;
    s.completedLevels = 0;
    players_.SavePlayerState();
    FillHighScoresGrid();
    BackToTitleWith("WHighScores");
    ctx_.host.PlayMusic("vibe-bgm.mo3", 1000, 1000, ctx_.random.Next(24));
    return name;
}

void PlayerWindows::AfterGameCompleteOk() {
    BackToTitleWith("WHighScores");
}

}  // namespace gw
