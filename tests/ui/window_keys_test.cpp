// Every window of the game's own "GullWake.li" works from the keyboard alone: Tab reaches each
// control a player can use, Enter presses the focused control or the window's default button,
// and Escape closes a window only through one of its buttons.
#include <set>

#include "interface_screen_fixture.h"
#include "platform/key_codes.h"
#include "ui/slider.h"
#include "ui/window_keys.h"

namespace gw {
namespace {

namespace vk = platform::vk;
using Kind = WindowKeyResult::Kind;

class WindowKeysTest : public InterfaceScreenTest {
protected:
    void Open(const std::string& window) {
        ui_.HideModalList();
        ui_.ShowModal(window);
    }
    WindowKeyResult Key(int key, int shift = 0) { return keys_.KeyDown(ui_, key, shift); }
    static bool IsButton(const InterfaceObject& c) {
        return dynamic_cast<const Label*>(&c) != nullptr && !c.OnMouseUp.empty();
    }

    WindowKeys keys_;
};

TEST_F(WindowKeysTest, TabReachesEveryUsableControlOnceAndEnterPressesIt) {
    for (Form* window : TopWindows()) {
        Open(window->Name());
        keys_.ClearFocus();
        const std::vector<InterfaceObject*> usable = WindowKeys::Usable(*window);
        std::vector<std::string> visited;
        for (std::size_t k = 0; k < usable.size(); ++k) {
            const WindowKeyResult r = Key(vk::Tab);
            ASSERT_EQ(r.kind, Kind::Point) << window->Name();
            visited.push_back(r.control);
            const auto* control = dynamic_cast<const InterfaceObject*>(ui_.FindObject(r.control));
            ASSERT_NE(control, nullptr);
            if (IsButton(*control)) {
                const WindowKeyResult enter = Key(vk::Return);
                EXPECT_EQ(enter.kind, Kind::Click) << r.control;
                EXPECT_EQ(enter.control, r.control);
            }
        }
        EXPECT_EQ(std::set<std::string>(visited.begin(), visited.end()).size(), usable.size()) << window->Name();
        if (!usable.empty()) {
            EXPECT_EQ(Key(vk::Tab).control, visited.front()) << window->Name() << ": Tab wraps round";
            EXPECT_EQ(Key(vk::Tab, platform::shift::Shift).control, visited.back()) << window->Name();
        }
        // Every button of the window is among them.
        ForEachControl(*window, [&](InterfaceObject& control, const Form&) {
            if (IsButton(control) && control.Visible()) {
                EXPECT_NE(std::find(visited.begin(), visited.end(), control.Name()), visited.end())
                    << control.Name() << " cannot be reached by Tab";
            }
        });
    }
}

TEST_F(WindowKeysTest, EnterWithoutFocusPressesTheDefaultButton) {
    const struct {
        const char* window;
        const char* pressed;
    } cases[] = {
        {"WQuit", "WQuit_BOk"},
        {"WOptions", "WOptions_BOk"},
        {"WGameMenu", "WGameMenu_BResume"},
        {"WBetweenLevel", "WBetweenLevel_BPlayGame"},
        {"WTitle", "WTitle_BStartGame"},
        {"WChangePlayer", "WChangePlayer_BDone"},
        {"WHint4", "WHint4_BOk"},
    };
    for (const auto& c : cases) {
        Open(c.window);
        keys_.ClearFocus();
        const WindowKeyResult r = Key(vk::Return);
        EXPECT_EQ(r.kind, Kind::Click) << c.window;
        EXPECT_EQ(r.control, c.pressed) << c.window;
    }
}

// The screen flow handles Escape over the level and in the game menu; everywhere else Escape
// presses the window's cancel or close button, or the only button of a window that has one.
TEST_F(WindowKeysTest, EscapeClosesOnlyThroughAButtonAndNeverSkipsAnOnlyOk) {
    // The offer of a saved level keeps it when Escape is pressed: neither of its buttons is a way out.
    const std::set<std::string> noEscape = {"WTitle", "WBetweenLevel", "WGameMode", "WGame", "WGameMenu", "WResumeLevel"};
    for (Form* window : TopWindows()) {
        Open(window->Name());
        std::vector<InterfaceObject*> buttons;
        for (InterfaceObject* c : WindowKeys::Usable(*window)) {
            if (IsButton(*c)) {
                buttons.push_back(c);
            }
        }
        const WindowKeyResult r = keys_.Escape(ui_);
        if (buttons.size() == 1) {
            EXPECT_EQ(r.kind, Kind::Click) << window->Name();
            EXPECT_EQ(r.control, buttons.front()->Name()) << window->Name();
        } else if (buttons.empty() || noEscape.contains(window->Name())) {
            EXPECT_EQ(r.kind, Kind::None) << window->Name();
        } else {
            ASSERT_EQ(r.kind, Kind::Click) << window->Name() << " has no way out by Escape";
            EXPECT_TRUE(r.control.ends_with("_BCancel") || r.control.ends_with("_BClose")) << r.control;
        }
    }
}

TEST_F(WindowKeysTest, ArrowsMoveTheFocusAndTheFocusedSlider) {
    Open("WOptions");
    keys_.ClearFocus();
    Slider* slider = nullptr;
    for (int k = 0; k < 12 && slider == nullptr; ++k) {
        slider = dynamic_cast<Slider*>(ui_.FindObject(Key(vk::Down).control));
    }
    ASSERT_NE(slider, nullptr) << "the arrows never reached a slider";
    slider->SetPosition(slider->Min());
    const int before = slider->Position();
    EXPECT_EQ(Key(vk::Right).kind, Kind::Handled);
    EXPECT_GT(slider->Position(), before);
    EXPECT_EQ(Key(vk::Left).kind, Kind::Handled);
    EXPECT_EQ(slider->Position(), before);
    EXPECT_TRUE(keys_.HasFocus(ui_));
    // Another window on top starts without a focus.
    Open("WQuit");
    EXPECT_FALSE(keys_.HasFocus(ui_));
    EXPECT_EQ(Key(vk::F1).kind, Kind::None);
}

}  // namespace
}  // namespace gw
