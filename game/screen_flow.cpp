/*
 * Moves the game between the title, the level map and a level by changing the shared session's
 * game state, opening and closing the host's modal windows and asking the board to redraw. Scenes
 * and levels are read through the archive callback; when it yields null, LoadScene, PlayLevel and
 * StartLevelDirect change nothing and return false. A pause keeps the state it interrupted in
 * savedState_, and Resume puts it back, so a pause must come before Resume for the kept state to
 * mean anything. Player progress is saved through the optional Players pointer.
 */
#include "game/screen_flow.h"

#include <algorithm>

#include "assets/file_folder.h"
#include "game/gameplay_clock.h"
#include "game/layer_progress.h"
#include "game/level_flow.h"
#include "game/level_loader.h"
#include "game/players.h"

namespace gw {
namespace {

// When a confirmed level leaves the scene with no levels left and the scene number is at least
// this, the game ends instead of loading another scene.
constexpr int kLastScene = 12;
// The title's fish take sqrt(54900) * 1000 / speed ms to cross: the speed never reaches 0.
constexpr int kSlowestTitleSpeed = 10;

}  // namespace

// The scene number is recorded before the load; the gw:: qualifier calls the free loader, not this
// member.
bool ScreenFlow::LoadScene(int scene) {
    FileFolder* archive = archive_();
    if (archive == nullptr) {
        return false;
    }
    ctx_.session.sceneNumber = scene;
    gw::LoadScene(ctx_.session, *archive, scene);
    return true;
}

void ScreenFlow::SetLevelCaption() {
    const GameSession& s = ctx_.session;
    // levelNumber counts from zero, so scene 3 with levelNumber 0 shows the resource caption
    // followed by " 3 - 1".
    ctx_.host.SetProperty("WBetweenLevel_LLevel", "Caption",
                          ctx_.host.GetProperty("WResource_LLevel", "Caption") + " " + std::to_string(s.sceneNumber) +
                              " - " + std::to_string(s.levelNumber + 1));
}

// Each call draws one value from the context's random source, which the level's own random draws
// share.
void ScreenFlow::StartMapMusic() { ctx_.host.PlayMusic("vibe-bgm.mo3", 1000, 1000, ctx_.random.Next(24)); }

void ScreenFlow::SavePlayerState() {
    if (players_ != nullptr) {
        players_->SavePlayerState();
    }
}

// All windows are closed first so the between-level window is the only modal; its caption is set
// after it is shown.
void ScreenFlow::ShowLevelMap() {
    ctx_.session.gameState = GameState::LevelMap;
    ctx_.host.CloseAllWindows();
    ctx_.host.ShowModal("WBetweenLevel");
    SetLevelCaption();
    ctx_.hooks.Board().MarkScreenDirty();
}

// Only a game still at level 0 of scene 0 or 1 goes straight to a new game; any other asks whether
// to continue.
void ScreenFlow::StartGame() {
    if (ctx_.session.levelNumber == 0 && ctx_.session.sceneNumber < 2) {
        NewGame();
    } else {
        ctx_.host.ShowModal("WContinue");
    }
}

void ScreenFlow::NewGame() {
    GameSession& s = ctx_.session;
    LoadScene(1);
    s.levelNumber = 0;
    s.completedLevels = 0;
    s.tutorialStep = 1;
    ShowLevelMap();
    // Shown after the map, so the mode choice lies on top of it.
    ctx_.host.ShowModal("WGameMode");
}

void ScreenFlow::PlaySavedGame() {
    LoadScene(ctx_.session.sceneNumber);
    ShowLevelMap();
}

void ScreenFlow::ChooseGameMode(int mode) {
    ctx_.session.gameMode = mode;
    SavePlayerState();
}

// A levelNumber past the scene's list moves to the next scene first: with 5 levels and levelNumber
// 5, scene n+1 is loaded and play starts at its level 0. That scene stays loaded even if
// StartLevel then fails.
bool ScreenFlow::PlayLevel(uint32_t now) {
    GameSession& s = ctx_.session;
    FileFolder* archive = archive_();
    if (archive == nullptr) {
        return false;
    }
    if (s.levelNumber >= static_cast<int>(s.sceneLevels.size())) {
        LoadScene(s.sceneNumber + 1);
        s.levelNumber = 0;
    }
    s.tutorialOff = false;
    if (!gw::StartLevel(ctx_, *archive, s.levelNumber, now)) {
        return false;
    }
    levelLoaded_ = true;
    // The scene background is rebuilt for this level before the board background is redrawn and
    // the game window opens.
    ctx_.hooks.Board().BuildSceneBackground();
    ctx_.hooks.Board().RedrawBoardBackground();
    ctx_.host.CloseAllWindows();
    ctx_.host.ShowModal("WGame");
    ctx_.hooks.Board().MarkScreenDirty();
    return true;
}

void ScreenFlow::BackToMap() {
    RestoreScores(ctx_);
    ctx_.hooks.Board().RedrawBoardBackground();
    ShowLevelMap();
    StartMapMusic();
}

// sceneDone holds once levelNumber has reached the list's size; with 5 levels that is levelNumber
// 5. The end of the game saves nothing and shows the total score.
void ScreenFlow::ConfirmLevelComplete() {
    GameSession& s = ctx_.session;
    const bool sceneDone = s.levelNumber >= static_cast<int>(s.sceneLevels.size());
    if (sceneDone && s.sceneNumber >= kLastScene) {
        s.gameState = GameState::Title;
        ctx_.host.SetProperty("WGameComplete_LYourScoreCount", "Caption", std::to_string(s.totalScore));
        ctx_.host.CloseAllWindows();
        ctx_.host.ShowModal("WGameComplete");
        return;
    }
    if (sceneDone) {
        LoadScene(s.sceneNumber + 1);
        s.levelNumber = 0;
    }
    // Taken after any next scene is loaded and before the map is shown, so the next level starts
    // from these scores.
    SnapshotScores(s);
    SavePlayerState();
    ShowLevelMap();
    StartMapMusic();
}

void ScreenFlow::PauseUnderWindow(uint32_t now) {
    PauseGameTime(ctx_.session, now);
    // A second pause before Resume would keep Paused itself as the saved state.
    savedState_ = ctx_.session.gameState;
    ctx_.session.gameState = GameState::Paused;
    ctx_.hooks.Board().MarkScreenDirty();
}

// Unlike PauseUnderWindow, the gameplay clock is not paused here.
void ScreenFlow::OpenHelp() {
    savedState_ = ctx_.session.gameState;
    ctx_.session.gameState = GameState::Paused;
    ctx_.hooks.Board().MarkScreenDirty();
}

// Sets Playing directly rather than restoring savedState_, and only when the game window is on top
// again.
void ScreenFlow::CloseWindowOverLevel() {
    if (ctx_.host.TopWindow() == "WGame") {
        ctx_.session.gameState = GameState::Playing;
        ctx_.hooks.Board().MarkScreenDirty();
    }
}

void ScreenFlow::Resume() {
    if (ctx_.session.gameState == GameState::Paused) {
        ctx_.session.gameState = savedState_;
    }
    // The redraw happens even when the state was not Paused.
    ctx_.hooks.Board().RedrawBoardBackground();
    ctx_.hooks.Board().MarkScreenDirty();
}

void ScreenFlow::ExitToTitle() {
    ctx_.session.gameState = GameState::Title;
    ctx_.hooks.Board().MarkScreenDirty();
}

void ScreenFlow::ConfirmHint(bool tutorialDone) {
    ctx_.session.gameState = GameState::Playing;
    if (tutorialDone) {
        ctx_.session.tutorialStep = 100;
    }
    ctx_.hooks.Board().RedrawBoardBackground();
    ctx_.hooks.Board().MarkScreenDirty();
}

void ScreenFlow::ConfirmGlazes(uint32_t now) {
    GameSession& s = ctx_.session;
    s.gameState = GameState::Playing;
    // With now = 5000 the queue moves at 5100 and no new piece arrives before 6000.
    s.timers.nextNewPiece = now + 100;
    s.timers.generationBlockedUntil = now + 1000;
    ctx_.hooks.Board().RedrawBoardBackground();
}

void ScreenFlow::GeneratePiece(uint32_t now) {
    if (ctx_.session.developerTools && ctx_.session.gameState == GameState::Playing) {
        GenerateFishNow(ctx_, now);
    }
}

void ScreenFlow::ChangeTitleSpeed(int delta) {
    int& speed = ctx_.session.titleAnimationSpeed;
    // Clamped from below only: speed 15 with delta -10 gives 10, and with delta -20 also 10.
    speed = std::max(kSlowestTitleSpeed, speed + delta);
}

void ScreenFlow::WinLevelNow(uint32_t now) {
    if (ctx_.session.gameState == GameState::Playing) {
        WinLevel(ctx_, now);
    }
}

void ScreenFlow::DropLowestLayer() {
    if (ctx_.session.gameState != GameState::Playing) {
        return;
    }
    // Layers are scanned from index 0, and only the first active, incomplete one is completed per
    // call.
    for (int li = 0; li < static_cast<int>(ctx_.session.layers.size()); ++li) {
        if (ctx_.LayerAt(li).active && !ctx_.LayerAt(li).complete) {
            CompleteLayer(ctx_, li);
            return;
        }
    }
}

// Each test looks at the window on top at that moment, so one press can close a player
// question and the window under it.
bool ScreenFlow::Escape(uint32_t now) {
    bool acted = false;
    for (const char* question : {"WNewPlayer", "WPlayerExist", "WDelete"}) {
        if (ctx_.host.TopWindow() == question) {
            ctx_.host.CloseTopWindow();
            acted = true;
        }
    }
    // Read again after the questions are closed, so one press that closes a question over the game
    // window also pauses the game.
    const std::string top = ctx_.host.TopWindow();
    if (top == "WGame") {
        PauseUnderWindow(now);
        ctx_.host.ShowModal("WGameMenu");
        return true;
    }
    if (top == "WGameMenu") {
        Resume();
        ctx_.host.CloseTopWindow();
        return true;
    }
    return acted;
}

// Unlike PlayLevel it opens no window and builds no background; callers see the outcome in
// LevelLoaded().
bool ScreenFlow::StartLevelDirect(int scene, int level, uint32_t now) {
    FileFolder* archive = archive_();
    if (archive == nullptr || !LoadScene(scene)) {
        return false;
    }
    // The scene background shows the levels before this one as finished.
    ctx_.session.levelNumber = level;
    ctx_.session.tutorialOff = true;
    levelLoaded_ = gw::StartLevel(ctx_, *archive, level, now);
    return levelLoaded_;
}

}  // namespace gw
