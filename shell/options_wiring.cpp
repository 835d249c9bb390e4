// The options window: OK keeps what the window shows, Cancel (also run at start-up to fill
// the window) puts back what the options file holds; the sliders act at once.
#include <optional>
#include <string>

#include "core/text_helpers.h"
#include "shell/game_window.h"

namespace gw {

void GameWindow::PublishOptionsHandlers() {
    handlers_.Publish("WOptions_BOk_MouseUp", [this] { WOptions_BOk_MouseUp(); });
    handlers_.Publish("WOptions_BCancel_MouseUp", [this] { WOptions_BCancel_MouseUp(); });
    handlers_.Publish("WOptions_SMusicVolume_Change", [this] { WOptions_SMusicVolume_Change(); });
    handlers_.Publish("WOptions_SSoundVolume_Change", [this] { WOptions_SSoundVolume_Change(); });
}

// A missing Position property or text that does not parse as a number gives 0.
int GameWindow::SliderPosition(const std::string& slider) {
    const std::optional<std::string> text = Interface().GetProp(slider, "Position");
    const std::optional<int> position = text ? ParseInt(*text) : std::nullopt;
    return position.value_or(0);
}

// Runs after the script has closed the window.
void GameWindow::WOptions_BOk_MouseUp() {
    if (languages_) {
        languages_->Confirm();
    }
    // Only the exact text "True" counts as checked; any other text, or a missing property, stores
    // 0.
    options_.TurnOffHint = Interface().GetProp("WOptions_CBTurnOffHints", "Checked").value_or("") == "True" ? 1 : 0;
    options_.ColourSymbols = Interface().GetProp("WOptions_CBColourSymbols", "Checked").value_or("") == "True" ? 1 : 0;
    ApplyColourSymbols();
    // The volumes come from the sound layer, because the slider handlers already applied them
    // while the window was open.
    options_.MusicVolume = SoundLayer().MusicVolume();
    options_.SoundVolume = SoundLayer().SoundVolume();
    SaveOptions();
    ApplyHintOption();
    const bool fullScreenBox = Interface().GetProp("WOptions_CBFullScreen", "Checked").value_or("") == "True";
    const bool colourBox = Interface().GetProp("WOptions_CB32bitColor", "Checked").value_or("") == "True";
    const int depth = colourBox ? 32 : 16;
    // The colour box only matters in full screen. For example, full screen at 16 bits with the box
    // checked gives depth 32, so depthChanged is true; in a window the box is ignored.
    const bool depthChanged = options_.FullScreen() && depth != options_.BitsPerPixel;
    if (depthChanged) {
        options_.BitsPerPixel = depth;  // saved when the display opens again below
    }
    // At most one display change runs. A window/full-screen switch takes precedence, and the depth
    // is reopened only when the mode stays.
    if (fullScreenBox != options_.FullScreen()) {
        ChangewindowMode();
    } else if (depthChanged) {
        ReopenDisplay();
    }
}

void GameWindow::WOptions_BCancel_MouseUp() {
    // Game labels are refreshed only when Revert reports that it changed something.
    if (languages_ && languages_->Revert()) {
        RefreshGameLabels();
    }
    // options_ is reloaded from the options file before every control below is set from it.
    LoadOptions();
    UpdateOptionsWindowForDisplay();
    SetInterfaceProperty("WOptions_CBTurnOffHints", "Checked", options_.TurnOffHint != 0 ? "true" : "false");
    ApplyHintOption();
    SetInterfaceProperty("WOptions_CBColourSymbols", "Checked", options_.ColourSymbols != 0 ? "true" : "false");
    // The sound layer takes the volumes first, so the sliders' change events find nothing new.
    SoundLayer().SetVolumes(options_.MusicVolume, options_.SoundVolume);
    // While loading_ is true, a slider change event passes false as the second argument to
    // SetSoundVolume. The old value is restored afterwards rather than false, so a call made
    // during loading stays in loading.
    const bool wasLoading = loading_;
    loading_ = true;
    SetInterfaceProperty("WOptions_SMusicVolume", "Position", std::to_string(options_.MusicVolume));
    SetInterfaceProperty("WOptions_SSoundVolume", "Position", std::to_string(options_.SoundVolume));
    loading_ = wasLoading;
}

void GameWindow::ApplyColourSymbols() {
    // Without a game only the option value is kept; it shows once a game exists and this runs
    // again.
    if (game_) {
        game_->ShowColourSymbols(options_.ColourSymbols != 0);
        MarkWholeScreenDirty();
    }
}

void GameWindow::WOptions_SMusicVolume_Change() {
    const int volume = SliderPosition("WOptions_SMusicVolume");
    // Setting the same value is skipped. After Cancel the layer already holds the file's volumes,
    // so these events do nothing.
    if (volume != SoundLayer().MusicVolume()) {
        SoundLayer().SetMusicVolume(volume);
    }
}

void GameWindow::WOptions_SSoundVolume_Change() {
    const int volume = SliderPosition("WOptions_SSoundVolume");
    if (volume != SoundLayer().SoundVolume()) {
        SoundLayer().SetSoundVolume(volume, !loading_);
    }
}

}  // namespace gw
