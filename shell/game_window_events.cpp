#include "core/log.h"
#include "shell/game_window.h"
#include "shell/gameplay_driver.h"

namespace gw {

void GameWindow::HandleEvent(const platform::Event& event) {
    switch (event.type) {
        case platform::EventType::Quit:
            FormClose();
            closeRequested_ = true;
            break;
        case platform::EventType::FocusLost:
            AppDeactivate();
            break;
        case platform::EventType::FocusGained:
            AppActivate();
            break;
        case platform::EventType::Exposed:
            MarkWholeScreenDirty();
            break;
        case platform::EventType::MouseDown:
            FormMouseDown(event);
            break;
        case platform::EventType::MouseUp:
            FormMouseUp(event);
            break;
        case platform::EventType::MouseMove:
            FormMouseMove(event);
            break;
        case platform::EventType::MouseWheel:
            FormMouseWheel(event);
            break;
        case platform::EventType::KeyDown:
            FormKeyDown(event);
            break;
        case platform::EventType::KeyPress:
            FormKeyPress(event);
            break;
        case platform::EventType::KeyUp:
            break;
    }
}

// In the background the loop stops, sound pauses and the gameplay clock stands still; during
// play the game menu opens, so the player comes back to a paused level.
void GameWindow::AppDeactivate() {
    active_ = false;
    if (!appHandlersInstalled_) {
        return;
    }
    idleInstalled_ = false;
    if (DemoPlaying) {
        StopDemo();
    }
    if (GameState == game_state::Playing) {
        WGame_BMenu_MouseUp();
        ShowModal("WGameMenu");
    } else {
        PauseGameTime(Now());
    }
    PauseSoundOutput();
    services_.window.ShowSystemCursor(true);
}

// The restore itself waits for the posted message, after the activation has settled.
void GameWindow::AppActivate() {
    active_ = true;
    if (!appHandlersInstalled_) {
        return;
    }
    restorePosted_ = true;
    services_.window.ShowSystemCursor(!OwnCursor);
}

void GameWindow::DeliverPostedMessages() {
    if (!restorePosted_) {
        return;
    }
    restorePosted_ = false;
    if (active_) {
        RestoreAfterActivation();
    }
}

void GameWindow::RestoreAfterActivation() {
    idleInstalled_ = true;
    MarkWholeScreenDirty();
    DrawAndPresentFrame();
    ResumeSoundOutput();
}

void GameWindow::FormMouseMove(const platform::Event& event) {
    MouseX = event.x;
    MouseY = event.y;
    if (!Gameplay || Gameplay->MouseMove(event, FrameTick, TopWindowName())) {
        PassToInterface(event);
    }
}

// Stops a playing demo (demo module).
void GameWindow::StopDemo() { DemoPlaying = false; }
// Mouse and keys go to the interface engine first, then to the gameplay input.
void GameWindow::FormMouseDown(const platform::Event& event) {
    if (!Gameplay || Gameplay->MouseDown(event, FrameTick, TopWindowName())) {
        PassToInterface(event);
    }
}
void GameWindow::FormMouseUp(const platform::Event& event) {
    if (!Gameplay || Gameplay->MouseUp(event)) {
        PassToInterface(event);
    }
}
void GameWindow::FormMouseWheel(const platform::Event& event) {
    if (!Gameplay || Gameplay->MouseWheel(event)) {
        PassToInterface(event);
    }
}
void GameWindow::FormKeyDown(const platform::Event& event) { PassToInterface(event); }
void GameWindow::FormKeyPress(const platform::Event& event) { PassToInterface(event); }

}  // namespace gw
