#include "core/log.h"
#include "shell/game_window.h"

namespace gw {

void GameWindow::HandleEvent(const platform::Event& event) {
    switch (event.type) {
        case platform::EventType::Quit:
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
        case platform::EventType::MouseUp:
        case platform::EventType::MouseMove:
        case platform::EventType::MouseWheel:
            MouseEvent(event);
            break;
        case platform::EventType::KeyDown:
            KeyDown(event);
            break;
        case platform::EventType::KeyPress:
            PassToInterface(event);
            break;
        case platform::EventType::PadDown:
        case platform::EventType::PadAxis:
            PadEvent(event);
            break;
        case platform::EventType::PadRemoved:
            PadRemoved();
            break;
        case platform::EventType::KeyUp:
        case platform::EventType::PadUp:
        case platform::EventType::PadAdded:  // a pad plays as soon as it is there
        case platform::EventType::ClickControl:  // resolved by the runner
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
    StopDemo();
    if (!OpenGameMenuOverPlay()) {
        PauseGameTime();
    }
    PauseSoundOutput();
    services_.window.ShowSystemCursor(true);
}

bool GameWindow::OpenGameMenuOverPlay() {
    if (!game_ || game_->State() != GameState::Playing) {
        return false;
    }
    WGame_BMenu_MouseUp();
    ShowModal("WGameMenu");
    return true;
}

// A controller pulled out mid-level leaves the player without hands: the level waits under the
// game menu, as it does when the window loses the focus.
void GameWindow::PadRemoved() {
    if (OpenGameMenuOverPlay()) {
        MarkWholeScreenDirty();
    }
}

void GameWindow::PadEvent(const platform::Event& event) {
    const std::string top = TopWindowName();
    const bool playing = game_ && game_->State() == GameState::Playing && (top.empty() || top == "WGame");
    if (const std::optional<platform::Event> key = padKeys_.KeyFor(event, playing)) {
        KeyDown(*key);
    }
}

// The restore itself waits for the posted message, after the activation has settled.
void GameWindow::AppActivate() {
    active_ = true;
    if (!appHandlersInstalled_) {
        return;
    }
    restorePosted_ = true;
    services_.window.ShowSystemCursor(!ownCursor_);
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

// A level paused by the focus loss waits under the game menu for the player. Without a game
// menu in the interface nothing could ever resume it, so it goes on by itself.
void GameWindow::RestoreAfterActivation() {
    idleInstalled_ = true;
    if (game_ && game_->State() == GameState::Paused && !HasWindow("WGameMenu")) {
        ResumeFromMenu();
    }
    MarkWholeScreenDirty();
    DrawAndPresentFrame();
    ResumeSoundOutput();
}

// The game sees a mouse event first, and acts on it only while the full-screen "WGame" window
// (or no window) is on top and the event lands on the board, the queue or the drop section:
// then it keeps the event, so a click that places a piece presses nothing else. "WGame"'s hint
// and warning labels never swallow such a click, since the tutorial's arrows point exactly at
// the cell to click. Any other window on top means the game leaves the event alone and the
// interface gets it, so a click on a dialog over the board never places a piece.
void GameWindow::MouseEvent(const platform::Event& event) {
    if (event.type == platform::EventType::MouseMove) {
        mouseX_ = event.x;
        mouseY_ = event.y;
    }
    if (!game_ || game_->Mouse(event, frameTick_, TopWindowName())) {
        PassToInterface(event);
    }
}

}  // namespace gw
