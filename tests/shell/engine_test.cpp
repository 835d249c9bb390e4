/*
 * Drives GameWindow directly on headless back ends through EngineTest: the test moves the manual
 * clock by hand, feeds events and calls AppIdle through Pass. It then checks start-up, focus loss
 * and regain, pausing, window mode, display depth, the debug caption, frame errors, disk space,
 * missing data and quit. The effects of a regained focus are checked only after
 * DeliverPostedMessages, because the engine acts on a posted message. PausedLevelTest builds on
 * StartLevelInPlay to reach a level in play with deadlines pending, so that a pause's shift of
 * those deadlines can be measured.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"
#include "game/piece_queue.h"
#include "platform/key_codes.h"

namespace gw {
namespace {

using platform::Event;
using platform::EventType;

// Only the type is set; every other field keeps the value Event's default construction gives it.
Event Of(EventType type) {
    Event e;
    e.type = type;
    return e;
}

TEST_F(EngineTest, StartUpReachesTheTitleWithTheWorkSurfaces) {
    Start();
    ASSERT_NE(engine_.TheGame(), nullptr);
    EXPECT_EQ(engine_.TheGame()->State(), GameState::Title);
    EXPECT_FALSE(engine_.Loading());
    EXPECT_FALSE(engine_.Failed());
    // No time has passed since start-up, so the start tick equals the ManualClock's initial 5000.
    EXPECT_EQ(engine_.GameStartTick(), 5000);
    ASSERT_NE(engine_.Surfaces(), nullptr);
    for (const char* name : {"MemorySurface", "MemoryBufer", "MemoryBuferAdd", "Background"}) {
        const SurfaceRecord* s = engine_.Surfaces()->FindSurface(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->Width, 800);
        EXPECT_EQ(s->Height, 600);
    }
    // Start-up installs the archive into the user's temp folder, and no .part file may be left
    // beside it.
    EXPECT_TRUE(std::filesystem::exists(folders_.UserFile("temp/game.zxc")));
    EXPECT_FALSE(std::filesystem::exists(folders_.UserFile("temp/game.zxc.part")));
    Pass();
    // The first frame shows the whole screen; a fresh user folder also opens the first-name
    // window, whose own rectangle lies inside it.
    const std::vector<platform::Rect>& rects = display_.LastRects();
    EXPECT_NE(std::find(rects.begin(), rects.end(), platform::Rect{0, 0, 800, 600}), rects.end());
    for (const platform::Rect& r : rects) {
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 800 && r.bottom <= 600);
    }
    // One Pass is exactly one frame.
    EXPECT_EQ(engine_.Stats().TotalFrames, 1);
}

// A level of the first scene in play, with a piece thrown into the drop section so that the
// section's reopening is pending.
class PausedLevelTest : public EngineTest {
protected:
    const Game& StartPlaying() {
        const Game& game = StartLevelInPlay();
        TakeAnOrdinaryPiece(game);
        Click(735, 547);  // the drop section
        EXPECT_TRUE(game.Session().dropSection.closed);
        return game;
    }
    void TakeAnOrdinaryPiece(const Game& game) {
        const GameSession& s = game.Session();
        // Queue slots hold indexes into pieces, and a negative entry is skipped as an empty slot.
        for (size_t slot = 0; slot < s.queue.size(); ++slot) {
            const int piece = s.queue[slot];
            if (piece >= 0 && s.pieces[static_cast<size_t>(piece)].kind == kKindOrdinary) {
                const SlotPosition pos = QueueSlotPosition(static_cast<int>(slot));
                Click(pos.x + 23, pos.y + 25);
                break;
            }
        }
        // After the click a piece must be in hand. This runs even when no ordinary piece was found
        // and nothing was clicked.
        EXPECT_GE(s.hand, 0);
    }
    void Click(int x, int y) {
        for (const EventType type : {EventType::MouseMove, EventType::MouseDown, EventType::MouseUp}) {
            Event e = Of(type);
            e.x = x;
            e.y = y;
            engine_.HandleEvent(e);
        }
        Pass();
    }
};

TEST_F(PausedLevelTest, FocusLostForTenSecondsShiftsEveryDeadlineByTenSeconds) {
    const Game& game = StartPlaying();
    const int64_t nextPiece = game.Session().timers.nextNewPiece;
    const int64_t reopen = game.Session().dropSection.reopenTime;
    // Both deadlines must still lie ahead, or their shift by the pause could not be seen.
    ASSERT_GT(nextPiece, clock_.Now());
    ASSERT_GT(reopen, clock_.Now());

    engine_.HandleEvent(Of(EventType::FocusLost));
    EXPECT_EQ(game.State(), GameState::Paused);
    EXPECT_TRUE(game.ClockPaused());
    clock_.Advance(10000);
    engine_.HandleEvent(Of(EventType::FocusGained));
    engine_.DeliverPostedMessages();
    // Pass(0) lets the engine act without moving the clock, so the deadlines below can be compared
    // exactly.
    Pass(0);
    EXPECT_EQ(game.State(), GameState::Paused);  // the game menu waits for the player
    Event escape = Of(EventType::KeyDown);
    escape.key = platform::vk::Escape;
    engine_.HandleEvent(escape);  // the menu's Resume
    Pass(0);

    EXPECT_EQ(game.State(), GameState::Playing);
    EXPECT_FALSE(game.ClockPaused());
    // The clock moved 10000 ms while paused, so each deadline moves by the same 10000 ms.
    EXPECT_EQ(game.Session().timers.nextNewPiece, nextPiece + 10000);
    EXPECT_EQ(game.Session().dropSection.reopenTime, reopen + 10000);
}

TEST_F(PausedLevelTest, TheMenuPausesThePlayAndItsResumeGoesOnWhereItStopped) {
    const Game& game = StartPlaying();
    const int64_t nextPiece = game.Session().timers.nextNewPiece;
    engine_.WGame_BMenu_MouseUp();
    // The hash is taken once paused. 100 passes of 100 ms are 10 s of clock time, and the hash
    // must not change at all.
    const uint64_t before = game.Hash();
    EXPECT_EQ(game.State(), GameState::Paused);
    EXPECT_EQ(game.SavedState(), GameState::Playing);
    for (int i = 0; i < 100; ++i) {
        Pass(100);  // ten seconds under the menu: nothing arrives, nothing reopens
    }
    EXPECT_EQ(game.Hash(), before);
    engine_.ResumeFromMenu();
    Pass(0);
    EXPECT_EQ(game.State(), GameState::Playing);
    EXPECT_EQ(game.Session().timers.nextNewPiece, nextPiece + 10000);
}

TEST_F(EngineTest, FocusLossOutsidePlayOnlyPausesAndRegainLostAgainRestoresNothing) {
    Start();
    engine_.HandleEvent(Of(EventType::FocusLost));
    EXPECT_EQ(engine_.TheGame()->State(), GameState::Title);
    EXPECT_TRUE(engine_.TheGame()->ClockPaused());
    EXPECT_FALSE(engine_.IdleInstalled());
    EXPECT_TRUE(window_.SystemCursorVisible());
    engine_.HandleEvent(Of(EventType::FocusGained));
    // Focus is lost again before the posted message is delivered, so delivering it must not
    // reinstall the idle handler.
    engine_.HandleEvent(Of(EventType::FocusLost));  // gone again before the message arrives
    engine_.DeliverPostedMessages();
    EXPECT_FALSE(engine_.IdleInstalled());
}

TEST_F(EngineTest, RegainedFocusRedrawsTheWholeScreenOnceTheMessageArrives) {
    Start();
    Pass();
    engine_.HandleEvent(Of(EventType::FocusLost));
    engine_.HandleEvent(Of(EventType::FocusGained));
    EXPECT_FALSE(engine_.IdleInstalled());  // waits for the posted message
    const int presents = display_.PresentCount();
    engine_.DeliverPostedMessages();
    EXPECT_TRUE(engine_.IdleInstalled());
    // Delivery presents exactly one frame.
    EXPECT_EQ(display_.PresentCount(), presents + 1);
    // The whole screen is repainted (a window on top may add its own area besides).
    const std::vector<platform::Rect>& rects = display_.LastRects();
    EXPECT_NE(std::find(rects.begin(), rects.end(), platform::Rect{0, 0, 800, 600}), rects.end());
}

TEST_F(EngineTest, ChangingTheWindowModeTwiceReturnsToTheWindow) {
    Start();
    engine_.ChangewindowMode();
    EXPECT_EQ(engine_.Options().FullScreenMode, 1);
    EXPECT_TRUE(display_.FullScreen());
    EXPECT_TRUE(window_.Style().fullScreen);
    // Each toggle is written to options.cfg at once, as reading the file back shows.
    EXPECT_EQ(GameOptions::Load(folders_.UserFile("options.cfg")).FullScreenMode, 1);
    EXPECT_TRUE(engine_.Surfaces()->FindSurface("MemorySurface")->HasPixels());
    engine_.ChangewindowMode();
    EXPECT_EQ(engine_.Options().FullScreenMode, 0);
    EXPECT_FALSE(display_.FullScreen());
    EXPECT_FALSE(window_.Style().fullScreen);
    EXPECT_EQ(window_.Style().clientWidth, 800);
    EXPECT_EQ(GameOptions::Load(folders_.UserFile("options.cfg")).FullScreenMode, 0);
    EXPECT_TRUE(engine_.Surfaces()->FindSurface("Background")->HasPixels());
    EXPECT_FALSE(engine_.CloseRequested());
    // The mode change leaves the game clock paused.
    EXPECT_TRUE(engine_.TheGame()->ClockPaused());
}

TEST_F(EngineTest, DisplayFallsBackTo16Bits) {
    display_.RefuseDepth(32);
    Start();
    EXPECT_EQ(display_.Format(), platform::PixelFormat::RGB565);
    // With 32 bits refused the display settles on RGB565, and the surfaces follow it at 16 bits.
    EXPECT_EQ(engine_.Surfaces()->Format().bitCount, 16);
    EXPECT_FALSE(engine_.CloseRequested());
}

TEST_F(EngineTest, NoDisplayAtAnyDepthEndsTheRun) {
    display_.RefuseDepth(32);
    display_.RefuseDepth(16);
    // With both depths refused the run fails, and the log's last line reports the full-screen
    // setting read from options.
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
        // 70 passes of 16 ms are 1120 ms, past one second, so the caption changes exactly once. It
        // shows the frame rate and the last mouse position, 12 34.
        Pass(16);  // 70 frames over 1120 ms: one sample
    }
    EXPECT_EQ(window_.CaptionChanges(), before + 1);
    EXPECT_EQ(window_.Caption(), "FPS:63 12 34");
}

TEST_F(EngineTest, WithoutDebugModeTheCaptionNeverChanges) {
    // 971 is not the debug value, so the caption stays the window's plain title.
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
    display_.FailNextPresent();
    // The failed present is reported on the first pass without closing; the close only comes on
    // the next pass.
    Pass();
    EXPECT_FALSE(engine_.CloseRequested());
    ASSERT_FALSE(window_.Errors().empty());
    EXPECT_EQ(window_.Errors().back(), "Exception error in KelGameEngine.AppIdle! Fullscreen mode off.");
    Pass();
    EXPECT_TRUE(engine_.CloseRequested());
    EXPECT_TRUE(engine_.Failed());
}

TEST_F(EngineTest, LowDiskSpaceSwitchesOffTheAnimationCacheForTheRunOnly) {
    // 499 << 20 bytes is 499 MB, the figure logged below. The cache is off for this run as -1,
    // while 0 is saved to the options file.
    info_.freeDiskBytes = uint64_t{499} << 20;
    Start();
    EXPECT_EQ(engine_.Options().AnimationImages, -1);
    engine_.FormDestroy();
    EXPECT_EQ(GameOptions::Load(folders_.UserFile("options.cfg")).AnimationImages, 0);
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "{0:0:0} Free Space on drive 499 Mb."), log.end());
}

TEST_F(EngineTest, MissingGameDataIsReportedAndNothingIsInstalled) {
    // A second engine over the empty data folder; nothing may be copied into the user's temp
    // folder.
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
    // A Quit event closes the window without marking the run failed.
    engine_.HandleEvent(Of(EventType::Quit));
    EXPECT_TRUE(engine_.CloseRequested());
    EXPECT_FALSE(engine_.Failed());
}

}  // namespace
}  // namespace gw
