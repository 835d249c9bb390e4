// The game window's side of saved levels: the level in play is saved when the player quits,
// and the next start offers it over the title ("WResumeLevel").
#include "core/game_error.h"
#include "core/log.h"
#include "game/level_save_file.h"
#include "game/player_windows.h"
#include "game/players.h"
#include "game/screen_flow.h"
#include "shell/game_window.h"

namespace gw {

void GameWindow::PublishLevelResumeHandlers() {
    handlers_.Publish("WResumeLevel_BContinue_MouseUp", [this] { ContinueSavedLevel(); });
    handlers_.Publish("WResumeLevel_BDiscard_MouseUp", [this] { DiscardSavedLevel(); });
}

std::string GameWindow::CurrentPlayerName() {
    return game_ && game_->Players() != nullptr ? game_->Players()->Roster().CurrentName() : std::string();
}

void GameWindow::OfferSavedLevel() {
    const std::string player = CurrentPlayerName();
    if (player.empty() || !game_->HasBoard()) {
        return;
    }
    offeredLevel_ = LevelSaveFile(services_.paths.UserDir()).Load(player);
    if (offeredLevel_) {
        ShowModal("WResumeLevel");
    }
}

// Only a quit saves: a run that simply stops (a frame limit) leaves the saves as they were.
// The level is read at the tick of the last frame played, as continuing puts it back at the
// tick of the frame before the next one plays.
void GameWindow::SaveLevelOnQuit() {
    const std::string player = CurrentPlayerName();
    if (!closeRequested_ || player.empty()) {
        return;
    }
    if (const std::optional<LevelSave> level = game_->LevelToSave(frameTick_)) {
        try {
            LevelSaveFile(services_.paths.UserDir()).Save(player, *level);
            WriteLog("Level saved for " + player);
        } catch (const GameError& e) {
            WriteLog(std::string("The level cannot be saved: ") + e.what());
        }
    }
}

void GameWindow::ContinueSavedLevel() {
    if (!offeredLevel_ || !game_) {
        return;
    }
    const LevelSave level = *std::exchange(offeredLevel_, std::nullopt);
    const LevelSaveFile file(services_.paths.UserDir());
    try {
        game_->Flow().ContinueLevel(level, frameTick_);
        file.Remove(CurrentPlayerName());
    } catch (const LevelSaveError& e) {
        file.SetAside(CurrentPlayerName(), e.what());
    }
    MarkWholeScreenDirty();
}

void GameWindow::DiscardSavedLevel() {
    offeredLevel_.reset();
    LevelSaveFile(services_.paths.UserDir()).Remove(CurrentPlayerName());
}

}  // namespace gw
