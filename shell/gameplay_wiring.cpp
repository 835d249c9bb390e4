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
    game_->ShowColourSymbols(options_.ColourSymbols != 0);
    if (!archive_ || archive_->IndexOf("Romb_FragsTypes.dat") < 0) {
        WriteLog("No board in the archive: levels cannot be started.");
        return;
    }
    host_->MarkResidentPictures();
    game_->LoadBoard(services_.paths.DataFile("GameParams.xml"));
    host_->MarkResidentPictures();
    ApplyHintOption();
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

bool GameWindow::StartLevelDirect(int scene, int level, bool autoplay, bool keysOnly) {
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
        game_->EnableAutoplay(keysOnly);
    }
    MarkWholeScreenDirty();
    return true;
}

void GameWindow::EnableAutoplay(bool keysOnly) {
    if (game_) {
        game_->EnableAutoplay(keysOnly);
    }
}

namespace {

// The button a player presses to go on from a window between or inside levels.
std::string GoOnButton(const std::string& window) {
    if (window == "WLevelComplete" || window.rfind("WHint", 0) == 0) {
        return window + "_BOk";
    }
    return window == "WBetweenLevel" ? "WBetweenLevel_BPlayGame" : "";
}

}  // namespace

// The autoplay player reads a window for a moment, as a person would, then goes on.
void GameWindow::PressOnForAutoplay(uint32_t now) {
    constexpr uint32_t kReadingTime = 2000;
    const std::string top = TopWindowName();
    if (!game_->AutoplayOn() || GoOnButton(top).empty()) {
        autoplayWindow_.clear();
        return;
    }
    if (top != autoplayWindow_) {
        autoplayWindow_ = top;
        autoplayWindowSince_ = now;
    } else if (now - autoplayWindowSince_ >= kReadingTime) {
        ClickControl(GoOnButton(top));
        autoplayWindow_.clear();
    }
}

void GameWindow::ApplyHintOption() {
    if (game_) {
        game_->SetHintsOff(options_.TurnOffHint != 0);
    }
}

std::string GameWindow::TopWindowName() const {
    const InterfaceObject* top = interface_ ? interface_->TopModal() : nullptr;
    return top != nullptr ? top->Name() : std::string();
}

}  // namespace gw
