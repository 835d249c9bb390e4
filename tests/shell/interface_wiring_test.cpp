// The interface inside the headless game: "GullWake.li" from the archive, buttons clicked through
// the window's mouse events.
#include <algorithm>

#include "engine_fixture.h"

namespace gw {
namespace {

// Both forms are top-level windows. A mouse-up on WTitle_BMenu runs its OnMouseUp script, which
// does three things in order: it shows WMenu modally, writes "Paused" into WMenu_LTitle's caption
// and calls the host method named in ExecMethod. The click at (150, 120) falls inside the button's
// box, which spans 100 to 220 across and 100 to 140 down.
const char* const kInterface = R"(<KelInterface Version="0.9">
<o c="TKelForm"><p n="Name">WTitle</p><p n="ParentName">Screen</p><p n="Width">800</p><p n="Height">600</p></o>
<o c="TKelLabel"><p n="Name">WTitle_BMenu</p><p n="ParentName">WTitle</p><p n="Left">100</p><p n="Top">100</p>
<p n="Width">120</p><p n="Height">40</p><p n="Visible">True</p><p n="SoundMouseUp">Click.ogg</p>
<p n="OnMouseUp">ShowModal Form="WMenu";SetProp Object="WMenu_LTitle" Prop="Caption" Value="Paused";ExecMethod Method="wgame_bmenu_mouseup";</p></o>
<o c="TKelForm"><p n="Name">WMenu</p><p n="ParentName">Screen</p><p n="Width">300</p><p n="Height">200</p></o>
<o c="TKelLabel"><p n="Name">WMenu_LTitle</p><p n="ParentName">WMenu</p></o>
</KelInterface>
)";

class InterfaceWiringTest : public EngineTest {
protected:
    // The generated data as it is, but without "GullWake.li".
    void RemoveInterfaceFile() {
        // Every entry except "GullWake.li" is copied into a new archive, keeping its name, tag and
        // bytes. The inner block ends the lives of both folder objects before the rename puts the
        // copy in place of the original.
        const std::string path = folders_.Data() + "/game.zxc";
        {
            FileFolder source(path);
            source.LoadAll();
            auto copy = FileFolder::CreateEmpty(path + ".new");
            for (int k = 0; k < source.Count(); ++k) {
                if (source.Entry(k).Name != "GullWake.li") {
                    copy->AddFile(source.Entry(k).Name, source.Entry(k).Tag, source.Stream(k).Bytes());
                }
            }
            copy->Save();
        }
        std::filesystem::rename(path + ".new", path);
    }
    // Builds a single platform event and passes it through the engine's event handler, the same
    // path the window's own events take.
    void Send(platform::EventType type, int x, int y, int shift) {
        platform::Event event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.shift = shift;
        engine_.HandleEvent(event);
    }
    // Gives the modal window names in the order ModalStack yields them; the first test expects
    // that to be the order the windows were shown.
    std::vector<std::string> Stack() {
        std::vector<std::string> out;
        for (const InterfaceObject* w : engine_.Interface().ModalStack()) {
            out.push_back(w->Name());
        }
        return out;
    }
};

TEST_F(InterfaceWiringTest, ButtonClickedThroughWindowEventsRunsItsScript) {
    WriteInterfaceOnlyArchive(kInterface);
    Start();
    // The log is read once, right after Start. The lambda accepts any line that contains the text
    // anywhere in it.
    const std::vector<std::string> log = LogLines();
    auto logged = [&](const std::string& text) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("KelInterafce XML file: V0.9"));
    EXPECT_TRUE(logged("Kel Interface Loaded Ok..."));

    engine_.Interface().ShowModal("WTitle");
    // Play is set by hand, so the Paused state checked below can only come from the method the
    // button's script calls.
    engine_.TheGame()->SetState(GameState::Playing);
    // The pointer moves over the button first, then the left button goes down and comes up at the
    // same point; only the mouse-up runs the script.
    Send(platform::EventType::MouseMove, 150, 120, 0);
    Send(platform::EventType::MouseDown, 150, 120, platform::shift::Left);
    Send(platform::EventType::MouseUp, 150, 120, 0);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"WTitle", "WMenu"}));
    EXPECT_EQ(engine_.Interface().GetProp("WMenu_LTitle", "Caption"), "Paused");
    EXPECT_EQ(engine_.TheGame()->State(), GameState::Paused);
    Pass();  // a frame with windows open: the timers of the top window advance
}

TEST_F(InterfaceWiringTest, GameWithoutInterfaceFileStartsWithNoWindows) {
    // With the interface file gone, Start still completes. A click then finds no windows, and the
    // interface holds no objects at all.
    RemoveInterfaceFile();
    Start();
    EXPECT_TRUE(Stack().empty());
    Send(platform::EventType::MouseDown, 10, 10, platform::shift::Left);
    EXPECT_EQ(engine_.Interface().Count(), 0);
}

}  // namespace
}  // namespace gw
