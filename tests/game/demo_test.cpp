/*
 * Drives Demo over the small board. StartPlayback starts the script's level through the
 * constructor's callback and sends the events due so far at once, then Play releases later ones:
 * mouse events go to a handler, while pieces and signs go straight into `s`. When the script runs
 * out, the demo restores the title and the player's scene, level, mode and score. Recording works
 * the other way: NoteMouse and NoteTime set the pointer and frame time that RecordLine and
 * RecordNewPiece stamp into lines, and StopRecording writes the file.
 */
#include <gtest/gtest.h>

#include "game/bonuses.h"
#include "game/demo.h"
#include "game/gameplay_input.h"
#include "test_board.h"

namespace gw::test {
namespace {

using Kind = DemoEvent::Kind;

// The demo over the small board: starting a level puts up one layer and goes to play; every
// mouse event the demo sends is kept.
class DemoTest : public BoardFixture, public ::testing::Test {
protected:
    // Only the first colour has weight. The title window starts open, so tests can see it replaced
    // and then restored.
    DemoTest() {
        hooks.Plug(static_cast<DemoHooks&>(demo));
        s.settings.colorWeights = {1, 0, 0};
        host.windows = {"WTitle"};
    }

    // Records every requested scene and refuses any level above 3, so the failure path can be
    // tested. Otherwise it resets the board to one two-frag layer in play with a score of 0.
    bool StartLevel(int scene, int level) {
        startedScenes.push_back(scene);
        if (level > 3) {
            return false;
        }
        s.sceneNumber = scene;
        s.levelNumber = level;
        s.totalScore = 0;
        s.layers.clear();
        AddLayer({FragAt(0, 0), FragAt(1, 0)});
        s.gameState = GameState::Playing;
        return true;
    }
    void Sent(const platform::Event& e) {
        sent.push_back(e);
        // Records whether Demo reports itself as performing while each event is handled.
        performingSeen.push_back(demo.IsPerforming());
    }
    bool Start(const DemoScript& script, int64_t now = 1000) {
        return demo.StartPlayback(script, now, mouse);
    }
    void Play(int64_t now) { demo.Play(now, mouse); }

    static DemoEvent Event(Kind kind, int64_t time, int x = 100, int y = 200) {
        DemoEvent e;
        e.kind = kind;
        e.time = time;
        e.x = x;
        e.y = y;
        return e;
    }
    static DemoEvent Piece(int type, int colour, int kind, int64_t time) {
        DemoEvent e = Event(Kind::NewPiece, time);
        e.pieceType = type;
        e.colour = colour;
        e.pieceKind = kind;
        return e;
    }

