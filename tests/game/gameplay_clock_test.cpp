/*
 * Tests the timer-driven parts of a level, all driven by explicit millisecond timestamps passed to
 * the tick functions, so boundaries such as 4999 against 5000 are exact. Each test sets fields of
 * the session s from BoardFixture and calls one or more ticks. It then checks s and the command
 * strings recorded by host and hooks. The ticks cover piece generation and full-queue outcomes,
 * pause shifting, the layer fall, the reveal sequence, the scene-finish scroll, and the intro and
 * element entry before play.
 */
#include <gtest/gtest.h>

#include "game/gameplay_clock.h"
#include "game/layer_progress.h"
#include "game/level_flow.h"
#include "game/piece_queue.h"
#include "test_board.h"

namespace gw::test {
namespace {

// Every test starts in Playing with lastAction 0 and a 5000 ms piece period. The only colour
// weight set is the first one, and piece type "13" gets weight 10.
class Clock : public BoardFixture, public ::testing::Test {
protected:
    Clock() {
        s.settings.colorWeights = {1, 0, 0};
        s.settings.pieceWeights[static_cast<std::size_t>(Type("13"))] = 10;
        s.settings.newPiecePeriod = 5000;
        s.gameState = GameState::Playing;
        s.timers.lastAction = 0;
    }
    // Queue entries are indices into s.pieces, so each new piece's index is pieces.size() - 1 just
    // after the push.
    void FillQueue(int count) {
        for (int i = 0; i < count; ++i) {
            s.pieces.push_back(Piece{Type("1"), 0, 0, kStateQueue, kKindOrdinary, 0, 0});
            s.queue.push_back(static_cast<int>(s.pieces.size()) - 1);
        }
    }
};

// With twelve queued, generation waits for the deadline. Nothing happens at 4999, one piece
// arrives at 5000 and the deadline moves one period to 10000, and nothing more happens at 5016.
TEST_F(Clock, APieceEveryPeriodOnceTheQueueIsLong) {
    FillQueue(12);
    s.timers.nextNewPiece = 5000;
    TickGamePlayTimer(ctx, 4999);
    EXPECT_EQ(s.queue.size(), 12u);
    TickGamePlayTimer(ctx, 5000);
    EXPECT_EQ(s.queue.size(), 13u);
    EXPECT_EQ(s.timers.nextNewPiece, 10000);
    TickGamePlayTimer(ctx, 5016);
    EXPECT_EQ(s.queue.size(), 13u);
}

// The 100000 deadline is far away, yet each tick adds a piece while the queue is short. Last index
// 5 still counts as short; last index 6 does not.
TEST_F(Clock, APieceEveryTickWhileTheQueueIsShort) {
    FillQueue(5);  // last index 4
    s.timers.nextNewPiece = 100000;
    TickGamePlayTimer(ctx, 10);
    TickGamePlayTimer(ctx, 20);
    EXPECT_EQ(s.queue.size(), 7u);  // last index 6: no longer short
    TickGamePlayTimer(ctx, 30);
    EXPECT_EQ(s.queue.size(), 7u);
    // Nothing is generated while a demo plays, the generation is blocked or the level is done.
    s.queue.resize(2);
    hooks.demoPlaying = true;
    TickGamePlayTimer(ctx, 40);
    hooks.demoPlaying = false;
    s.timers.generationBlockedUntil = 1000;
    TickGamePlayTimer(ctx, 50);
    s.timers.generationBlockedUntil = -1;
    s.levelFinished = true;
    TickGamePlayTimer(ctx, 60);
    EXPECT_EQ(s.queue.size(), 2u);
}

// A full queue of sixteen gives one of three outcomes. Normal mode ends the game. NoLose mode does
// nothing. The first time in scene 1, a warning is shown, a bomb sound plays and the queue is cut.
TEST_F(Clock, FullQueueEndsTheGameInNormalModeOnly) {
    struct Case {
        int mode;
        int scene;
        bool warnedBefore;
        bool gameOver;
        bool warning;
    } cases[] = {
        {kGameModeNormal, 2, false, true, false},
        {kGameModeNoLose, 2, false, false, false},
        {kGameModeNormal, 1, false, false, true},  // first time in the first scene: a lesson
        {kGameModeNormal, 1, true, true, false},
    };
    // Each case rebuilds the same full queue, and the deadline 0 makes the tick at 100 overdue.
    for (const Case& c : cases) {
        s.pieces.clear();
        s.queue.clear();
        host.Clear();
        FillQueue(16);
        s.gameState = GameState::Playing;
        s.gameMode = c.mode;
        s.sceneNumber = c.scene;
        s.levelNumber = 3;
        s.firstFullQueueWarned = c.warnedBefore;
        s.timers.nextNewPiece = 0;
        TickGamePlayTimer(ctx, 100);
        EXPECT_EQ(host.Has("ShowModal WGameOver"), c.gameOver);
        EXPECT_EQ(host.Has("Sound GameOver.ogg"), c.gameOver);
        EXPECT_EQ(s.gameState, c.gameOver ? GameState::Paused : GameState::Playing);
        EXPECT_EQ(host.Has("Warning WGame_HWarning4 700,300"), c.warning);
        if (c.warning) {
            EXPECT_TRUE(host.Has("Sound Bomb.ogg"));
            EXPECT_LT(s.queue.size(), 16u);
            EXPECT_TRUE(s.firstFullQueueWarned);
        }
        // In NoLose mode the tick neither adds nor removes a piece.
        if (c.mode == kGameModeNoLose) {
            EXPECT_EQ(s.queue.size(), 16u);
            EXPECT_EQ(s.pieces.size(), 16u);
        }
    }
}

// The tick at 3000 meets several timers at once. It issues a bonus check, with the next check at
// 3000 + 4000 = 7000, and one alert sound. The overdue recolouring gives pieces 0 and 1 green and
// yellow, gives the Ring a colour, and resets recolourTime to -1. The drop section reopens only at
// the later tick at 3500. The cat's hint is still absent at 3500 and comes at 30100.
TEST_F(Clock, TimersOfTheDropSectionCatHintsAlarmAndRecolouring) {
    s.dropSection = DropSection{true, 3000, 0};
    s.params.checkBornBonusTime = 4000;
    s.catMind = 2;
    s.catMindTime = 100;
    s.alarmOn = true;
    s.timers.nextNewPiece = 1000000;
    FillQueue(7);
    // Seven queued pieces take indices 0 to 6, so this Ring is index 7. The queue then gets an
    // empty -1 slot and four more references to it.
    s.pieces.push_back(Piece{Type("Ring"), 0, 0, kStateQueue, kKindOrdinary, 0, 0});
    s.queue.insert(s.queue.end(), {-1, 7, 7, 7, 7});
    s.timers.recolourTime = 2000;
    TickGamePlayTimer(ctx, 3000);
    EXPECT_TRUE(s.dropSection.closed);
    EXPECT_TRUE(hooks.Has("BornBonus 3000"));
    EXPECT_EQ(s.timers.nextBonusCheck, 7000);
    EXPECT_EQ(host.Count("Sound Alert.ogg"), 1);
    EXPECT_EQ(s.pieces[0].colour, kColourGreen);
    EXPECT_EQ(s.pieces[1].colour, kColourYellow);
    EXPECT_NE(s.pieces[7].colour, kColourNormal);
    EXPECT_EQ(s.timers.recolourTime, -1);
    TickGamePlayTimer(ctx, 3500);
    EXPECT_FALSE(s.dropSection.closed);
    EXPECT_TRUE(host.Has("MaxLifetime efDropSection.xml 800"));
    EXPECT_EQ(host.Count("Sound Alert.ogg"), 1);
    EXPECT_FALSE(hooks.Has("GameHint 3500"));
    TickGamePlayTimer(ctx, 30100);
    EXPECT_EQ(s.catMind, -1);
    EXPECT_TRUE(hooks.Has("GameHint 30100"));
    EXPECT_EQ(host.Count("Sound Alert.ogg"), 2);
}

// The pause starts at 2000, because the second pause is ignored, and ends at 9000, so every
// deadline moves by 7000. That gives 5000 to 12000, 4000 to 11000 and 1000 to 8000.
TEST_F(Clock, PauseMovesTheDeadlines) {
    s.timers.nextNewPiece = 5000;
    s.dropSection = DropSection{true, 4000, 0};
    s.timers.lastAction = 1000;
    PauseGameTime(s, 2000);
    PauseGameTime(s, 2500);  // already paused: the first moment counts
    ResumeGameTime(s, 9000);
    EXPECT_EQ(s.timers.nextNewPiece, 12000);
    EXPECT_EQ(s.dropSection.reopenTime, 11000);
    EXPECT_EQ(s.timers.lastAction, 8000);
    ResumeGameTime(s, 10000);  // not paused: nothing moves
    EXPECT_EQ(s.timers.nextNewPiece, 12000);
}

// Filling the only frag of the only layer in a three-level scene starts LayerFall. Each of the
// layer's two pictures begins 500 to 599 above its place with a speed below 15.
TEST_F(Clock, LastLayerEndsTheLevelOnlyAfterItsFallAndASettle) {
    s.sceneNumber = 2;
    s.levelNumber = 1;
    s.sceneLevels = {"a", "b", "c"};
    const int layer = AddLayer({FragAt(1, 1)});
    s.layers[static_cast<std::size_t>(layer)].pics = {{FragAt(1, 1), 0}, {FragAt(1, 1), 0}};
    Place(layer, FragAt(1, 1), "0");
    CheckLevelComplete(ctx);
    ASSERT_EQ(s.gameState, GameState::LayerFall);
    const Layer& l = s.layers[0];
    ASSERT_EQ(l.fallOffset.size(), 2u);
    for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_GE(l.fallOffset[j], 500);
        EXPECT_LT(l.fallOffset[j], 600);
        EXPECT_LT(l.fallSpeed[j], 15);
    }
    int64_t now = 10000;
    int64_t landed = -1;
    // The loop ticks every 10 ms and records the first tick on which settleTime is set. The 100000
    // limit stops a fall that never ends, and the ASSERT after the loop then fails.
    while (s.gameState == GameState::LayerFall && now < 100000) {
        TickLayerFallTimer(ctx, now);
        if (landed < 0 && s.timers.settleTime != -1) {
            landed = now;
            EXPECT_EQ(l.fallOffset, (std::vector<int>{0, 0}));
            EXPECT_TRUE(host.Has("RemoveEffects SparkleLayer"));
        }
        now += 10;
    }
    ASSERT_GT(landed, 0);
    EXPECT_EQ(host.Count("Sound BlockDown.ogg"), 2);
    // The level is won more than 750 and at most 790 ms after landing. Then level 1 becomes level
    // 2 and revealCounter is set to -2.
    EXPECT_GT(now - 10, landed + 750);
    EXPECT_LE(now - 10, landed + 790);
    EXPECT_EQ(s.gameState, GameState::LevelWon);
    EXPECT_EQ(s.levelNumber, 2);
    EXPECT_EQ(s.completedLevels, 1);
    EXPECT_TRUE(s.levelFinished);
    EXPECT_TRUE(host.Has("ShowModal WLevelComplete"));
    EXPECT_TRUE(host.Has("Sound LevelComplete.ogg"));
    EXPECT_TRUE(host.Has("Set WGame_BGenerateFish.Visible=false"));
    EXPECT_TRUE(hooks.Has("SlideOut"));
    EXPECT_EQ(s.revealCounter, -2);
}

// Only layer 0 of two is filled. After its fall, play resumes with the piece period restarted from
// lastAction.
TEST_F(Clock, AFallenLayerThatIsNotTheLastGoesBackToPlay) {
    AddLayer({FragAt(1, 1)});
    AddLayer({FragAt(3, 1)});
    Place(0, FragAt(1, 1), "0");
    CheckLevelComplete(ctx);
    for (int64_t now = 0; now < 2000 && s.gameState == GameState::LayerFall; now += 30) {
        TickLayerFallTimer(ctx, now);
    }
    EXPECT_EQ(s.gameState, GameState::Playing);
    EXPECT_FALSE(s.levelFinished);
    EXPECT_EQ(s.timers.nextNewPiece - s.timers.lastAction, 5000);
}

// levelNumber 2 equals the size of sceneLevels, so the scene is finished once the reveal ends.
// Reveal steps fire only strictly after nextRevealStep: 3000 does nothing, and 3001 gives -1 with
// the next step 500 later. The steps go from -2 up to 1, the index of the second layer. The step
// after that switches to SceneFinish, and the Wave effect read from a.xml is shown.
TEST_F(Clock, RevealSequenceAndTheFinishedScene) {
    auto folder = MakeArchive({{"a.xml", "<Tidecraft_Level><LevelEffects><Effect Filename=\"w.xml\" x=\"1\" y=\"2\" "
                                         "Name=\"Wave\"/></LevelEffects></Tidecraft_Level>"}});
    AddLayer({1});
    AddLayer({2});
    s.sceneLevels = {"a.xml", "b.xml"};
    s.levelNumber = 2;  // every level of the scene played
    s.gameState = GameState::LevelWon;
    s.revealCounter = -2;
    s.timers.nextRevealStep = 3000;
    TickLevelCompleteTimer(ctx, *folder, 3000);
    EXPECT_EQ(s.revealCounter, -2);
    TickLevelCompleteTimer(ctx, *folder, 3001);
    EXPECT_EQ(s.revealCounter, -1);
    EXPECT_EQ(s.timers.nextRevealStep, 3501);
    TickLevelCompleteTimer(ctx, *folder, 3502);
    TickLevelCompleteTimer(ctx, *folder, 4003);
    EXPECT_EQ(s.revealCounter, 1);
    EXPECT_EQ(s.timers.nextRevealStep, 5003);  // after the last layer of the last level: 1000
    EXPECT_TRUE(hooks.Has("Reveal 1"));
    TickLevelCompleteTimer(ctx, *folder, 5004);
    EXPECT_EQ(s.gameState, GameState::SceneFinish);
    EXPECT_TRUE(hooks.Has("SceneBackground"));
    EXPECT_TRUE(host.Has("Effect Wave w.xml"));
    EXPECT_EQ(host.calls.back().rfind("Music vibe-bgm.mo3 1000 1000 ", 0), 0u);

    // Starting at 6, the first tick moves two to 8. A tick 10 ms later does nothing. The tick at
    // 30 stops at the right end 9 and turns the scroll back with direction -1.
    host.sizes["SceneBack"] = {800, 600};  // right end at 9
    s.viewOffset = 6;
    TickSceneFinish(ctx, 0);
    EXPECT_EQ(s.viewOffset, 8);
    TickSceneFinish(ctx, 10);  // within 30 ms: no step
    EXPECT_EQ(s.viewOffset, 8);
    TickSceneFinish(ctx, 30);
    EXPECT_EQ(s.viewOffset, 9);
    EXPECT_EQ(s.scrollDirection, -1);
}

// Index 7 is past the five scene levels and fails, while index 4 loads L5.xml and is captioned as
// level 5 of scene 2. The intro scrolls viewOffset from 5 to the BackPicture x of 20 in three 10
// ms ticks. Play starts only strictly after introEnd.
TEST_F(Clock, StartIntroAndSlideIn) {
    auto folder = MakeArchive({{"L5.xml", "<Tidecraft_Level NewFishkaPeriod=\"4000\"><BackPicture x=\"20\">B.jpg</BackPicture>"
                                          "<Layers><A><Frags>1 2</Frags></A></Layers></Tidecraft_Level>"}});
    s.sceneNumber = 2;
    s.sceneLevels = {"x", "x", "x", "x", "L5.xml"};
    EXPECT_FALSE(StartLevel(ctx, *folder, 7, 0));
    ASSERT_TRUE(StartLevel(ctx, *folder, 4, 0));
    EXPECT_TRUE(host.Has("Set WGame_LLevelCount.Caption=2 - 5"));
    EXPECT_EQ(s.gameState, GameState::LevelIntro);
    EXPECT_EQ(s.levelNumber, 4);
    s.viewOffset = 5;
    int ticks = 0;
    for (int64_t now = 100; s.gameState == GameState::LevelIntro; now += 10, ++ticks) {
        TickLevelIntro(ctx, now);
    }
    EXPECT_EQ(s.viewOffset, 20);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(s.gameState, GameState::ElementsEnter);
    EXPECT_TRUE(hooks.Has("SlideIn"));
    const int64_t end = s.timers.introEnd;
    TickElementsEnter(ctx, end);
    EXPECT_EQ(s.gameState, GameState::ElementsEnter);
    TickElementsEnter(ctx, end + 1);
    EXPECT_EQ(s.gameState, GameState::Playing);
    // The piece button is a developer's tool: players never see it.
    EXPECT_FALSE(host.Has("Set WGame_BGenerateFish.Visible=true"));
    s.developerTools = true;
    s.gameState = GameState::ElementsEnter;
    TickElementsEnter(ctx, end + 2);
    EXPECT_TRUE(host.Has("Set WGame_BGenerateFish.Visible=true"));
}

// In scene 1, level 0 starts by queueing pieces of types 6 and 13 and setting the tutorial step
// back to 1. Level 1 instead shows hint 6 and pauses.
TEST_F(Clock, FirstSceneTutorialWhenPlayStarts) {
    s.sceneNumber = 1;
    s.gameState = GameState::ElementsEnter;
    s.levelNumber = 0;
    s.tutorialStep = 4;
    TickElementsEnter(ctx, 1);
    ASSERT_EQ(s.queue.size(), 2u);
    EXPECT_EQ(s.pieces[0].type, 6);
    EXPECT_EQ(s.pieces[1].type, 13);
    EXPECT_EQ(s.tutorialStep, 1);

    s.gameState = GameState::ElementsEnter;
    s.levelNumber = 1;
    TickElementsEnter(ctx, 1);
    EXPECT_TRUE(host.Has("ShowModal WHint6"));
    EXPECT_EQ(s.gameState, GameState::Paused);
}

// RestoreScores brings back both snapshot values and rewrites the score caption.
TEST_F(Clock, ScoresAreRestoredAfterAGameOver) {
    s.totalScore = 500;
    s.levelScore = 40;
    SnapshotScores(s);
    s.totalScore = 620;
    s.levelScore = 160;
    RestoreScores(ctx);
    EXPECT_EQ(s.totalScore, 500);
    EXPECT_EQ(s.levelScore, 40);
    EXPECT_TRUE(host.Has("Set WGame_LScoreCount.Caption=500"));
}

// A manual piece sets the next deadline one full period after the press: 700 + 5000.
TEST_F(Clock, GenerateButtonRestartsThePeriod) {
    GenerateFishNow(ctx, 700);
    EXPECT_EQ(s.queue.size(), 1u);
    EXPECT_EQ(s.timers.nextNewPiece, 5700);
}

}  // namespace
}  // namespace gw::test
