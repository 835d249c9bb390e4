#pragma once

#include <cstdint>
#include <functional>

#include "game/game_context.h"
#include "game/game_state.h"

namespace gw {

class FileFolder;
class Players;

// The way between the screens: title, level map, level, the windows over a level and the
// level's end. Each public function is what a button of the interface does (the game window
// publishes them under the interface's handler names) or what Escape does.
class ScreenFlow {
public:
    ScreenFlow(GameContext& ctx, std::function<FileFolder*()> archive) : ctx_(ctx), archive_(std::move(archive)) {}

    // Title: "Start game" skips the choice between a new and a saved game for a player who
    // has not played yet.
    void StartGame();
    void NewGame();
    void PlaySavedGame();
    void ChooseGameMode(int mode);
    // Level map: "Play" loads the current level (the next scene after a finished one). False
    // when it cannot be loaded; then the windows stay as they were.
    bool PlayLevel(uint32_t now);
    // Game over or an aborted level: back to the map with the scores the level started with.
    void BackToMap();
    // The level-complete window's OK: the next level on the map, or the end of the game.
    void ConfirmLevelComplete();
    // A window over the level (menu, quit question): the clock stops and the state is kept.
    void PauseUnderWindow(uint32_t now);
    // The help window: play stops but the clock runs on.
    void OpenHelp();
    // Closing help or the quit question: play goes on when the game window is on top again.
    void CloseWindowOverLevel();
    // The game menu's Resume: the kept state comes back.
    void Resume();
    void ExitToTitle();
    // The OK of a tutorial hint window; `tutorialDone` for the last one of the first level.
    void ConfirmHint(bool tutorialDone);
    // The OK of the glazes window: play goes on, the queue moves soon and new pieces wait a
    // second, so the player is not greeted by a burst of arrivals.
    void ConfirmGlazes(uint32_t now);
    // A piece at once (a button for level design, only with the developer tools).
    void GeneratePiece(uint32_t now);
    // Developer keys: the level is won at once; the lowest active layer falls at once.
    void WinLevelNow(uint32_t now);
    void DropLowestLayer();
    // Developer keys: the title's animation runs faster or slower by `delta`.
    void ChangeTitleSpeed(int delta);
    // Escape on the window on top; false when it had nothing to do there.
    bool Escape(uint32_t now);

    // A level started directly (level design), without the tutorial.
    bool StartLevelDirect(int scene, int level, uint32_t now);

    GameState SavedState() const { return savedState_; }
    // The current player's progress is saved when a game mode is chosen and a level is done.
    void SetPlayers(Players* players) { players_ = players; }
    // A level is in memory, so the level screen has something to show.
    bool LevelLoaded() const { return levelLoaded_; }

private:
    bool LoadScene(int scene);
    void ShowLevelMap();
    void SetLevelCaption();
    void StartMapMusic();
    void SavePlayerState();

    GameContext& ctx_;
    std::function<FileFolder*()> archive_;
    GameState savedState_ = GameState::Title;
    bool levelLoaded_ = false;
    Players* players_ = nullptr;
};

}  // namespace gw
