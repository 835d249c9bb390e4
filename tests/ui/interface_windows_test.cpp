// Every window of the game's own "GullWake.li", loaded into the interface engine with the real
// fonts and pictures of the generated archive and drawn: each must lie on the screen, its
// controls inside it, and every caption must fit its box. With GW_WINDOWS_PNG set to a folder,
// each window is saved there as <name>.png for a look.
#include "ui/hint.h"
#include "interface_screen_fixture.h"

namespace gw {
namespace {

using InterfaceWindowsTest = InterfaceScreenTest;

TEST_F(InterfaceWindowsTest, EveryWindowLiesOnTheScreenWithItsControlsInside) {
    const std::vector<Form*> windows = TopWindows();
    ASSERT_GT(windows.size(), 30u);
    for (Form* window : windows) {
        Draw(window->Name());
        EXPECT_TRUE(window->AbsLeft >= 0 && window->AbsTop >= 0 && window->AbsLeft + window->Width() <= 800 &&
                    window->AbsTop + window->Height() <= 600)
            << window->Name() << " leaves the screen";
        ForEachControl(*window, [&](InterfaceObject& control, const Form& parent) {
            EXPECT_TRUE(control.AbsLeft >= parent.AbsLeft && control.AbsTop >= parent.AbsTop &&
                        control.AbsLeft + control.Width() <= parent.AbsLeft + parent.Width() &&
                        control.AbsTop + control.Height() <= parent.AbsTop + parent.Height())
                << control.Name() << " sticks out of " << parent.Name();
        });
    }
}

TEST_F(InterfaceWindowsTest, EveryCaptionFitsItsBox) {
    for (Form* window : TopWindows()) {
        ForEachControl(*window, [&](InterfaceObject& control, const Form&) {
            if (const auto* label = dynamic_cast<const Label*>(&control)) {
                EXPECT_EQ(CaptionProblem(*label), "") << label->Name() << ": \"" << label->Caption() << "\"";
            }
        });
    }
}

// The game fills these at run time; the longest values they take must fit too.
TEST_F(InterfaceWindowsTest, NumbersAndNamesTheGameWritesFit) {
    const struct {
        const char* object;
        const char* caption;
    } cases[] = {
        {"WGame_LScoreCount", "1234567"},
        {"WGame_LLevelCount", "12 - 10"},
        {"WBetweenLevel_LLevel", "Level 12 - 10"},
        {"WGameComplete_LYourScoreCount", "1234567"},
        {"WChangePlayer_LScoreCount", "1234567"},
        {"WTitle_LWelcome", "Ahoy, Marianne-Louise Gull"},
    };
    for (const auto& c : cases) {
        ui_.SetProp(c.object, "Caption", c.caption);
        const auto* label = dynamic_cast<const Label*>(ui_.FindObject(c.object));
        ASSERT_NE(label, nullptr) << c.object;
        EXPECT_EQ(label->Lines().size(), 1u) << c.object << " wraps \"" << c.caption << "\"";
        EXPECT_EQ(CaptionProblem(*label), "") << c.object;
    }
}

TEST_F(InterfaceWindowsTest, TheHintsFitTheirBubbles) {
    for (const std::string prefix : {"WGame_Hint", "WGame_HWarning"}) {
        for (int k = 1; k <= (prefix == "WGame_Hint" ? 10 : 4); ++k) {
            auto* hint = dynamic_cast<Hint*>(ui_.FindObject(prefix + std::to_string(k)));
            ASSERT_NE(hint, nullptr) << prefix << k;
            EXPECT_LE(hint->LayoutHeight() + hint->TextShiftTop(), 124) << hint->Name() << ": " << hint->Caption();
            EXPECT_LE(hint->LayoutWidth() + hint->TextShiftLeft(), 172) << hint->Name();
        }
    }
    ui_.SetProp("WGame_Hint2", "Visible", "true");
    ui_.SetProp("WGame_Hint2", "Left", "213");
    ui_.SetProp("WGame_Hint2", "Top", "85");
    Draw("WGame");
}

// Every shipped language laid over the interface: its texts must fit the boxes the English
// ones were drawn for. The windows with the longest texts are saved as <code>_<window>.png.
TEST_F(InterfaceWindowsTest, EveryLanguageFitsTheBoxes) {
    for (const char* file : {"deu_2.lng", "fra_3.lng", "rus_4.lng", "esp_5.lng", "enu_1.lng"}) {
        SCOPED_TRACE(file);
        ui_.RestoreProperties();
        ui_.LoadOverlay((std::filesystem::path(GW_TEST_DATA_DIR) / "lng" / file).string());
        for (Form* window : TopWindows()) {
            ForEachControl(*window, [&](InterfaceObject& control, const Form&) {
                if (const auto* label = dynamic_cast<const Label*>(&control)) {
                    EXPECT_EQ(CaptionProblem(*label), "") << label->Name();
                }
            });
        }
        for (int k = 1; k <= 10; ++k) {
            const auto* hint = dynamic_cast<Hint*>(ui_.FindObject("WGame_Hint" + std::to_string(k)));
            ASSERT_NE(hint, nullptr);
            EXPECT_LE(hint->LayoutHeight() + hint->TextShiftTop(), 124) << hint->Name();
        }
        const std::string prefix = std::string(file).substr(0, 3) + "_";
        for (const char* window : {"WOptions", "WHelp", "WLevelComplete", "WTitle", "WGameMenu", "WLanguage"}) {
            Draw(window, prefix);
        }
    }
    EXPECT_EQ(ui_.GetProp("WTitle_BStartGame", "Caption"), "Play");
}

}  // namespace
}  // namespace gw
