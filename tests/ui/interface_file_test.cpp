// A small interface file, loaded as the game loads its own, driven by the window's mouse events.
#include "ui/interface_input.h"
#include "ui_fixture.h"

namespace gw::test {
namespace {

// Every TKelLabel gets a click sound on mouse up and starts visible through the defaults, so only
// the forms' visibility depends on ShowModal. The Quit script is two commands split by semicolons,
// and one quoted value itself holds a semicolon that must survive as one value. Cancel names its
// method in lower case while the test publishes it in mixed case.
const char* const kInterface = R"(<?xml version="1.0"?>
<KelInterface Version="1.0">
	<o c="TKelDefaults">
		<p n="DefLine">TKelLabel;SoundMouseUp;Click.ogg</p>
		<p n="DefLine">TKelLabel;Visible;True</p>
	</o>
	<o c="TKelForm">
		<p n="Name">WTitle</p>
		<p n="ParentName">Screen</p>
		<p n="Width">400</p>
		<p n="Height">300</p>
		<p n="HAlign">haCenter</p>
		<p n="VAlign">vaCenter</p>
		<p n="Picture">TitleBack</p>
	</o>
	<o c="TKelLabel">
		<p n="Name">WTitle_BStartGame</p>
		<p n="ParentName">WTitle</p>
		<p n="Left">20</p>
		<p n="Top">20</p>
		<p n="Width">100</p>
		<p n="Height">40</p>
		<p n="Caption">Start</p>
		<p n="OnMouseUp">ExecMethod Method="WTitle_BStartGame_MouseUp";</p>
	</o>
	<o c="TKelLabel">
		<p n="Name">WTitle_BQuit</p>
		<p n="ParentName">WTitle</p>
		<p n="Left">20</p>
		<p n="Top">100</p>
		<p n="Width">100</p>
		<p n="Height">40</p>
		<p n="Caption">Quit</p>
		<p n="OnMouseUp">ShowModal Form="WQuit";SetProp Object="WQuit_LText" Prop="Caption" Value="Leave; really?";</p>
	</o>
	<o c="TKelForm">
		<p n="Name">WQuit</p>
		<p n="ParentName">Screen</p>
		<p n="Left">300</p>
		<p n="Top">250</p>
		<p n="Width">200</p>
		<p n="Height">100</p>
	</o>
	<o c="TKelLabel">
		<p n="Name">WQuit_LText</p>
		<p n="ParentName">WQuit</p>
		<p n="Width">200</p>
		<p n="Height">20</p>
	</o>
	<o c="TKelLabel">
		<p n="Name">WQuit_BCancel</p>
		<p n="ParentName">WQuit</p>
		<p n="Top">60</p>
		<p n="Width">80</p>
		<p n="Height">30</p>
		<p n="OnMouseUp">HideModal;ExecMethod Method="wquit_bcancel_mouseup";</p>
	</o>
</KelInterface>
)";

class InterfaceFileTest : public UiTest {
protected:
    // Sends a move, a press and a release at one point, as a window would; only the press carries
    // the left-button flag, and each dispatch must report the event as handled.
    void Click(int x, int y) {
        for (platform::EventType type :
             {platform::EventType::MouseMove, platform::EventType::MouseDown, platform::EventType::MouseUp}) {
            platform::Event event;
            event.type = type;
            event.x = x;
            event.y = y;
            event.shift = type == platform::EventType::MouseDown ? platform::shift::Left : 0;
            EXPECT_TRUE(DispatchInterfaceEvent(engine, event));
        }
    }
    // Lists the modal windows bottom first, so the window on top is the last entry.
    std::vector<std::string> Stack() {
        std::vector<std::string> out;
        for (const InterfaceObject* w : engine.ModalStack()) {
            out.push_back(w->Name());
        }
        return out;
    }
};

TEST_F(InterfaceFileTest, ButtonsClickedThroughWindowEventsRunTheirScriptsInOrder) {
    std::vector<std::string> log;
    // Handlers are published before loading, so the scripts' ExecMethod calls can find them.
    host.Publish("WTitle_BStartGame_MouseUp", [&] { log.push_back("start game"); });
    host.Publish("WQuit_BCancel_MouseUp", [&] { log.push_back("cancel quit"); });
    engine.LoadFromText(kInterface);
    engine.ShowModal("WTitle");
    ASSERT_EQ(Stack(), (std::vector<std::string>{"WTitle"}));
    // The centred title window lies at (200, 150); its Start button at (220, 170).
    Click(230, 180);
    // The title window, 400 by 300 and centred on an 800 by 600 screen, starts at (200, 150), so
    // Start covers (220, 170) to (320, 210).
    EXPECT_EQ(log, (std::vector<std::string>{"start game"}));
    EXPECT_EQ(graphic.Calls("Sound"), (std::vector<std::string>{"Sound Click.ogg"}));

    // Quit sits 100 below the window top, so it covers (220, 250) to (320, 290).
    Click(230, 260);  // Quit: sound, then the quit window, then its text
    EXPECT_EQ(graphic.Calls("Sound").size(), 2u);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"WTitle", "WQuit"}));
    // The quoted value kept its inner semicolon instead of being cut into a new command.
    EXPECT_EQ(Get("WQuit_LText", "Caption"), "Leave; really?");

    Click(230, 180);  // the title window is covered: only the top window takes clicks
    EXPECT_EQ(log.size(), 1u);

    // WQuit sits at (300, 250) and Cancel is 60 lower, so Cancel covers (300, 310) to (380, 340).
    Click(310, 320);  // Cancel closes the quit window, then calls the handler
    EXPECT_EQ(Stack(), (std::vector<std::string>{"WTitle"}));
    // The lower-case method name in the script still reached the handler published in mixed case.
    EXPECT_EQ(log, (std::vector<std::string>{"start game", "cancel quit"}));
}

