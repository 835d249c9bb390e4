#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "game/screen_flow.h"
#include "platform/key_codes.h"

namespace gw {
namespace {

using platform::Event;
using platform::EventType;

// A second game window over the same data with a user folder of its own: the one that records.
struct Recorder {
    explicit Recorder(const TempFolders& folders)
        : user((folders.Root() / "recorder").string()),
          settings(user + "/settings.ini"),
          engine(EngineServices{window, display, clock, info, clipboard, opener, settings, random,
                                GamePaths(folders.Data(), user), {}}) {}
    void Pass() {
        clock.Advance(16);
        engine.AppIdle(clock.Now());
    }

    std::string user;
    platform::HeadlessWindow window;
    platform::HeadlessDisplay display;
    platform::ManualClock clock{5000};
    platform::FixedSystemInfo info;
    platform::MemoryClipboard clipboard;
    platform::RecordingOpenExternal opener;
    SettingsFile settings;
    RandomSource random{1};
    GameWindow engine;
};

class DemoTest : public EngineTest {
protected:
    std::string UserDemo() const { return folders_.UserFile("Demo.dat"); }
    void RemoveShippedDemo() { std::filesystem::remove(folders_.Data() + "/Demo.dat"); }
    bool PassUntil(const std::function<bool()>& done, int passes) {
        for (int i = 0; i < passes && !done(); ++i) {
            Pass();
        }
        return done();
    }
    GameReport Report() const { return engine_.Report(); }
    void ExpectTitle() {
        EXPECT_FALSE(engine_.DemoPlaying());
        EXPECT_EQ(engine_.TheGame()->State(), GameState::Title);
        EXPECT_EQ(Report().TopWindow, "WTitle");
    }
};

// The demo drives the real game: the recorded run and its replay reach the same board, queue,
// scores and clock, frame by frame, although the replay draws no piece at random. (A falling
// layer draws its pace at random, so the comparison ends before the first one.)
TEST_F(DemoTest, ARecordedGameReplaysToTheSameState) {
    constexpr int kPasses = 800;
    uint64_t recorded = 0;
    {
        Recorder r(folders_);
        std::filesystem::create_directories(r.user);
        r.engine.FormCreate();
        r.engine.FormActivate();
        ASSERT_TRUE(r.engine.StartLevelDirect(1, 3, true));
        r.engine.StartDemoRecording();
        for (int i = 0; i < kPasses; ++i) {
            r.Pass();
        }
        ASSERT_GT(r.engine.TheGame()->Session().piecesPlaced, 3) << "the autoplay player has played";
        for (const Layer& layer : r.engine.TheGame()->Session().layers) {
            ASSERT_FALSE(layer.complete) << "no layer has fallen yet";
        }
        recorded = r.engine.TheGame()->Hash();
        r.Pass();  // the recording ends a frame later, so the replay is still on at the comparison
        ASSERT_TRUE(r.engine.StopDemoRecording(UserDemo()));
        r.engine.FormDestroy();
        Log::Close();
    }
    Start();
    ASSERT_TRUE(engine_.StartDemo());
    for (int i = 0; i < kPasses; ++i) {
        Pass();
    }
    ASSERT_TRUE(engine_.DemoPlaying());
    EXPECT_EQ(engine_.TheGame()->Hash(), recorded);
    Pass();
    ExpectTitle();
}

// Clicks made on a window over the level are replayed at their places: the game menu the
// recording opened and closed opens and closes again.
TEST_F(DemoTest, ARecordingMadeWithAWindowOpenReplaysItsClicks) {
    WriteOptions("[Options]\nDebugMode=970\n");
    Start();
    ASSERT_TRUE(engine_.StartLevelDirect(1, 2, false));
    ASSERT_TRUE(PassUntil([&] { return engine_.TheGame()->State() == GameState::Playing; }, 1000));
    engine_.StartDemoRecording();
    Pass();
    ASSERT_TRUE(engine_.ClickControl("WGame_BMenu"));
    ASSERT_TRUE(PassUntil([&] { return Report().TopWindow == "WGameMenu"; }, 10));
    for (int i = 0; i < 30; ++i) {
        Pass();
    }
    ASSERT_TRUE(engine_.ClickControl("WGameMenu_BResume"));
    ASSERT_TRUE(PassUntil([&] { return Report().TopWindow == "WGame"; }, 10));
    for (int i = 0; i < 30; ++i) {
        Pass();
    }
    ASSERT_TRUE(engine_.StopDemoRecording(UserDemo()));
    engine_.TheGame()->Flow().ExitToTitle();
    engine_.ShowModal("WTitle");

    ASSERT_TRUE(engine_.StartDemo());
    EXPECT_EQ(engine_.TheGame()->Level(), 2);
    EXPECT_TRUE(PassUntil([&] { return Report().TopWindow == "WGameMenu"; }, 200));
    EXPECT_EQ(engine_.TheGame()->State(), GameState::Paused);
    EXPECT_TRUE(PassUntil([&] { return Report().TopWindow == "WGame"; }, 200));
    EXPECT_EQ(engine_.TheGame()->State(), GameState::Playing);
    EXPECT_TRUE(PassUntil([&] { return !engine_.DemoPlaying(); }, 200));
    ExpectTitle();
}

TEST_F(DemoTest, AKeyAClickOrTheFocusLossEndsTheDemo) {
    Start();
    for (const EventType type : {EventType::KeyDown, EventType::MouseDown, EventType::FocusLost}) {
        engine_.HandleEvent(Event{EventType::FocusGained});
        engine_.DeliverPostedMessages();
        ASSERT_TRUE(engine_.StartDemo());
        Pass();
        EXPECT_TRUE(engine_.DemoPlaying());
        EXPECT_EQ(Report().TopWindow, "WGame");
        Event e;
        e.type = type;
        e.key = platform::vk::Escape;
        e.x = 400;
        e.y = 300;
        engine_.HandleEvent(e);
        ExpectTitle();
        EXPECT_EQ(Report().Windows, std::vector<std::string>{"WTitle"}) << "no game menu over the title";
    }
}

// Nothing to play leaves the title as it is; a broken recording of the player's own gives way
// to the shipped demo.
TEST_F(DemoTest, AMissingOrUnplayableDemoLeavesTheTitle) {
    Start();
    ASSERT_TRUE(std::filesystem::exists(folders_.Data() + "/Demo.dat")) << "the data build ships a demo";
    std::ofstream(UserDemo(), std::ios::binary) << "not a demo";
    EXPECT_TRUE(engine_.StartDemo());
    engine_.HandleEvent(Event{EventType::KeyDown});
    RemoveShippedDemo();
    for (const char* text : {"", "x\r\n", "-3\r\n", "99\r\n<MouseMove x=\"1\" y=\"1\" time=\"0\" />\r\n"}) {
        std::ofstream(UserDemo(), std::ios::binary) << text;
        EXPECT_FALSE(engine_.StartDemo()) << text;
        ExpectTitle();
    }
    std::filesystem::remove(UserDemo());
    EXPECT_FALSE(engine_.StartDemo());
    ExpectTitle();
    EXPECT_FALSE(engine_.Failed());
}

// Unknown lines, bad numbers, times going backwards and piece types the board does not have
// are skipped or read as 0; the demo plays to its end.
TEST_F(DemoTest, AMalformedDemoPlaysWhatItCanToTheEnd) {
    RemoveShippedDemo();
    std::ofstream(UserDemo(), std::ios::binary)
        << "1\r\n<MouseMove x=\"abc\" y=\"99999999999\" time=\"10\" />\r\n<Whatever time=\"5\"/>\r\n"
           "<NewFishkaInSteck time=\"20\" fishtype=\"100000\" bonus=\"true\"/>\r\n"
           "<NewFishkaInSteck time=\"20\" fishtype=\"-4\" bonus=\"false\"/>\r\n"
           "<MouseRUp x=\"1\" y=\"1\" time=\"30\" />\r\n<MouseLDown x=\"-5\" y=\"9000\" time=\"2\" />\r\n"
           "<MouseMove x=\"400\" y=\"300\" time=\"600\" />";
    Start();
    ASSERT_TRUE(engine_.StartDemo());
    EXPECT_TRUE(PassUntil([&] { return !engine_.DemoPlaying(); }, 600));
    EXPECT_TRUE(engine_.TheGame()->Session().pieces.empty());
    ExpectTitle();
    EXPECT_FALSE(engine_.Failed());
}

// The shipped demo from the title's button, as the player starts it: the level plays, and the
// title is back after the demo's end.
TEST_F(DemoTest, TheShippedDemoPlaysFromTheTitleButtonToItsEnd) {
    Start();
    // The first start asks for the player's name before the title takes clicks.
    for (const char c : std::string("Anna")) {
        Event key{EventType::KeyPress};
        key.character = c;
        engine_.HandleEvent(key);
    }
    Event enter{EventType::KeyDown};
    enter.key = platform::vk::Return;
    engine_.HandleEvent(enter);
    Pass();
    ASSERT_EQ(Report().TopWindow, "WTitle");
    ASSERT_TRUE(engine_.ClickControl("WTitle_BDemo"));
    Pass();
    ASSERT_TRUE(engine_.DemoPlaying());
    EXPECT_EQ(engine_.TheGame()->Scene(), 1);
    EXPECT_TRUE(PassUntil([&] { return engine_.TheGame()->State() == GameState::LayerFall; }, 10000))
        << "a layer falls during the demo";
    EXPECT_TRUE(PassUntil([&] { return engine_.TheGame()->State() == GameState::LevelWon; }, 10000));
    EXPECT_GT(engine_.TheGame()->Session().piecesPlaced, 10);
    EXPECT_TRUE(PassUntil([&] { return !engine_.DemoPlaying(); }, 1000));
    ExpectTitle();
    EXPECT_EQ(engine_.TheGame()->Score(), 0) << "the demo's score is not the player's";
}

}  // namespace
}  // namespace gw
