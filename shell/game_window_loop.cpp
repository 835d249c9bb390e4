#include "core/game_error.h"
#include "core/log.h"
#include "shell/game_window.h"
#include "shell/gameplay_driver.h"

namespace gw {
namespace {

// Deadlines are tick counts that wrap at 32 bits; a signed difference orders them.
bool Reached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }

}  // namespace

// One pass of the main loop: tick, compose, present, statistics. There is no frame cap; the
// display's vsync paces the loop where the screen has one.
void GameWindow::AppIdle(uint32_t now) {
    if (StopRequested) {
        closeRequested_ = true;
        return;
    }
    FrameTick = now;
    if (!services_.display.IsOpen()) {
        return;
    }
    if (DemoPlaying) {
        AdvanceDemoPlayback(now);
    }
    PlayAutoplayMoves(now);
    TickTimer(FrameTick);
    if (!Surfaces) {
        return;
    }
    DrawFrame();
    PresentFrame();
    PrevMouseX = MouseX;
    PrevMouseY = MouseY;
    Redraw.Clear();
    TakeFrameSample(now);
    PrevFrameTick = FrameTick;
}

void GameWindow::TickTimer(uint32_t now) {
    try {
        AdvanceScreenEffects(now);
        AdvanceMusicTimer(now);
        AdvanceInterfaceTimers(now);
        DispatchGameState(now);
    } catch (const std::exception& e) {
        StopRequested = true;
        AppException(GameError("Exception error in TKelGameEngine.TickTimer! " + std::string(e.what())).what());
    }
}

void GameWindow::DispatchGameState(uint32_t now) {
    if (GameplayRuns()) {
        if (GameState == game_state::Playing) {
            ResumeGameTime(now);
        }
        Gameplay->Tick(now);
        return;
    }
    switch (GameState) {
        case game_state::Playing:
            ResumeGameTime(now);
            GameplayTick(now);
            break;
        case game_state::LevelWon:
            LevelWonTick(now);
            break;
        case game_state::Title:
            TitleTick(now);
            break;
        case game_state::LevelIntro:
            LevelIntroTick(now);
            break;
        case game_state::LayerFall:
            LayerFallTick(now);
            break;
        case game_state::SceneFinish:
            SceneFinishTick(now);
            break;
        case game_state::ElementsEnter:
            ElementsEnterTick(now);
            break;
        default:
            break;
    }
}

// The level's background is revealed 8 pixels a frame from its start time on; once it is
// whole, the play elements slide in.
void GameWindow::LevelIntroTick(uint32_t now) {
    if (RevealedWidth < BackgroundOffsetX) {
        if (Reached(now, RevealStartTick)) {
            RevealedWidth += 8;
            MarkWholeScreenDirty();
        }
        return;
    }
    DrawStateBackground();
    RevealedWidth = BackgroundOffsetX;
    GameState = game_state::ElementsEnter;
    StartPlayElementsSlideIn(now);
    ElementsEnterEnd = now + 990;
}

void GameWindow::ElementsEnterTick(uint32_t now) {
    if (static_cast<int32_t>(now - ElementsEnterEnd) <= 0) {
        return;
    }
    GameState = game_state::Playing;
    SetInterfaceProperty("WGame_BGenerateFish", "Visible", "true");
    MarkWholeScreenDirty();
    if (Scene == 1) {
        StartTutorial();
    }
}

// Demo playback (demo module).
void GameWindow::AdvanceDemoPlayback(uint32_t /*now*/) {}
// Screen effects (effects module).
void GameWindow::AdvanceScreenEffects(uint32_t /*now*/) {}
// Gameplay: the queue, bonuses and the level end (gameplay).
void GameWindow::GameplayTick(uint32_t /*now*/) {}
// The level-complete sequence (gameplay).
void GameWindow::LevelWonTick(uint32_t /*now*/) {}
// The cat on the title screen (gameplay view).
void GameWindow::TitleTick(uint32_t /*now*/) {}
// A completed layer falling (gameplay).
void GameWindow::LayerFallTick(uint32_t /*now*/) {}
// The end-of-scene sequence (gameplay).
void GameWindow::SceneFinishTick(uint32_t /*now*/) {}
// The background of the current state (gameplay view).
void GameWindow::DrawStateBackground() {}
// The queue and the drop section slide into view (screen effects).
void GameWindow::StartPlayElementsSlideIn(uint32_t /*now*/) {}
// The first scene's tutorial takes over (tutorial).
void GameWindow::StartTutorial() {}

// Composes the frame into "MemorySurface" (the state's background, the board, the windows
// and the effects, each drawn by its module) and counts it for the statistics.
void GameWindow::DrawFrame() {
    if (GameplayRuns()) {
        Gameplay->Draw(FrameTick, [this] { DrawInterface(); });
    } else {
        // The windows draw into the frame being composed; what they changed is then shown.
        DrawInterface();
        if (Surfaces) {
            Redraw.CopyRects(*Surfaces, "MemoryBufer", "MemorySurface");
        }
    }
    Stats.CountFrame();
}

void GameWindow::PresentFrame() {
    const bool withExtra = GameState == game_state::Playing || GameState == game_state::Paused;
    try {
        Redraw.PresentFrame(*Surfaces, services_.display, !Options.FullScreen(), withExtra);
    } catch (const std::exception& e) {
        StopRequested = true;
        const std::string mode = Options.FullScreen() ? "on." : "off.";
        AppException(GameError("Exception error in KelGameEngine.AppIdle! Fullscreen mode " + mode).what());
    }
}

void GameWindow::TakeFrameSample(uint32_t now) {
    if (!Stats.Sample(now)) {
        return;
    }
    if (Options.Debug()) {
        services_.window.SetCaption("FPS:" + FormatGeneral(Stats.Fps) + " " + std::to_string(MouseX) + " " +
                                    std::to_string(MouseY));
    }
}

// Composes and presents a whole frame at once, outside the main loop's pass.
void GameWindow::DrawAndPresentFrame() {
    if (!Surfaces || !services_.display.IsOpen()) {
        return;
    }
    DrawFrame();
    PresentFrame();
}

}  // namespace gw
