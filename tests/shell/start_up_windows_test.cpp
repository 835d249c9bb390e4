// The windows around the game proper: the installation and loading screens, the handlers the
// interface file calls, the studio link and extra logos, and the developer keys.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine_fixture.h"
#include "game/piece_queue.h"
#include "game/screen_flow.h"
#include "platform/key_codes.h"
#include "shell/extra_logos.h"
#include "shell/link_file.h"

namespace gw {
namespace {

using platform::Event;
using platform::EventType;

// Builds a key-down event with an optional shift state.
Event Key(int key, int shift = 0) {
    Event e;
    e.type = EventType::KeyDown;
    e.key = key;
    e.shift = shift;
    return e;
}

// The 32-bit pixel at (x, y) of what the display shows, as 0xRRGGBB.
uint32_t PixelAt(const platform::FrameImage& frame, int x, int y) {
    // The byte offset is the row times the pitch plus 4 bytes per pixel. Memory order is blue,
    // green, red, so p[2] is red. This only holds for 32-bit frames, which callers check first.
    const unsigned char* p = frame.bytes.data() + y * frame.pitch + x * 4;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

TEST_F(EngineTest, EveryHandlerTheInterfaceCallsIsPublished) {
    Start();
    ASSERT_NE(engine_.Archive(), nullptr);
    // Every ExecMethod in the archive's interface file names a handler; the regex collects those
    // names.
    const std::string interfaceFile(FindFileInFolder(*engine_.Archive(), "GullWake.li").Text());
    std::set<std::string> called;
    const std::regex execMethod("ExecMethod Method=\"([^\"]+)\"");
    for (std::sregex_iterator it(interfaceFile.begin(), interfaceFile.end(), execMethod), end; it != end; ++it) {
        called.insert((*it)[1]);
    }
    // More than 40 names guards against a regex that matches nothing, which would let the loop
    // below pass with no checks.
    ASSERT_GT(called.size(), 40u);
    // The list the data build checks scripts against holds the handlers no window names (the
    // extra logos' click).
    for (const std::string& line : ReadLines(GW_SOURCE_DIR "/content/interface/handlers.txt")) {
        // Blank lines and lines starting with # are not handler names.
        if (!line.empty() && line[0] != '#') {
            called.insert(line);
        }
    }
    for (const std::string& name : called) {
        EXPECT_TRUE(engine_.PublishesHandler(name)) << "not published: " << name;
    }
}

TEST_F(EngineTest, TheFirstStartShowsTheInstallationAndLaterStartsDoNot) {
    engine_.FormCreate();
    EXPECT_GT(display_.PresentCount(), 20);  // the bar moved while the archive was made
    EXPECT_GT(window_.CaptionChanges(), 20);  // "Gull Wake (n%)"
    EXPECT_EQ(window_.Caption(), "Gull Wake");
    const platform::FrameImage& frame = display_.LastFrame();
    ASSERT_EQ(frame.format, platform::PixelFormat::XRGB8888);
    // The sand colour of the finished bar: strong red, fairly strong green and weak blue.
    const uint32_t sand = PixelAt(frame, 545, 430);  // the full bar's right end
    EXPECT_GT(sand >> 16, 0xE0u);
    EXPECT_GT((sand >> 8) & 0xFF, 0xC0u);
    EXPECT_LT(sand & 0xFF, 0xA0u);
    EXPECT_NE(PixelAt(frame, 400, 300), PixelAt(frame, 20, 300));  // the emblem over the sea
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("Done:"), std::string::npos) << "the log lists every entry: " << line;
    }

