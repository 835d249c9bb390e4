#include "shell/game_window.h"

#include <utility>

#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"
#include "game/player_windows.h"
#include "game/screen_flow.h"
#include "gfx/picture_loader.h"
#include "shell/window_memory.h"

namespace gw {

GameWindow::GameWindow(EngineServices services) : services_(std::move(services)) {}

GameWindow::~GameWindow() = default;

void GameWindow::LoadOptions() {
    options_ = GameOptions::Load(services_.paths.FindProgramFile("options.cfg"));
}

void GameWindow::SaveOptions() {
    // Keys the game does not write (DebugMode, window position ...) stay as the user set them.
    options_.Save(services_.paths.FindProgramFile("options.cfg"), OptionsPath());
}

void GameWindow::ApplyWindowStyle() {
    platform::WindowStyle style;
    style.fullScreen = options_.FullScreen();
    style.left = options_.WindowModeX;
    style.top = options_.WindowModeY;
    style.clientWidth = kScreenWidth;
    style.clientHeight = kScreenHeight;
    WindowMemory(services_.settings).ApplyTo(style);
    services_.window.ApplyStyle(style);
    services_.window.ShowSystemCursor(!ownCursor_);
}

void GameWindow::PauseGameTime() {
    if (game_) {
        game_->PauseClock(Now());
    }
}

void GameWindow::WGame_BMenu_MouseUp() {
    if (game_) {
        game_->Flow().PauseUnderWindow(Now());
    }
    MarkWholeScreenDirty();
    DrawAndPresentFrame();
}

void GameWindow::ResumeFromMenu() {
    if (game_) {
        game_->Flow().Resume();
    }
    MarkWholeScreenDirty();
    DrawAndPresentFrame();
}

// The display is opened again in the other mode; every surface is rebuilt and the screen
// redrawn as it was. The game image stays 800 x 600 in both modes (full screen scales it to
// the desktop), so the display is always asked for that size.
void GameWindow::ChangewindowMode() {
    options_.FullScreenMode = (options_.FullScreenMode + 1) % 2;
    ReopenDisplay();
}

// Also the way to a new colour depth in the same mode.
void GameWindow::ReopenDisplay() {
    try {
        PauseGameTime();
        SaveOptions();
        ReleaseDisplayAndSurfaces();
        ApplyWindowStyle();
        if (!InitDisplayWithFallback()) {
            Terminate();
            return;
        }
        InitSurfaceEngine();
        ReloadPicturesAfterModeChange();
        MarkWholeScreenDirty();
        if (game_) {
            game_->RebuildBackgrounds();
        }
        DrawAndPresentFrame();
        UpdateOptionsWindowForDisplay();
    } catch (const std::exception& e) {
        AppException(GameError("Exception error in TKelGameEngine.ChangewindowMode! " + std::string(e.what())).what());
    }
}

void GameWindow::MarkWholeScreenDirty() {
    redraw_.AddRedrawRect(kWholeScreen);
    redraw_.AddSecondRect(kWholeScreen);
}

// The surfaces keep their names and sizes; their pixels are dropped and rebuilt in the new
// display's pixel format when the surface engine is set up again.
void GameWindow::ReleaseDisplayAndSurfaces() { services_.display.Release(); }

// The font sheet comes first so that the loading window can show its text.
void GameWindow::ReloadPicturesAfterModeChange() {
    if (archive_) {
        PictureLoader(*surfaces_).ReloadAll(*archive_, {"KelUnicode.png"});
        return;
    }
    for (const auto& record : surfaces_->Surfaces()) {
        if (!record->HasPixels() && record->FileName.empty()) {
            surfaces_->RestoreBlankSurface(*record);
        }
    }
}

void GameWindow::UpdateOptionsWindowForDisplay() {
    if (options_.FullScreen()) {
        SetInterfaceProperty("WOptions_CBFullScreen", "Checked", "true");
        SetInterfaceProperty("WOptions_CB32bitColor", "Visible", "true");
        SetInterfaceProperty("WOptions_CB32bitColor", "Checked", options_.BitsPerPixel == 32 ? "true" : "false");
    } else {
        SetInterfaceProperty("WOptions_CBFullScreen", "Checked", "false");
        SetInterfaceProperty("WOptions_CB32bitColor", "Visible", "false");
    }
}

// The display cannot be opened in any mode: nothing can be shown, so the run ends.
void GameWindow::Terminate() {
    failed_ = true;
    closeRequested_ = true;
}

void GameWindow::AppException(const std::string& message) {
    const bool wasIdle = idleInstalled_;
    idleInstalled_ = false;
    failed_ = true;
    services_.window.ShowError(kTitle, message);
    idleInstalled_ = wasIdle;
}

bool GameWindow::LevelWon() const {
    return game_ && (game_->State() == GameState::LevelWon || game_->State() == GameState::SceneFinish);
}

GameReport GameWindow::Report() const {
    GameReport report;
    report.Windows = OpenWindowNames();
    report.TopWindow = TopWindowName();
    report.MissingAssets = missing_.Names();
    if (sound_) {
        report.SoundsStarted = sound_->SamplesStarted();
        report.Music = sound_->CurrentMusic();
    }
    report.Frames = stats_.TotalFrames;
    report.EffectsStarted = effects_ ? effects_->Started() : 0;
    report.Language = languages_ ? languages_->Current() : kEnglishLanguage;
    if (game_) {
        report.GameState = static_cast<int32_t>(game_->State());
        report.DemoPlaying = DemoPlaying();
        report.Scene = game_->Scene();
        if (game_->Players() != nullptr) {
            report.Player = game_->Players()->Roster().CurrentName();
        }
        if (game_->LevelStarted()) {
            report.Level = game_->Level();
            report.Score = game_->Score();
            report.StateHash = game_->Hash();
            report.PiecesPlaced = game_->Session().piecesPlaced;
            report.PiecesThrown = game_->Session().piecesThrown;
            report.BonusesCaught = game_->Session().bonusesCaught;
            report.CatMind = game_->Session().catMind;
            report.TutorialStep = game_->Session().tutorialStep;
        }
    }
    return report;
}

}  // namespace gw
