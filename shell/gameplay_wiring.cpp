#include <charconv>

#include "assets/file_folder.h"
#include "core/log.h"
#include "shell/game_window.h"

namespace gw {

// The game on this window's surfaces, its services reached through the gameplay host. An
// archive without any board (the interface alone, as tools and tests make) still runs the
// title; only a level cannot start. A board with a missing part is an error.
void GameWindow::CreateGame() {
    CreateScreenEffects();
    host_ = std::make_unique<GameHostImpl>(*this);
    game_ = std::make_unique<Game>(GameServices{*host_, services_.random, *surfaces_, redraw_,
                                                [this] { return archive_.get(); }, effects_.get()});
    if (!archive_ || archive_->IndexOf("Romb_FragsTypes.dat") < 0) {
        WriteLog("No board in the archive: levels cannot be started.");
        return;
    }
    host_->MarkResidentPictures();
    game_->LoadBoard(services_.paths.DataFile("GameParams.xml"));
    host_->MarkResidentPictures();
    if (options_.Debug()) {
        game_->EnableDeveloperTools(DeveloperScene());
    }
}

// Developer mode: the first plain command-line argument names a scene whose file every scene
// load then reads. Only a number whose scene file the archive holds is taken.
int GameWindow::DeveloperScene() const {
    if (services_.arguments.empty() || services_.arguments.front().empty()) {
        return 0;
    }
    const std::string& word = services_.arguments.front();
    int scene = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), scene);
    if (error != std::errc() || end != word.data() + word.size() || scene <= 0 ||
        archive_->IndexOf("Scene" + std::to_string(scene) + ".xml") < 0) {
        WriteLog("No scene \"" + word + "\" in the archive: the scenes stay as they are.");
        return 0;
    }
    return scene;
}

bool GameWindow::StartLevelDirect(int scene, int level, bool autoplay) {
    if (!game_ || !game_->HasBoard()) {
        return false;
    }
    CloseAllWindows();
    ShowModal("WGame");
    if (!game_->StartLevel(scene, level, frameTick_)) {
        WriteLog("Level " + std::to_string(scene) + ":" + std::to_string(level) + " cannot be started.");
        return false;
    }
    if (autoplay) {
        game_->EnableAutoplay();
    }
    MarkWholeScreenDirty();
    return true;
}

std::string GameWindow::TopWindowName() const {
    const InterfaceObject* top = interface_ ? interface_->TopModal() : nullptr;
    return top != nullptr ? top->Name() : std::string();
}

}  // namespace gw
