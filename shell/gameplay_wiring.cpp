#include "assets/file_folder.h"
#include "core/log.h"
#include "game/state_hash.h"
#include "shell/gameplay_driver.h"
#include "shell/game_window.h"

namespace gw {

void GameWindow::CreateGameplay() {
    if (!Surfaces || !Archive) {
        return;
    }
    // An archive without any board (the interface alone, as tools and tests make) still runs
    // the title; only a level cannot start. A board with a missing part is an error.
    if (Archive->IndexOf("Romb_FragsTypes.dat") < 0) {
        WriteLog("No board in the archive: levels cannot be started.");
        return;
    }
    Gameplay = std::make_unique<GameplayDriver>(*this, services_.random);
    Gameplay->LoadBoard(services_.paths.DataFile("GameParams.xml"));
}

bool GameWindow::StartLevelDirect(int scene, int level, bool autoplay) {
    if (!Gameplay) {
        return false;
    }
    Scene = scene;
    CloseAllWindows();
    ShowModal("WGame");
    if (!Gameplay->StartLevel(scene, level, FrameTick)) {
        WriteLog("Level " + std::to_string(scene) + ":" + std::to_string(level) + " cannot be started.");
        return false;
    }
    if (autoplay) {
        Gameplay->EnableAutoplay();
    }
    MarkWholeScreenDirty();
    return true;
}

bool GameWindow::GameplayRuns() const {
    return Gameplay && Gameplay->Started() && GameState != game_state::Title && GameState != game_state::LevelMap;
}

void GameWindow::PlayAutoplayMoves(uint32_t now) {
    if (!GameplayRuns()) {
        return;
    }
    autoplayEvents_.clear();
    Gameplay->AutoplayEvents(now, autoplayEvents_);
    for (const platform::Event& e : autoplayEvents_) {
        HandleEvent(e);
    }
}

std::string GameWindow::TopWindowName() const {
    const InterfaceObject* top = interface_ ? interface_->TopModal() : nullptr;
    return top != nullptr ? top->Name() : std::string();
}

void GameWindow::AddGameplayToReport(GameReport& report) const {
    if (Gameplay && Gameplay->Started()) {
        report.Level = Gameplay->Session().levelNumber;
        report.Score = Gameplay->Session().totalScore;
        report.StateHash = StateHash(Gameplay->Session());
    }
}

}  // namespace gw