    platform::HeadlessDisplay secondDisplay;
    platform::HeadlessWindow secondWindow;
    // A second engine on the same folders, with its own display and window and no arguments. The
    // archive now exists, so it presents nothing and sets the caption only once.
    EngineServices services = Services(folders_.Data());
    GameWindow second(EngineServices{secondWindow, secondDisplay, clock_, info_, clipboard_, opener_, settings_,
                                     random_, services.paths, {}});
    second.FormCreate();
    EXPECT_EQ(secondDisplay.PresentCount(), 0);
    EXPECT_EQ(secondWindow.CaptionChanges(), 1);  // the title alone
}

TEST_F(EngineTest, TheLoadingWindowFillsItsBarWhileThePicturesLoad) {
    engine_.FormCreate();
    const int beforeRun = display_.PresentCount();
    engine_.FormActivate();
    // FormActivate loads the pictures, and the loading window must be drawn several times while it
    // does.
    EXPECT_GT(display_.PresentCount() - beforeRun, 5);
    InterfaceEngine& ui = engine_.Interface();
    EXPECT_EQ(ui.GetProp("WGameLoading_PBGameLoading", "Position"), "100");
    // The level-loading label takes the same text as the game-loading label.
    EXPECT_EQ(ui.GetProp("WLoadLevel_LLoadLevelText", "Caption"), ui.GetProp("WGameLoading_LLoading", "Caption"));
}

TEST_F(EngineTest, PlayOnTheMapShowsTheLevelLoadingWindowWithItsBar) {
    Start();
    engine_.TheGame()->Flow().NewGame();
    ASSERT_TRUE(engine_.ClickControl("WGameMode_BNormal"));
    const int before = display_.PresentCount();
    ASSERT_TRUE(engine_.ClickControl("WBetweenLevel_BPlayGame"));
    EXPECT_GT(display_.PresentCount() - before, 3);  // the window, then the bar as pictures load
    EXPECT_EQ(engine_.Interface().GetProp("WLoadLevel_PBLoadLevel", "Position"), "100");
    // Once the bar is full, the game has moved on to the level intro.
    EXPECT_EQ(engine_.TheGame()->State(), GameState::LevelIntro);
}

TEST_F(EngineTest, TheStudioLinkIsOfferedOnlyWithALinkFile) {
    Start();
    // With no Hollowpine.url in the data folder, the link stays hidden.
    EXPECT_EQ(engine_.Interface().GetProp("WTitle_LHollowpineLink", "Visible"), "False");

    // An internet-shortcut file with CRLF line ends. A new engine is started after writing it, and
    // that engine shows the link.
    std::ofstream(folders_.Data() + "/Hollowpine.url") << "[InternetShortcut]\r\nURL=https://example.org/gull\r\n";
    GameWindow engine(Services(folders_.Data()));
    engine.FormCreate();
    engine.FormActivate();
    EXPECT_EQ(engine.Interface().GetProp("WTitle_LHollowpineLink", "Visible"), "True");
    engine.Interface().HideModal("WYourName");  // a fresh player is asked for a name first
    ASSERT_TRUE(engine.ClickControl("WTitle_LHollowpineLink"));
    engine.AppIdle(clock_.Now());  // the label's script runs in the frame
    // Clicking the link must hand exactly the file's address to the opener.
    EXPECT_EQ(opener_.Requests(), std::vector<std::string>{"https://example.org/gull"});
}

TEST_F(EngineTest, ExtraLogosAreNumberedByTheirTagAndOpenOnlyWebAddresses) {
    // Each child takes a slot by its place. The Banner takes slot 0 with no label. The second
    // logo's address is not a web address, and the last logo names a window that does not exist,
    // so slot 3 gets no object.
    std::ofstream(folders_.Data() + "/AddLogo.xml")
        << "<Logos>\n"
           "<Banner><URL>https://example.org/banner</URL></Banner>\n"
           "<Logo><Position x=\"20\" y=\"560\"/><Parent>WTitle</Parent><Caption>Shore Games</Caption>"
           "<Color Caption=\"16777215\" MouseOverCaption=\"65535\"/><URL>https://example.org/shore</URL></Logo>\n"
           "<Logo><Position x=\"20\" y=\"520\"/><Parent>WTitle</Parent><Caption>Run me</Caption>"
           "<URL>/bin/sh</URL></Logo>\n"
           "<Logo><Position x=\"20\" y=\"480\"/><Parent>WNoSuchWindow</Parent><Caption>Lost</Caption></Logo>\n"
           "</Logos>\n";
    Start();
    InterfaceEngine& ui = engine_.Interface();
    EXPECT_EQ(ui.FindObject("AddLogo0"), nullptr);
    EXPECT_EQ(ui.FindObject("AddLogo3"), nullptr);
    ASSERT_NE(ui.FindObject("AddLogo1"), nullptr);
    EXPECT_EQ(ui.GetProp("AddLogo1", "Caption"), "Shore Games");
    EXPECT_EQ(ui.GetProp("AddLogo1", "Left"), "20");
    ui.HideModal("WYourName");  // a fresh player is asked for a name first
    ASSERT_TRUE(engine_.ClickControl("AddLogo1"));
    Pass();
    // Clicking the /bin/sh logo must open nothing, so the opener sees only the first address.
    ASSERT_TRUE(engine_.ClickControl("AddLogo2"));
    Pass();
    EXPECT_EQ(opener_.Requests(), std::vector<std::string>{"https://example.org/shore"});
}

TEST_F(EngineTest, ALogoFileWithoutTagsIsLoggedAndTheGameRuns) {
    // A Logos element with no children is logged with the exact text below, and the game still
    // reaches the title.
    std::ofstream(folders_.Data() + "/AddLogo.xml") << "<Logos></Logos>\n";
    Start();
    EXPECT_FALSE(engine_.Failed());
    EXPECT_EQ(engine_.TheGame()->State(), GameState::Title);
    const std::vector<std::string> log = LogLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("AddLogo.xml XML file does not has tags!") != std::string::npos;
    }));
}

