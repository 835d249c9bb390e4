#include "shell/game_window.h"

#include <utility>

#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"
#include "gfx/picture_loader.h"
#include "shell/gameplay_driver.h"
#include "shell/window_memory.h"

namespace gw {

GameWindow::GameWindow(EngineServices services) : services_(std::move(services)) {}

GameWindow::~GameWindow() = default;

void GameWindow::LoadOptions() {
    Options = GameOptions::Load(services_.paths.FindProgramFile("options.cfg"));
}

void GameWindow::SaveOptions() {
    // Keys the game does not write (DebugMode, window position ...) stay as the user set them.
    Options.Save(services_.paths.FindProgramFile("options.cfg"), OptionsPath());
}

void GameWindow::ApplyWindowStyle() {
    platform::WindowStyle style;
    style.fullScreen = Options.FullScreen();
    style.left = Options.WindowModeX;
    style.top = Options.WindowModeY;
    style.clientWidth = kScreenWidth;
    style.clientHeight = kScreenHeight;
    WindowMemory(services_.settings).ApplyTo(style);
    services_.window.ApplyStyle(style);
    services_.window.ShowSystemCursor(!OwnCursor);
}

void GameWindow::PauseGameTime(uint32_t now) { GameTime.Pause(now); }

void GameWindow::ResumeGameTime(uint32_t now) { GameTime.Resume(now); }

void GameWindow::WGame_BMenu_MouseUp() {
    PauseGameTime(Now());
    SavedState = GameState;
    GameState = game_state::Paused;
    MarkWholeScreenDirty();
    DrawAndPresentFrame();
}

// The display is opened again in the other mode; every surface is rebuilt and the screen
// redrawn as it was. The game image stays 800 x 600 in both modes (full screen scales it to
// the desktop), so the display is always asked for that size.
void GameWindow::ChangewindowMode() {
    try {
        PauseGameTime(Now());
        Options.FullScreenMode = (Options.FullScreenMode + 1) % 2;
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
        RedrawAfterModeChange();
        DrawAndPresentFrame();
        UpdateOptionsWindowForDisplay();
    } catch (const std::exception& e) {
        AppException(GameError("Exception error in TKelGameEngine.ChangewindowMode! " + std::string(e.what())).what());
    }
}

void GameWindow::MarkWholeScreenDirty() {
    const Rect all{0, 0, kScreenWidth, kScreenHeight};
    Redraw.AddRedrawRect(all);
    Redraw.AddSecondRect(all);
}

// The surfaces keep their names and sizes; their pixels are dropped and rebuilt in the new
// display's pixel format when the surface engine is set up again.
void GameWindow::ReleaseDisplayAndSurfaces() { services_.display.Release(); }

// The font sheet comes first so that the loading window can show its text.
void GameWindow::ReloadPicturesAfterModeChange() {
    if (Archive) {
        PictureLoader(*Surfaces).ReloadAll(*Archive, {"KelUnicode.png"});
        return;
    }
    for (const auto& record : Surfaces->Surfaces()) {
        if (!record->HasPixels() && record->FileName.empty()) {
            Surfaces->RestoreBlankSurface(*record);
        }
    }
}

// The state background and the cat are drawn by the gameplay view.
// Work buffers come back blank after a switch: the board's backgrounds are drawn again.
void GameWindow::RedrawAfterModeChange() {
    if (GameplayRuns()) {
        Gameplay->RebuildBackgrounds();
    }
}

void GameWindow::UpdateOptionsWindowForDisplay() {
    if (Options.FullScreen()) {
        SetInterfaceProperty("WOptions_CBFullScreen", "Checked", "true");
        SetInterfaceProperty("WOptions_CB32bitColor", "Visible", "true");
        SetInterfaceProperty("WOptions_CB32bitColor", "Checked", Options.BitsPerPixel == 32 ? "true" : "false");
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

GameReport GameWindow::Report() const {
    GameReport report;
    report.GameState = GameState;
    report.Scene = Scene;
    report.Windows = OpenWindowNames();
    report.Frames = Stats.TotalFrames;
    AddGameplayToReport(report);
    return report;
}

}  // namespace gw
