// The screen flow as the game's own "GullWake.li" scripts it: clicking a button opens and closes
// the right windows, in the right order around the game's handler, so that a handler that looks
// at the window on top (the help's and the quit question's, which resume play only when the
// game window is on top) sees the window it expects.
#include "interface_screen_fixture.h"

namespace gw {
namespace {

using InterfaceFlowTest = InterfaceScreenTest;

// Each case opens its windows bottom first, clicks one button, then compares the handlers that
// ran, each tagged with the window on top at that moment, and the stack left behind. A tag shows
// whether the script changed the windows before or after the handler: Options Ok runs its handler
// after WOptions has closed, and High Scores runs its handler after WHighScores has opened.
TEST_F(InterfaceFlowTest, ButtonsOpenCloseAndCallTheirHandlers) {
    using Names = std::vector<std::string>;
    // An empty calls list means the button has no handler, as with Options and Abort Level's
    // Cancel.
    const struct {
        Names open;
        const char* click;
        Names calls;  // handler@window on top when it ran
        Names after;
    } cases[] = {
        {{"WTitle"}, "WTitle_BStartGame", {"WTitle_BStartGame_MouseUp@WTitle"}, {"WTitle"}},
        {{"WTitle"}, "WTitle_BHighScores", {"WTitle_BHighScores_MouseUp@WHighScores"}, {"WTitle", "WHighScores"}},
        {{"WTitle"}, "WTitle_BOptions", {}, {"WTitle", "WOptions"}},
        {{"WTitle", "WOptions"}, "WOptions_BOk", {"WOptions_BOk_MouseUp@WTitle"}, {"WTitle"}},
        {{"WTitle", "WOptions"}, "WOptions_BCancel", {"WOptions_BCancel_MouseUp@WTitle"}, {"WTitle"}},
        {{"WTitle", "WOptions", "WLanguage"}, "WLanguage_BOk", {"WLanguage_BOk_MouseUp@WLanguage"}, {"WTitle", "WOptions"}},
        {{"WTitle", "WChangePlayer"}, "WChangePlayer_BDone", {"WChangePlayer_BDone_MouseUp@WTitle"}, {"WTitle"}},
        {{"WTitle", "WChangePlayer"}, "WChangePlayer_BRename", {"WChangePlayer_BRename_MouseUp@WRenamePlayer"},
         {"WTitle", "WChangePlayer", "WRenamePlayer"}},
        {{"WTitle", "WContinue"}, "WContinue_BCancel", {"WContinue_BCancel_MouseUp@WTitle"}, {"WTitle"}},
        {{"WBetweenLevel", "WGameMode"}, "WGameMode_BNoLose", {"WGameMode_BNoLose_MouseUp@WGameMode"}, {"WBetweenLevel"}},
        {{"WBetweenLevel"}, "WBetweenLevel_BPlayGame", {"WBetweenLevel_BPlayGame_MouseUp@WBetweenLevel"}, {"WBetweenLevel"}},
        {{"WGame"}, "WGame_BMenu", {"WGame_BMenu_MouseUp@WGame"}, {"WGame", "WGameMenu"}},
        {{"WGame"}, "WGame_BHelp", {"WGame_BHelp_MouseUp@WGame"}, {"WGame", "WHelp"}},
        {{"WGame"}, "WGame_BQuit", {"WGame_BQuit_MouseUp@WGame"}, {"WGame", "WQuit"}},
        {{"WGame", "WGameMenu"}, "WGameMenu_BResume", {"WGameMenu_BResume_MouseUp@WGame"}, {"WGame"}},
        {{"WGame", "WHelp"}, "WHelp_BClose", {"WHelp_BClose_MouseUp@WGame"}, {"WGame"}},
        {{"WGame", "WQuit"}, "WQuit_BCancel", {"WQuit_BCancel_MouseUp@WGame"}, {"WGame"}},
        {{"WGame", "WGameMenu", "WQuit"}, "WQuit_BOk", {"WGameMenu_BQuit_MouseUp@WQuit"}, {"WGame", "WGameMenu", "WQuit"}},
        {{"WGame", "WGameMenu", "WAbortLevel"}, "WAbortLevel_BCancel", {}, {"WGame", "WGameMenu"}},
        {{"WGame", "WGameMenu", "WExitToMainMenu"}, "WExitToMainMenu_BOk",
         {"WExitToMainMenu_BOk_MouseUp@WExitToMainMenu"}, {"WTitle"}},
        {{"WGame", "WHint4"}, "WHint4_BOk", {"WHint4_BOk_MouseUp@WGame"}, {"WGame"}},
        {{"WGame", "WType"}, "WType_BOK", {"WType_BOK_MouseUp@WGame"}, {"WGame"}},
        {{"WGame", "WLevelComplete"}, "WLevelComplete_BOk", {"WLevelComplete_BOk_MouseUp@WLevelComplete"},
         {"WGame", "WLevelComplete"}},
        {{"WTitle", "WNewPlayer", "WPlayerExist"}, "WPlayerExist_BOk", {}, {"WTitle", "WNewPlayer"}},
    };
    // The quit question's Ok calls the game menu's quit handler with WQuit still on top, and it
    // leaves the stack unchanged; Exit to Main Menu's Ok leaves only the title window.
    for (const auto& c : cases) {
        // Every window is closed first, so each case starts from its own stack alone.
        ui_.HideModalList();
        for (const std::string& window : c.open) ui_.ShowModal(window);
        // Calls are cleared after the windows open, so only handlers run by the click are
        // compared.
        calls_.clear();
        Click(c.click);
        // The clicked button's name marks which case failed.
        EXPECT_EQ(calls_, c.calls) << c.click;
        EXPECT_EQ(Stack(), c.after) << c.click;
    }
}

// A button click plays the click sound and then, because it opens a window, the window sound.
TEST_F(InterfaceFlowTest, ButtonsClickAndSlidersReportTheirChange) {
    ui_.ShowModal("WTitle");
    ui_.ShowModal("WOptions");
    Click("WOptions_BLanguage");
    EXPECT_EQ(sounds_, (std::vector<std::string>{"Click.ogg", "WindowOpen.ogg"}));
    // The language window is closed so that the options window is on top for the slider; calls
    // from the button are dropped.
    ui_.HideModal("WLanguage");
    calls_.clear();
    // A press on the track left of the thumb (which stands at 100) moves it down a big step.
    auto* slider = dynamic_cast<InterfaceObject*>(ui_.FindObject("WOptions_SMusicVolume"));
    ASSERT_NE(slider, nullptr);
    // The press is at the slider's vertical middle and 40 in from its left edge, on the track and
    // not on the thumb.
    const int y = slider->AbsTop + slider->Height() / 2;
    ui_.MouseDown(nullptr, mbLeft, ssLeft, slider->AbsLeft + 40, y);
    ui_.MouseUp(nullptr, mbLeft, 0, slider->AbsLeft + 40, y);
    // One big step takes the position from 100 to 90.
    EXPECT_EQ(ui_.GetProp("WOptions_SMusicVolume", "Position"), "90");
    // The change handler runs once, with the options window still on top.
    EXPECT_EQ(calls_, (std::vector<std::string>{"WOptions_SMusicVolume_Change@WOptions"}));
}

TEST_F(InterfaceFlowTest, TheHelpTurnsItsPages) {
    ui_.ShowModal("WHelp");
    const char* pages[] = {"WHelp_TPPieces", "WHelp_TPLayers", "WHelp_TPDrop", "WHelp_TPCat"};
    const char* buttons[] = {"WHelp_BPieces", "WHelp_BLayers", "WHelp_BDrop", "WHelp_BCat"};
    // The buttons are clicked from last to first, so each click has to hide a page that an earlier
    // click showed.
    for (int shown = 3; shown >= 0; --shown) {
        Click(buttons[shown]);
        // After each click, exactly the page of the clicked button is visible and the other three
        // are hidden.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(ui_.GetProp(pages[k], "Visible"), k == shown ? "True" : "False") << buttons[shown] << " " << pages[k];
        }
    }
}

}  // namespace
}  // namespace gw