TEST_F(EngineTest, DeveloperKeysListThePicturesAndChangeTheTitleSpeed) {
    WriteOptions("[Options]\nDebugMode=970\n");
    Start();
    // The first key writes CurrentSurfaces.log in developer mode. Then two Next presses and one
    // Prior take the title speed from 100 to 110.
    engine_.HandleEvent(Key(platform::vk::F1 + 8));
    engine_.HandleEvent(Key(platform::vk::Next));
    engine_.HandleEvent(Key(platform::vk::Next));
    engine_.HandleEvent(Key(platform::vk::Prior));
    EXPECT_EQ(engine_.TheGame()->Session().titleAnimationSpeed, 110);
    EXPECT_TRUE(engine_.TheGame()->Session().developerTools);
    const std::vector<std::string> lines = ReadLines(folders_.UserFile("CurrentSurfaces.log"));
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0].rfind("MemorySurface ", 0), 0u);
    // The size on the first line, 1920000, equals 800 × 600 × 4, the default screen at 32 bits.
    // The last line is the total.
    EXPECT_EQ(lines[0].substr(lines[0].rfind(' ') + 1), "1920000");
    EXPECT_EQ(lines.back().rfind("Total surfaces size: ", 0), 0u);
}

TEST_F(EngineTest, WithoutDeveloperModeTheDeveloperKeysDoNothing) {
    Start();
    // The same keys without DebugMode leave the speed at 100, the tools off and no surfaces log.
    engine_.HandleEvent(Key(platform::vk::F1 + 8));
    engine_.HandleEvent(Key(platform::vk::Next));
    EXPECT_EQ(engine_.TheGame()->Session().titleAnimationSpeed, 100);
    EXPECT_FALSE(engine_.TheGame()->Session().developerTools);
    EXPECT_FALSE(std::filesystem::exists(folders_.UserFile("CurrentSurfaces.log")));
}

TEST_F(EngineTest, ANoLoseGameSurvivesAFullQueueAndKeepsItsModeIntoTheNextLevel) {
    WriteOptions("[Options]\nDebugMode=970\n");
    Start();
    Game& game = *engine_.TheGame();
    game.Flow().ChooseGameMode(kGameModeNoLose);
    ASSERT_TRUE(engine_.StartLevelDirect(2, 0, false));
    // Runs up to 600 half-second passes, stopping as soon as the piece queue is full.
    for (int i = 0; i < 600 && !IsQueueFull(game.Session()); ++i) {
        Pass(500);
    }
    ASSERT_TRUE(IsQueueFull(game.Session()));
    // One more pass with the queue full. In no-lose mode, play goes on and no WGameOver window is
    // stacked.
    Pass(500);
    EXPECT_EQ(game.State(), GameState::Playing);
    for (const InterfaceObject* window : engine_.Interface().ModalStack()) {
        EXPECT_NE(window->Name(), "WGameOver");
    }

    // Ctrl+F1 brings up the level-complete window, whose OK leads to the map. Playing on from
    // there must go to level 1 with the no-lose mode kept.
    engine_.HandleEvent(Key(platform::vk::F1, platform::shift::Ctrl));
    ASSERT_TRUE(engine_.ClickControl("WLevelComplete_BOk"));
    EXPECT_EQ(game.State(), GameState::LevelMap);
    ASSERT_TRUE(engine_.ClickControl("WBetweenLevel_BPlayGame"));
    EXPECT_EQ(game.Level(), 1);
    EXPECT_EQ(game.Session().gameMode, kGameModeNoLose);
}

