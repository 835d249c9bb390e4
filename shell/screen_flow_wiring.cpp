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

// Enter, Escape and the developer keys act before the windows see the key; every other key
// goes to the window on top.
void GameWindow::KeyDown(const platform::Event& event) {
    if (event.key == platform::vk::Return && (event.shift & platform::shift::Alt) != 0) {
        ChangewindowMode();
        return;
    }
    if (event.key == platform::vk::Escape) {
        try {
            if (game_ && game_->Flow().Escape(Now())) {
                MarkWholeScreenDirty();
                DrawAndPresentFrame();
            }
        } catch (const std::exception& e) {
            AppException(GameError("Exception error in TKelGameEngine.CheckPressEscape! " + std::string(e.what())).what());
        }
        return;
    }
    if (event.key == platform::vk::Return && PlayerEnter()) {
        return;
    }
    if (options_.Debug() && DebugKey(event)) {
        return;
    }
    PassToInterface(event);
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
    return false;
}

}  // namespace gw
