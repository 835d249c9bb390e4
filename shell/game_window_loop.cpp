#include "core/game_error.h"
#include "core/log.h"
#include "shell/game_window.h"

namespace gw {

// One pass of the main loop: tick, compose, present, statistics. There is no frame cap; the
// display's vsync paces the loop where the screen has one.
void GameWindow::AppIdle(uint32_t now) {
    if (stopRequested_) {
        closeRequested_ = true;
        return;
    }
    frameTick_ = now;
    if (!services_.display.IsOpen()) {
        return;
    }
    PlayGameDemo(now);
    PlayAutoplayMoves(now);
    TickTimer(frameTick_);
    if (!surfaces_) {
        return;
    }
    DrawFrame();
    PresentFrame();
    redraw_.Clear();
    TakeFrameSample(now);
}

void GameWindow::TickTimer(uint32_t now) {
    try {
        AdvanceScreenEffects(now);
        AdvanceMusicTimer(now);
        AdvanceInterfaceTimers(now);
        if (game_) {
            game_->Tick(now);
        }
    } catch (const std::exception& e) {
        stopRequested_ = true;
        AppException(GameError("Exception error in TKelGameEngine.TickTimer! " + std::string(e.what())).what());
    }
}

// The autoplay player's events go through HandleEvent like a person's.
void GameWindow::PlayAutoplayMoves(uint32_t now) {
    if (!game_) {
        return;
    }
    PressOnForAutoplay(now);
    autoplayEvents_.clear();
    game_->AutoplayEvents(now, autoplayEvents_);
    for (const platform::Event& e : autoplayEvents_) {
        HandleEvent(e);
    }
}

// Composes the frame into "MemorySurface": the current screen draws its pictures and, at the
// right moment, the interface's windows.
void GameWindow::DrawFrame() {
    if (game_) {
        game_->Draw(frameTick_, [this] { DrawInterface(); });
    } else {
        DrawInterface();
        redraw_.CopyRects(*surfaces_, "MemoryBufer", "MemorySurface");
    }
    stats_.CountFrame();
}

void GameWindow::PresentFrame() {
    const GameState state = game_ ? game_->State() : GameState::Title;
    const bool withExtra = state == GameState::Playing || state == GameState::Paused;
    try {
        redraw_.PresentFrame(*surfaces_, services_.display, !options_.FullScreen(), withExtra);
    } catch (const std::exception& e) {
        stopRequested_ = true;
        const std::string mode = options_.FullScreen() ? "on." : "off.";
        AppException(GameError("Exception error in KelGameEngine.AppIdle! Fullscreen mode " + mode).what());
    }
}

void GameWindow::TakeFrameSample(uint32_t now) {
    if (!stats_.Sample(now)) {
        return;
    }
    if (options_.Debug()) {
        services_.window.SetCaption("FPS:" + FormatGeneral(stats_.Fps) + " " + std::to_string(mouseX_) + " " +
                                    std::to_string(mouseY_));
    }
}

// Composes and presents a whole frame at once, outside the main loop's pass.
void GameWindow::DrawAndPresentFrame() {
    if (!surfaces_ || !services_.display.IsOpen()) {
        return;
    }
    DrawFrame();
    PresentFrame();
}

}  // namespace gw
