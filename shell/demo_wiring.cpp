// The game window's side of the demo: the title's Demo button, one step of playback per frame,
// the keys and the focus loss that end it, and the developer's recording key.
#include "core/game_error.h"
#include "core/log.h"
#include "game/demo.h"
#include "game/demo_file.h"
#include "shell/game_window.h"

namespace gw {
namespace {

constexpr const char* kDemoFile = "Demo.dat";

}  // namespace

// The player's own recording wins over the shipped one, unless it cannot be played.
bool GameWindow::StartDemo() {
    if (!game_ || !game_->HasBoard() || DemoPlaying()) {
        return false;
    }
    std::optional<DemoScript> script = ReadDemoFile(services_.paths.UserFile(kDemoFile));
    if (!script) {
        script = ReadDemoFile(services_.paths.DataFile(kDemoFile));
    }
    if (!script) {
        WriteLog("There is no demo to show.");
        return false;
    }
    bool started = false;
    try {
        started = game_->RecordedDemo().StartPlayback(*script, frameTick_, DemoMouseHandler());
        if (!started) {
            WriteLog("The demo's level " + std::to_string(script->level) + " cannot be started.");
        }
    } catch (const std::exception& e) {
        DemoFailed(e);
    }
    MarkWholeScreenDirty();
    return started;
}

bool GameWindow::DemoPlaying() const { return game_ && game_->RecordedDemo().IsDemoPlaying(); }

// The demo's events go through the same handler as the player's.
std::function<void(const platform::Event&)> GameWindow::DemoMouseHandler() {
    return [this](const platform::Event& event) { MouseEvent(event); };
}

void GameWindow::PlayGameDemo(uint32_t now) {
    if (!DemoPlaying()) {
        return;
    }
    try {
        game_->RecordedDemo().Play(now, DemoMouseHandler());
    } catch (const std::exception& e) {
        DemoFailed(e);
    }
    MarkWholeScreenDirty();
}

// A demo that cannot go on ends; the title comes back and the game runs on.
void GameWindow::DemoFailed(const std::exception& e) {
    WriteLog(GameError("Exception error in TKelGameEngine.PlayGameDemo! " + std::string(e.what())).what());
    StopDemo();
}

void GameWindow::StopDemo() {
    if (DemoPlaying()) {
        game_->RecordedDemo().StopPlayback();
        MarkWholeScreenDirty();
    }
}

void GameWindow::StartDemoRecording() {
    if (game_) {
        game_->RecordedDemo().StartRecording(frameTick_);
        MarkWholeScreenDirty();
    }
}

bool GameWindow::StopDemoRecording(const std::string& path) {
    if (!game_ || !game_->RecordedDemo().IsRecording()) {
        return false;
    }
    try {
        return game_->RecordedDemo().StopRecording(path);
    } catch (const std::exception& e) {
        WriteLog(std::string("The demo could not be saved: ") + e.what());
        return false;
    }
}

void GameWindow::ToggleDemoRecording() {
    if (!game_) {
        return;
    }
    if (game_->RecordedDemo().IsRecording()) {
        StopDemoRecording(services_.paths.UserFile(kDemoFile));
    } else {
        StartDemoRecording();
    }
}

}  // namespace gw
