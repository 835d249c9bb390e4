#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"

namespace gw {
namespace {

using platform::Event;
using platform::EventType;

Event Of(EventType type) {
    Event e;
    e.type = type;
    return e;
}

TEST_F(EngineTest, StartUpReachesTheTitleWithTheWorkSurfaces) {
    Start();
    EXPECT_EQ(engine_.GameState, game_state::Title);
    EXPECT_FALSE(engine_.Loading);
    EXPECT_FALSE(engine_.Failed());
    EXPECT_EQ(engine_.GameStartTick, 5000);
    ASSERT_TRUE(engine_.Surfaces);
    for (const char* name : {"MemorySurface", "MemoryBufer", "MemoryBuferAdd", "Background"}) {
        const SurfaceRecord* s = engine_.Surfaces->FindSurface(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->Width, 800);
        EXPECT_EQ(s->Height, 600);
    }
    EXPECT_TRUE(std::filesystem::exists(folders_.UserFile("temp/game.zxc")));
    EXPECT_FALSE(std::filesystem::exists(folders_.UserFile("temp/game.zxc.part")));
    Pass();
    ASSERT_FALSE(display_.LastRects().empty());  // the first frame shows the whole screen
    for (const platform::Rect& r : display_.LastRects()) {
        EXPECT_EQ(r, (platform::Rect{0, 0, 800, 600}));
    }
    EXPECT_EQ(engine_.Stats.TotalFrames, 1);
}

struct DispatchCase {
    int32_t state;
    uint32_t elementsEnterEnd;
    int32_t expectedState;
    bool pausedAfter;
};

TEST_F(EngineTest, GameStateDispatch) {
    Start();
    const uint32_t now = clock_.Now() + 16;
    const std::vector<DispatchCase> cases{
        {game_state::Playing, 0, game_state::Playing, false},           // resumes the game time
        {game_state::Paused, 0, game_state::Paused, true},              // a window is open
        {game_state::Title, 0, game_state::Title, true},
        {game_state::LevelMap, 0, game_state::LevelMap, true},
        {game_state::ElementsEnter, now, game_state::ElementsEnter, true},   // not yet past the end
        {game_state::ElementsEnter, now - 1, game_state::Playing, true},     // slid in: play starts
        {77, 0, 77, true},                                               // unknown states do nothing
    };
    for (const DispatchCase& c : cases) {
        engine_.PauseGameTime(clock_.Now());
        engine_.GameState = c.state;
        engine_.ElementsEnterEnd = c.elementsEnterEnd;
        engine_.TickTimer(now);
        EXPECT_EQ(engine_.GameState, c.expectedState) << c.state;
        EXPECT_EQ(engine_.GameTime.TimePaused(), c.pausedAfter) << c.state;
        engine_.ResumeGameTime(now);
    }
}

TEST_F(EngineTest, LevelIntroRevealsEightPixelsAFrameThenTheElementsEnter) {
    Start();
    engine_.GameState = game_state::LevelIntro;
    engine_.RevealedWidth = 0;
    engine_.BackgroundOffsetX = 20;
    engine_.RevealStartTick = clock_.Now() + 100;
    Pass();
    EXPECT_EQ(engine_.RevealedWidth, 0);  // the reveal has not started yet
    Pass(100);
    Pass();
    Pass();
    EXPECT_EQ(engine_.RevealedWidth, 24);
    Pass();
    EXPECT_EQ(engine_.RevealedWidth, 20);
    EXPECT_EQ(engine_.GameState, game_state::ElementsEnter);
    EXPECT_EQ(engine_.ElementsEnterEnd, clock_.Now() + 990);
    Pass(990);
    EXPECT_EQ(engine_.GameState, game_state::ElementsEnter);
    Pass(1);
    EXPECT_EQ(engine_.GameState, game_state::Playing);
}

TEST_F(EngineTest, PauseAndResumeMoveTheGameplayDeadlines) {
    Start();
    uint32_t nextPiece = clock_.Now() + 3000;
    engine_.GameTime.AddShifter([&](uint32_t ms) { nextPiece += ms; });
    engine_.GameState = game_state::Playing;
    engine_.PauseGameTime(clock_.Now());
    engine_.GameState = game_state::Paused;
    Pass(500);
    Pass(500);
    EXPECT_EQ(nextPiece, 5000u + 3000u);  // nothing moves while paused
    engine_.GameState = game_state::Playing;
    Pass(500);  // the Playing tick resumes the game time
    EXPECT_EQ(nextPiece, 5000u + 3000u + 1500u);
    Pass(500);
    EXPECT_EQ(nextPiece, 5000u + 3000u + 1500u);
}

TEST_F(EngineTest, FocusLossDuringPlayOpensTheMenuAndFreezesTheClock) {
    Start();
    uint32_t deadline = 10000;
    engine_.GameTime.AddShifter([&](uint32_t ms) { deadline += ms; });
    engine_.GameState = game_state::Playing;
    Pass();
    const uint32_t lostAt = clock_.Now();
    engine_.HandleEvent(Of(EventType::FocusLost));
    EXPECT_EQ(engine_.GameState, game_state::Paused);
    EXPECT_EQ(engine_.SavedState, game_state::Playing);
    EXPECT_TRUE(engine_.GameTime.TimePaused());
    EXPECT_EQ(engine_.GameTime.PauseStartTick(), lostAt);
    EXPECT_FALSE(engine_.IdleInstalled());
    EXPECT_TRUE(window_.SystemCursorVisible());

    clock_.Advance(4000);
    engine_.HandleEvent(Of(EventType::FocusGained));
    EXPECT_FALSE(engine_.IdleInstalled());  // waits for the posted message
    const int presents = display_.PresentCount();
    engine_.DeliverPostedMessages();
    EXPECT_TRUE(engine_.IdleInstalled());
    EXPECT_EQ(display_.PresentCount(), presents + 1);
    // The whole screen is repainted (the menu window adds its own area besides).
    const std::vector<platform::Rect>& rects = display_.LastRects();
    EXPECT_NE(std::find(rects.begin(), rects.end(), platform::Rect{0, 0, 800, 600}), rects.end());
    EXPECT_EQ(deadline, 10000u);  // still in the menu: the clock stands
    engine_.GameState = engine_.SavedState;  // the menu's Resume
    Pass();
    EXPECT_EQ(deadline, 10000u + 4016u);
}

TEST_F(EngineTest, FocusLossOutsidePlayOnlyPausesAndRegainLostAgainRestoresNothing) {
    Start();
    engine_.HandleEvent(Of(EventType::FocusLost));
    EXPECT_EQ(engine_.GameState, game_state::Title);
    EXPECT_TRUE(engine_.GameTime.TimePaused());
    engine_.HandleEvent(Of(EventType::FocusGained));
    engine_.HandleEvent(Of(EventType::FocusLost));  // gone again before the message arrives
    engine_.DeliverPostedMessages();
    EXPECT_FALSE(engine_.IdleInstalled());
}

TEST_F(EngineTest, ChangingTheWindowModeTwiceReturnsToTheWindow) {
    Start();
    engine_.ChangewindowMode();
    EXPECT_EQ(engine_.Options.FullScreenMode, 1);
    EXPECT_TRUE(display_.FullScreen());
    EXPECT_TRUE(window_.Style().fullScreen);
    EXPECT_EQ(GameOptions::Load(folders_.UserFile("options.cfg")).FullScreenMode, 1);
    EXPECT_TRUE(engine_.Surfaces->FindSurface("MemorySurface")->HasPixels());
    engine_.ChangewindowMode();
    EXPECT_EQ(engine_.Options.FullScreenMode, 0);
    EXPECT_FALSE(display_.FullScreen());
    EXPECT_FALSE(window_.Style().fullScreen);
    EXPECT_EQ(window_.Style().clientWidth, 800);
    EXPECT_EQ(GameOptions::Load(folders_.UserFile("options.cfg")).FullScreenMode, 0);
    EXPECT_TRUE(engine_.Surfaces->FindSurface("Background")->HasPixels());
    EXPECT_FALSE(engine_.CloseRequested());
    EXPECT_TRUE(engine_.GameTime.TimePaused());
}

TEST_F(EngineTest, DisplayFallsBackTo16Bits) {
    display_.RefuseDepth(32);
    Start();
    EXPECT_EQ(display_.Format(), platform::PixelFormat::RGB565);
    EXPECT_EQ(engine_.Surfaces->Format().bitCount, 16);
    EXPECT_FALSE(engine_.CloseRequested());
}

TEST_F(EngineTest, NoDisplayAtAnyDepthEndsTheRun) {
    display_.RefuseDepth(32);
    display_.RefuseDepth(16);
    WriteOptions("[Options]\nFullScreenMode=1\n");
    Start();
    EXPECT_TRUE(engine_.CloseRequested());
    EXPECT_TRUE(engine_.Failed());
    const std::vector<std::string> log = LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "{0:0:0} Error in init DirectX mode FullScreen=1");
}

TEST_F(EngineTest, DebugModeShowsTheFrameRateInTheCaptionOnceASecond) {
    WriteOptions("[Options]\nDebugMode=970\n");
    Start();
    const int before = window_.CaptionChanges();
    Event move = Of(EventType::MouseMove);
    move.x = 12;
    move.y = 34;
    engine_.HandleEvent(move);
    for (int i = 0; i < 70; ++i) {
        Pass(16);  // 70 frames over 1120 ms: one sample
    }
    EXPECT_EQ(window_.CaptionChanges(), before + 1);
    EXPECT_EQ(window_.Caption(), "FPS:63 12 34");
}

TEST_F(EngineTest, WithoutDebugModeTheCaptionNeverChanges) {
    WriteOptions("[Options]\nDebugMode=971\n");
    Start();
    const std::string caption = window_.Caption();
    const int before = window_.CaptionChanges();
    for (int i = 0; i < 200; ++i) {
        Pass(16);
    }
    EXPECT_EQ(window_.CaptionChanges(), before);
    EXPECT_EQ(caption, "Gull Wake");
}

TEST_F(EngineTest, ErrorInAFrameEndsTheRunAtTheNextPass) {
    Start();
    engine_.StopRequested = true;
    Pass();
    EXPECT_TRUE(engine_.CloseRequested());
}

TEST_F(EngineTest, LowDiskSpaceSwitchesOffTheAnimationCacheForTheRunOnly) {
    info_.freeDiskBytes = uint64_t{499} << 20;
    Start();
    EXPECT_EQ(engine_.Options.AnimationImages, -1);
    engine_.FormDestroy();
    EXPECT_EQ(GameOptions::Load(folders_.UserFile("options.cfg")).AnimationImages, 0);
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "{0:0:0} Free Space on drive 499 Mb."), log.end());
}

TEST_F(EngineTest, MissingGameDataIsReportedAndNothingIsInstalled) {
    GameWindow engine(Services(folders_.NoData()));
    engine.FormCreate();
    engine.FormActivate();
    ASSERT_FALSE(window_.Errors().empty());
    EXPECT_NE(window_.Errors()[0].find("game.zxc"), std::string::npos);
    EXPECT_TRUE(engine.Failed());
    EXPECT_FALSE(std::filesystem::exists(folders_.UserFile("temp/game.zxc")));
}

TEST_F(EngineTest, QuitClosesTheWindow) {
    Start();
    engine_.HandleEvent(Of(EventType::Quit));
    EXPECT_TRUE(engine_.CloseRequested());
    EXPECT_FALSE(engine_.Failed());
}

}  // namespace
}  // namespace gw
