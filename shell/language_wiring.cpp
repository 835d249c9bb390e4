// The game window's side of the languages: the choice made at start-up, the language window's
// OK, and the in-level labels that hold numbers rather than texts.
#include <string>

#include "shell/game_window.h"

namespace gw {

// The stored choice wins; on the first start the desktop's language, when the game ships it.
void GameWindow::StartLanguages() {
    languages_ = std::make_unique<LanguageSwitch>(Interface(), services_.settings, services_.paths.DataFile("lng"));
    std::string code = languages_->ReadStored();
    if (code.empty()) {
        code = LanguageForLocale(services_.desktopLocale, languages_->ShippedLanguages());
    }
    languages_->SetCurrent(code);
    languages_->BuildList();
    languages_->Apply();
    languages_->Store();
    languages_->Confirm();
}

void GameWindow::PublishLanguageHandlers() {
    handlers_.Publish("WLanguage_BOk_MouseUp", [this] { WLanguage_BOk_MouseUp(); });
}

// Runs before the window's script closes the language window.
void GameWindow::WLanguage_BOk_MouseUp() {
    if (languages_ && languages_->ChooseChecked()) {
        RefreshGameLabels();
    }
    MarkWholeScreenDirty();
    DrawAndPresentFrame();
    MarkWholeScreenDirty();
}

void GameWindow::RefreshGameLabels() {
    if (!game_ || game_->State() != GameState::Paused) {
        return;
    }
    SetInterfaceProperty("WGame_LScoreCount", "Caption", std::to_string(game_->Score()));
    SetInterfaceProperty("WGame_LLevelCount", "Caption",
                         std::to_string(game_->Scene()) + " - " + std::to_string(game_->Level() + 1));
}

}  // namespace gw