    std::vector<int> startedScenes;
    std::vector<platform::Event> sent;
    std::vector<bool> performingSeen;
    Demo demo{ctx, [this](int scene, int level, int64_t) { return StartLevel(scene, level); }};
    // The handler is passed on every StartPlayback and Play call, so a test can swap it before
    // starting.
    Demo::MouseHandler mouse = [this](const platform::Event& e) { Sent(e); };
};

TEST_F(DemoTest, MouseEventsGoToTheWindowsHandlerButARightReleaseDoesNothing) {
    // The six events at time 0 run during Start, and the last one, at 500, keeps the demo playing.
    DemoScript script{1, {Event(Kind::MouseMove, 0, 10, 20), Event(Kind::LeftDown, 0), Event(Kind::LeftUp, 0),
                          Event(Kind::RightDown, 0), Event(Kind::RightUp, 0), Event(Kind::Ignored, 0),
                          Event(Kind::MouseMove, 500)}};
    ASSERT_TRUE(Start(script));
    // Only four calls reach the handler: the right release and the Ignored event send nothing. The
    // LeftDown uses the event's default x of 100.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].type, platform::EventType::MouseMove);
    EXPECT_EQ(sent[0].x, 10);
    EXPECT_EQ(sent[0].y, 20);
    EXPECT_EQ(sent[1].type, platform::EventType::MouseDown);
    EXPECT_EQ(sent[1].button, platform::MouseButton::Left);
    EXPECT_EQ(sent[1].x, 100);
    EXPECT_EQ(sent[2].type, platform::EventType::MouseUp);
    EXPECT_EQ(sent[3].type, platform::EventType::MouseDown);
    EXPECT_EQ(sent[3].button, platform::MouseButton::Right);
    // IsPerforming is true inside each handler call and false once Start has returned.
    EXPECT_EQ(performingSeen, std::vector<bool>(4, true));
    EXPECT_FALSE(demo.IsPerforming());
    EXPECT_TRUE(demo.IsDemoPlaying());
}

// Stars, bombs and colours come back as recorded; the random source is never asked.
TEST_F(DemoTest, PiecesEnterTheQueueAsRecordedAndUnknownTypesAreLeftOut) {
    const int type = Type("3");
    RandomSource untouched{7};
    // The type equal to TypeCount lies past the last type and -1 is negative, so both are skipped
    // and only two pieces enter.
    DemoScript script{0, {Piece(type, kColourGreen, kKindOrdinary, 0), Piece(geo.TypeCount(), 0, 0, 0),
                          Piece(-1, 0, 0, 0), Piece(0, kColourYellow, kKindStar, 0), Event(Kind::MouseMove, 900)}};
    ASSERT_TRUE(Start(script));
    ASSERT_EQ(s.pieces.size(), 2u);
    EXPECT_EQ(s.pieces[0].type, type);
    EXPECT_EQ(s.pieces[0].colour, kColourGreen);
    EXPECT_EQ(s.pieces[1].kind, kKindStar);
    EXPECT_EQ(s.pieces[1].colour, kColourYellow);
    // With Start at 1000, the first piece's contactTime is expected to be 1300.
    EXPECT_EQ(s.pieces[0].contactTime, 1300);
    // Equal draws show that the fixture's random source was not advanced.
    EXPECT_EQ(random.Next(1000000), untouched.Next(1000000));
}

// A sign comes back where it was recorded; one off the level, on a taken cell or of no known
// kind is left out, and no sign is ever born at random while the demo plays.
TEST_F(DemoTest, BonusSignsComeBackAsRecordedAndBadOnesAreLeftOut) {
    const auto bonus = [](int layer, int frag, int kind) {
        DemoEvent e = Event(Kind::GiveBonus, 100);
        e.layer = layer;
        e.frag = frag;
        e.bonusKind = kind;
        return e;
    };
    const int free = FragAt(0, 0);
    const int taken = FragAt(1, 0);
    DemoScript script{0, {bonus(0, free, kBonusSun), bonus(0, free, kBonusWater), bonus(1, free, kBonusSun),
                          bonus(0, taken, kBonusSun), bonus(0, FragAt(2, 0), kBonusSun), bonus(0, free, 9),
                          Event(Kind::MouseMove, 900)}};
    ASSERT_TRUE(Start(script));
    // The cell is taken after Start but before the signs at 100 come due at 1100.
    s.layers[0].AppendOccupied(taken, 0, 0);
    Play(1100);
    // Only the first sign stays. The second repeats its frag, layer 1 does not exist, the fourth
    // lands on the taken frag, FragAt(2, 0) is not in the layer, and kind 9 is unknown.
    ASSERT_EQ(s.bonuses.size(), 1u);
    EXPECT_EQ(s.bonuses[0].frag, free);
    EXPECT_EQ(s.bonuses[0].kind, kBonusSun);
}

TEST_F(DemoTest, ALevelThatCannotStartChangesNothing) {
    s.sceneNumber = 5;
    s.levelNumber = 2;
    s.totalScore = 777;
    // StartLevel refuses level 9, yet scene 1 was still asked for, as startedScenes shows.
    EXPECT_FALSE(Start(DemoScript{9, {Event(Kind::MouseMove, 0)}}));
    EXPECT_FALSE(demo.IsDemoPlaying());
    EXPECT_EQ(s.sceneNumber, 5);
    EXPECT_EQ(s.levelNumber, 2);
    EXPECT_EQ(s.totalScore, 777);
    EXPECT_EQ(host.windows, std::vector<std::string>{"WTitle"});
    EXPECT_EQ(startedScenes, std::vector<int>{1});
}

// The demo's level is always of the first scene, in the Normal mode; afterwards the title and
// the player's own place, mode and scores are back.
TEST_F(DemoTest, TheEndBringsBackTheTitleAndThePlayersPlace) {
    s.sceneNumber = 4;
    s.levelNumber = 2;
    s.sceneLevels = {"a", "b", "c"};
    s.totalScore = 1234;
    s.gameMode = kGameModeNoLose;
    // Script level 1 becomes scene 1, level 1 in the Normal mode, with the game window on top.
    ASSERT_TRUE(Start(DemoScript{1, {Event(Kind::MouseMove, 0), Event(Kind::LeftDown, 3000)}}));
    EXPECT_EQ(s.sceneNumber, 1);
    EXPECT_EQ(s.levelNumber, 1);
    EXPECT_EQ(s.gameMode, kGameModeNormal);
    EXPECT_EQ(host.TopWindow(), "WGame");
    // A modal opened during the demo must be gone by the end.
    host.ShowModal("WLevelComplete");
    // The last event, at 3000, is due at 4000, and the demo ends on that frame.
    Play(3999);
    EXPECT_TRUE(demo.IsDemoPlaying());
    Play(4000);
    EXPECT_FALSE(demo.IsDemoPlaying());
    EXPECT_EQ(s.gameState, GameState::Title);
    EXPECT_EQ(host.windows, std::vector<std::string>{"WTitle"});
    EXPECT_EQ(s.sceneNumber, 4);
    EXPECT_EQ(s.levelNumber, 2);
    EXPECT_EQ(s.sceneLevels.size(), 3u);
    EXPECT_EQ(s.totalScore, 1234);
    EXPECT_EQ(s.gameMode, kGameModeNoLose);
    EXPECT_TRUE(host.Has("TimedSound SeaShore.ogg 4000 6000 0 0"));
    EXPECT_TRUE(hooks.Has("CatSurfaces"));
}

// However long the level's intro or a layer's fall take, the events keep their distance in
// the time of play.
TEST_F(DemoTest, TheDemosClockStandsWhileTheGamePlaysItself) {
    ASSERT_TRUE(Start(DemoScript{0, {Event(Kind::MouseMove, 0), Event(Kind::MouseMove, 100), Event(Kind::MouseMove, 900)}}));
    // Only the first event, at 0, goes out during Start.
    EXPECT_EQ(sent.size(), 1u);
    s.gameState = GameState::LevelIntro;
    Play(5000);
    s.gameState = GameState::ElementsEnter;
    Play(8000);
    EXPECT_EQ(sent.size(), 1u);
    s.gameState = GameState::Playing;
    // No time counts before play resumes at 8000, so the event at 100 is due at 8100.
    Play(8099);
    EXPECT_EQ(sent.size(), 1u);
    Play(8100);
    EXPECT_EQ(sent.size(), 2u);
    s.gameState = GameState::LayerFall;
    Play(8500);
    s.gameState = GameState::Playing;
    Play(9000);
    // The 400 ms spent in LayerFall do not count, so the event at 900 has not come by 9000 and
    // arrives by 9400.
    EXPECT_EQ(sent.size(), 2u);
    Play(9400);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(DemoTest, ADemoOfOnlyTheLevelLineEndsAtOnce) {
    ASSERT_TRUE(Start(DemoScript{0, {}}));
    EXPECT_FALSE(demo.IsDemoPlaying());
    EXPECT_EQ(s.gameState, GameState::Title);
}

// The player's click ends the demo and does nothing else; the demo's own clicks play on.
TEST_F(DemoTest, ARealClickEndsThePlaybackAndOnlyRealPointerEventsAreIgnored) {
    RedrawList redraw;
    GameplayInput input(ctx, redraw);
    // Each demo event is pushed through GameplayInput as a left press on the top window, the same
    // way a real click would be.
    mouse = [&](const platform::Event& e) {
        input.MouseDown(GameMouseButton::Left, 0, e.x, e.y, 0, host.TopWindow());
        sent.push_back(e);
    };
    ASSERT_TRUE(Start(DemoScript{0, {Event(Kind::LeftDown, 0, 700, 550), Event(Kind::MouseMove, 5000)}}));
    // The demo's own press at 700,550 does not end playback.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(demo.IsDemoPlaying());

    platform::Event move;
    move.type = platform::EventType::MouseMove;
    // While the demo plays, real moves are ignored but a real press is let through.
    EXPECT_TRUE(demo.IgnoresRealEvent(move));
    platform::Event down;
    down.type = platform::EventType::MouseDown;
    EXPECT_FALSE(demo.IgnoresRealEvent(down));

    // The real press returns false, ends the demo and goes back to the title; after that, moves
    // are no longer ignored.
    EXPECT_FALSE(input.MouseDown(GameMouseButton::Left, 0, 300, 200, 0, "WGame"));
    EXPECT_FALSE(demo.IsDemoPlaying());
    EXPECT_EQ(s.gameState, GameState::Title);
    EXPECT_FALSE(demo.IgnoresRealEvent(move));
}

TEST_F(DemoTest, RecordingWritesThePointerAndTheFrameTime) {
    const std::string path = ::testing::TempDir() + "gw_demo_recorded.dat";
    s.levelNumber = 3;
    s.gameState = GameState::Paused;
    host.windows = {"WGame", "WGameMenu"};
    // Recording from a paused game with the menu open resumes play and closes the menu.
    demo.StartRecording(1000);
    EXPECT_TRUE(demo.IsRecording());
    EXPECT_EQ(s.gameState, GameState::Playing) << "recording starts in play";
    EXPECT_EQ(host.windows, std::vector<std::string>{"WGame"});
    platform::Event move;
    move.type = platform::EventType::MouseMove;
    move.x = 55;
    move.y = 66;
    demo.NoteMouse(move, 1250);
    // NoteMouse stores the pointer and the time, so "<MouseMove>" then writes a move at 55,66
    // stamped 1250 minus 1000.
    demo.RecordLine("<MouseMove>");
    // An unknown tag writes nothing.
    demo.RecordLine("<NoSuchEvent>");
    demo.NoteTime(1300);
    s.pieces.push_back(gw::Piece{});
    s.pieces.back().type = 4;
    // Piece 0, of type 4, is written at frame time 1300, which gives 300.
    demo.RecordNewPiece(0);
    {
        // A piece taken back from the board comes again with the replayed click.
        Demo::MouseScope click(demo);
        demo.RecordNewPiece(0);
    }
    ASSERT_TRUE(demo.StopRecording(path));
    EXPECT_FALSE(demo.IsRecording());
    const std::optional<DemoScript> script = ReadDemoFile(path);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->level, 3);
    // The three events are the move, the single piece written outside the scope, and the line
    // added on stop.
    ASSERT_EQ(script->events.size(), 3u);
    EXPECT_EQ(script->events[0].kind, Kind::MouseMove);
    EXPECT_EQ(script->events[0].x, 55);
    EXPECT_EQ(script->events[0].time, 250);
    EXPECT_EQ(script->events[1].kind, Kind::NewPiece);
    EXPECT_EQ(script->events[1].pieceType, 4);
    EXPECT_EQ(script->events[1].time, 300);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace gw::test
