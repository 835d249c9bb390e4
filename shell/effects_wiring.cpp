#include <optional>
#include <string>

#include "assets/file_folder.h"
#include "core/game_error.h"
#include "shell/game_window.h"

namespace gw {

namespace {

// The prototypes the game itself keeps running, by screen.
const std::string kDropSection = "efDropSection.xml";
const std::string kBomb = "efBomb.xml";
const std::string kMap = "efMap.xml";
const std::string kMapCat = "efMapCat.xml";

}  // namespace

// The screen effects read their files from the open archive; the prototypes load and the
// cursor effect is made.
void GameWindow::CreateScreenEffects() {
    effectFiles_ = std::make_unique<EffectFiles>(effectsRandom_, [this](const std::string& name) {
        if (!archive_ || archive_->IndexOf(name) < 0) {
            return std::optional<std::string>();
        }
        return std::optional<std::string>(std::string(FindFileInFolder(*archive_, name).Text()));
    });
    effects_ = std::make_unique<ScreenEffects>(*surfaces_, &Fonts(), *effectFiles_);
    for (const std::string& file : effects_->Prototypes().Load(*effectFiles_, frameTick_)) {
        missing_.Note("effect", file);
    }
    try {
        effects_->ChangeCursorType(1, frameTick_, {});
    } catch (const GameError&) {
        missing_.Note("effect", "efMouseCursor.xml");
    }
}

// The level screen draws the cursor effect; the screens made only of windows keep the system's
// cursor, since they repaint only what their windows change.
void GameWindow::ChooseCursor() {
    const GameState state = game_ ? game_->State() : GameState::Title;
    const bool own = effects_ && effects_->Cursor().Effect() != nullptr && game_ && game_->LevelStarted() &&
                     state != GameState::Title && state != GameState::LevelMap;
    if (own != ownCursor_) {
        ownCursor_ = own;
        services_.window.ShowSystemCursor(!own);
    }
}

void GameWindow::AdvanceScreenEffects(uint32_t now) {
    if (!effects_) {
        return;
    }
    effects_->Tick(now);
    ChooseCursor();
    const GameState state = game_ ? game_->State() : GameState::Title;
    const EffectPrototypes& prototypes = effects_->Prototypes();
    if (state == GameState::Playing || state == GameState::Paused || state == GameState::LayerFall) {
        prototypes.Update(kDropSection, now);
        prototypes.Update(kBomb, now);
    } else if (state == GameState::LevelMap) {
        prototypes.Update(kMap, now);
        prototypes.Update(kMapCat, now);
    }
}

}  // namespace gw
