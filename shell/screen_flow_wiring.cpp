// The game window's side of the screen flow: the handler names the interface file's scripts
// call, and the keys that move between the screens.
#include "core/game_error.h"
#include "game/screen_flow.h"
#include "platform/key_codes.h"
#include "shell/game_window.h"

namespace gw {

void GameWindow::PublishHandlers() {
    const auto flow = [this](void (ScreenFlow::*step)()) {
        return [this, step] {
            if (game_) {
                (game_->Flow().*step)();
                MarkWholeScreenDirty();
            }
        };
    };
    handlers_.Publish("WTitle_BStartGame_MouseUp", flow(&ScreenFlow::StartGame));
    handlers_.Publish("WContinue_BNewGame_MouseUp", flow(&ScreenFlow::NewGame));
    handlers_.Publish("WContinue_BPlaySaved_MouseUp", flow(&ScreenFlow::PlaySavedGame));
    handlers_.Publish("WContinue_BCancel_MouseUp", [] {});
    handlers_.Publish("WGameMode_BNormal_MouseUp", [this] { ChooseGameMode(kGameModeNormal); });
    handlers_.Publish("WGameMode_BNoLose_MouseUp", [this] { ChooseGameMode(kGameModeNoLose); });
    handlers_.Publish("WBetweenLevel_BPlayGame_MouseUp", [this] { PlayLevel(); });
    handlers_.Publish("WGameOver_BOk_MouseUp", flow(&ScreenFlow::BackToMap));
    handlers_.Publish("WAbortLevel_BOk_MouseUp", flow(&ScreenFlow::BackToMap));
    handlers_.Publish("WLevelComplete_BOk_MouseUp", flow(&ScreenFlow::ConfirmLevelComplete));
    handlers_.Publish("WGame_BMenu_MouseUp", [this] { WGame_BMenu_MouseUp(); });
    handlers_.Publish("WGame_BQuit_MouseUp", [this] { WGame_BMenu_MouseUp(); });
    handlers_.Publish("WGame_BHelp_MouseUp", flow(&ScreenFlow::OpenHelp));
    handlers_.Publish("WHelp_BClose_MouseUp", flow(&ScreenFlow::CloseWindowOverLevel));
    handlers_.Publish("WQuit_BCancel_MouseUp", flow(&ScreenFlow::CloseWindowOverLevel));
    handlers_.Publish("WGameMenu_BResume_MouseUp", [this] { ResumeFromMenu(); });
    handlers_.Publish("WExitToMainMenu_BOk_MouseUp", flow(&ScreenFlow::ExitToTitle));
    handlers_.Publish("WTitle_BDemo_MouseUp", [this] { StartDemo(); });
    handlers_.Publish("WTitle_BQuit_MouseUp", [this] { closeRequested_ = true; });
    handlers_.Publish("WGameMenu_BQuit_MouseUp", [this] { closeRequested_ = true; });
    // The display switch stops the gameplay clock itself.
    handlers_.Publish("WGame_BMize_MouseUp", [this] { ChangewindowMode(); });
    handlers_.Publish("WGame_BGenerateFish_MouseUp", [this] {
        if (game_) {
            game_->Flow().GeneratePiece(frameTick_);
        }
    });
    const auto hintOk = [this](bool tutorialDone) {
        return [this, tutorialDone] {
            if (game_) {
                game_->Flow().ConfirmHint(tutorialDone);
            }
        };
    };
    handlers_.Publish("WType_BOK_MouseUp", [this] {
        if (game_) {
            game_->Flow().ConfirmGlazes(frameTick_);
            MarkWholeScreenDirty();
        }
    });
    PublishPlayerHandlers();
    PublishLinkHandlers();
    handlers_.Publish("WHint4_BOk_MouseUp", hintOk(true));
    for (const char* hint : {"WHint6_BOk_MouseUp", "WHint7_BOk_MouseUp", "WHint10_BOk_MouseUp"}) {
        handlers_.Publish(hint, hintOk(false));
    }
    PublishLanguageHandlers();
    PublishOptionsHandlers();
    PublishLevelResumeHandlers();
}

void GameWindow::ChooseGameMode(int mode) {
    if (game_) {
        game_->Flow().ChooseGameMode(mode);
    }
}

// Loading a level takes a moment: the level map shows "WLoadLevel" over itself meanwhile, so
// pressing Play never freezes the map without a sign.
void GameWindow::PlayLevel() {
    if (!game_) {
        return;
    }
    Interface().SetProp(kLevelLoadingBar, "Position", "0");
    ShowModal("WLoadLevel");
    DrawAndPresentFrame();
    if (!game_->Flow().PlayLevel(Now())) {
        Interface().HideModal("WLoadLevel");
    }
    MarkWholeScreenDirty();
}

// Alt+Enter and Escape act first; Tab and a press of the control a window has focused go to
// the windows' keyboard play; then Enter confirms a name, the developer keys act, the level
// takes its keys (the key cursor), and the windows' keyboard play gets what is left before the
// window on top sees the key as it is.
void GameWindow::KeyDown(const platform::Event& event) {
    if (DemoPlaying()) {
        StopDemo();
        return;
    }
    if (event.key == platform::vk::Return && (event.shift & platform::shift::Alt) != 0) {
        ChangewindowMode();
        return;
    }
    if (event.key == platform::vk::Escape) {
        EscapeKey();
        return;
    }
    // Tab, and a press while a window's control has the focus, are the windows' before anything.
    const bool press = event.key == platform::vk::Return || event.key == platform::vk::Space;
    const bool windowsFirst = event.key == platform::vk::Tab || (press && windowKeys_.HasFocus(Interface()));
    if (windowsFirst && ApplyWindowKey(windowKeys_.KeyDown(Interface(), event.key, event.shift))) {
        return;
    }
    if (event.key == platform::vk::Return && PlayerEnter()) {
        return;
    }
    if (options_.Debug() && DebugKey(event)) {
        return;
    }
    if (game_ && game_->Key(event, frameTick_, TopWindowName())) {
        windowKeys_.ClearFocus();
        return;
    }
    if (ApplyWindowKey(windowKeys_.KeyDown(Interface(), event.key, event.shift))) {
        return;
    }
    PassToInterface(event);
}

// The screen flow decides first; a window it leaves alone closes through its cancel button, or
// its only button.
void GameWindow::EscapeKey() {
    try {
        if (game_ && game_->Flow().Escape(Now())) {
            MarkWholeScreenDirty();
            DrawAndPresentFrame();
            return;
        }
    } catch (const std::exception& e) {
        AppException(GameError("Exception error in TKelGameEngine.CheckPressEscape! " + std::string(e.what())).what());
        return;
    }
    ApplyWindowKey(windowKeys_.Escape(Interface()));
}

// Developer keys (DebugMode 970). Ctrl+F1 wins the level, Ctrl+F2 drops the lowest layer;
// Page Down / Page Up speed up and slow down the title's animation; F5 .. F8 show the cat's
// thoughts; F9 lists the pictures in
// memory in "CurrentSurfaces.log".
bool GameWindow::DebugKey(const platform::Event& event) {
    if (!game_) {
        return false;
    }
    const bool ctrl = (event.shift & platform::shift::Ctrl) != 0;
    if (ctrl && event.key == platform::vk::F1) {
        game_->Flow().WinLevelNow(frameTick_);
        return true;
    }
    if (ctrl && event.key == platform::vk::F1 + 1) {
        game_->Flow().DropLowestLayer();
        return true;
    }
    if (event.key == platform::vk::Next || event.key == platform::vk::Prior) {
        game_->Flow().ChangeTitleSpeed(event.key == platform::vk::Next ? 10 : -10);
        return true;
    }
    // F5 .. F8 show the cat's thoughts 2 .. 5 for a second.
    if (!ctrl && event.key >= platform::vk::F1 + 4 && event.key <= platform::vk::F1 + 7) {
        game_->ShowCatThought(event.key - platform::vk::F1 - 2, frameTick_);
        return true;
    }
    if (event.key == platform::vk::F1 + 8) {
        WriteSurfaceList();
        return true;
    }
    if (ctrl && event.key == platform::vk::F1 + 3) {
        ToggleDemoRecording();
        return true;
    }
    return false;
}

}  // namespace gw