// Developer mode reads the scene named on the command line wherever a scene is loaded; a word
// that names no scene of the archive changes nothing.
TEST_F(EngineTest, TheSceneArgumentOfDeveloperModeReplacesEverySceneLoad) {
    struct Case {
        const char* options;
        const char* argument;
        const char* firstLevel;
    } cases[] = {
        {"[Options]\nDebugMode=970\n", "3", "Scene3_Level"},
        {"[Options]\nDebugMode=970\n", "99", "Scene1_Level"},
        {"[Options]\nDebugMode=970\n", "3x", "Scene1_Level"},
        {"[Options]\nDebugMode=0\n", "3", "Scene1_Level"},
    };
    // Each case starts a new engine with its options file and the scene word as its only argument.
    // The first level name loaded shows which scene was read. A scene word of 99 names no scene,
    // and 3x is not a number, so both fall back to scene 1, as does developer mode being off.
    // Scene() stays 1 in every case.
    for (const Case& c : cases) {
        WriteOptions(c.options);
        platform::HeadlessDisplay display;
        platform::HeadlessWindow window;
        EngineServices services = Services(folders_.Data());
        GameWindow engine(EngineServices{window, display, clock_, info_, clipboard_, opener_, settings_, random_,
                                         services.paths, {c.argument}});
        engine.FormCreate();
        engine.FormActivate();
        engine.TheGame()->Flow().NewGame();
        const std::vector<std::string>& levels = engine.TheGame()->Session().sceneLevels;
        ASSERT_FALSE(levels.empty()) << c.argument;
        EXPECT_EQ(levels.front().rfind(c.firstLevel, 0), 0u) << c.options << c.argument << ": " << levels.front();
        EXPECT_EQ(engine.TheGame()->Scene(), 1);
    }
}

TEST(LinkFile, OnlyWebAddressesAreFollowed) {
    struct Case {
        const char* text;
        bool web;
    } cases[] = {
        {"https://example.org/a?b=c", true}, {"HTTP://example.org", true},   {"https://", false},
        {"file:///etc/passwd", false},       {"/usr/bin/xterm", false},      {"https://a b", false},
        {"javascript:alert(1)", false},      {"", false},
    };
    for (const Case& c : cases) {
        // A web address needs an http or https scheme in either case, something after it, and no
        // spaces. Other schemes, bare paths and an empty text are refused.
        EXPECT_EQ(IsWebAddress(c.text), c.web) << c.text;
    }
    // A web address is returned as it is; a link file that cannot be read gives an empty text.
    EXPECT_EQ(ResolveLink("https://example.org", "/no/such/file"), "https://example.org");
    EXPECT_EQ(ResolveLink("Missing.url", "/no/such/file"), "");
}

TEST(ExtraLogos, EveryChildTakesASlotAndOnlyPlainPictureNamesAreKept) {
    // Three children, so three slots. The first child is not a Logo. In the second logo, the
    // picture path that climbs folders is dropped, and its registry URL is kept as a settings
    // address. The third logo's x position is not a number.
    const std::vector<LogoEntry> entries = ParseLogoFile(
        "<L><Other/><Logo><Position x=\"1\" y=\"2\"/><Parent>WTitle</Parent><Picture>../../x.png</Picture>"
        "<PictureMouseOn>on.png</PictureMouseOn><URL Source=\"registry\">HKCU\\Software\\Shop.Link</URL></Logo>"
        "<Logo><Position x=\"a\" y=\"2\"/><Parent>WTitle</Parent></Logo></L>",
        "AddLogo.xml");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0].label);
    ASSERT_TRUE(entries[1].label);
    EXPECT_EQ(entries[1].label->picture, "");
    EXPECT_EQ(entries[1].label->pictureMouseOn, "on.png");
    ASSERT_TRUE(entries[1].address);
    EXPECT_TRUE(entries[1].address->fromSettings);
    EXPECT_EQ(SettingsValueOf(entries[1].address->text), (std::pair<std::string, std::string>{"Software\\Shop", "Link"}));
    EXPECT_FALSE(entries[2].label);  // a position that is not a number places nothing
    // A file whose root has no children throws.
    EXPECT_THROW(ParseLogoFile("<L/>", "AddLogo.xml"), GameError);
    // The slot is the number after the AddLogo prefix. A name with no digits, with a sign, or with
    // another prefix gives -1.
    EXPECT_EQ(LogoSlotOf("AddLogo12"), 12);
    EXPECT_EQ(LogoSlotOf("AddLogo"), -1);
    EXPECT_EQ(LogoSlotOf("AddLogo-1"), -1);
    EXPECT_EQ(LogoSlotOf("WTitle_BQuit"), -1);
}

}  // namespace
}  // namespace gw