TEST_F(InterfaceFileTest, FrameDrawsOpenWindowsAndTheirCaptions) {
    engine.LoadFromText(kInterface);
    // InfoText takes its version from the root element's Version attribute.
    EXPECT_EQ(engine.InfoText, "KelInterafce XML file: V1.0");
    engine.ShowModal("WTitle");
    engine.Draw();
    // The form's picture is drawn at the form's absolute corner, at full alpha.
    EXPECT_EQ(graphic.Calls("Draw TitleBack"), (std::vector<std::string>{"Draw TitleBack 200,150 a255"}));
    // Captions are drawn at the labels' absolute corners: Start at 200+20, 150+20 and Quit at 220,
    // 150+100.
    EXPECT_EQ(font.drawn, (std::vector<std::string>{"220,170:Start#0", "220,250:Quit#0"}));
    EXPECT_EQ(graphic.Calls("Post"), (std::vector<std::string>{"Post WTitle"}));
    // Only the form names a picture; the labels add none to the list.
    EXPECT_EQ(engine.GetAllPictureNames(), "TitleBack");
}

TEST_F(InterfaceFileTest, KeysReachTheWindowOnTop) {
    engine.LoadFromText(kInterface);
    platform::Event key;
    key.type = platform::EventType::KeyPress;
    key.character = 'a';
    // With no window open, the key is still reported as handled.
    EXPECT_TRUE(DispatchInterfaceEvent(engine, key));  // no window open: nothing happens
    engine.ShowModal("WTitle");
    key.type = platform::EventType::KeyDown;
    key.key = platform::vk::Tab;
    EXPECT_TRUE(DispatchInterfaceEvent(engine, key));
    key.type = platform::EventType::FocusLost;
    // Losing focus is the one event here that dispatch does not report as handled.
    EXPECT_FALSE(DispatchInterfaceEvent(engine, key));
}

}  // namespace
}  // namespace gw::test
