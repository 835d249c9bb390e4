/*
 * Tests the tutorial lessons and the idle hint search on the in-memory board. TutorialTest plugs
 * the Tutorial into the fixture's hooks, so queue operations such as TakeFromQueue and
 * NewPieceInQueue go through the lesson's rules, and it starts playing scene 1, level 0. Fill
 * rebuilds the queue with pieces laid at their slot positions, Take clicks inside a slot, and
 * PointsAtSlot builds the warning the host should record for a slot. Each lesson test sets
 * tutorialStep and then calls DoNextTutorialStep or PlayBegins. IdleHint adds a four-cell layer in
 * scene 2 and drives FindGameHint, MakeGameHint and CheckCloseToFinishHelp.
 */
#include <gtest/gtest.h>

#include "game/idle_hint.h"
#include "game/piece_queue.h"
#include "game/tutorial.h"
#include "test_board.h"

namespace gw::test {
namespace {

class TutorialTest : public BoardFixture, public ::testing::Test {
protected:
    TutorialTest() {
        hooks.Plug(tutorial);
        host.sizes["3.png"] = {46, 50};
        // Only colour 0 has weight, so any generated piece is of that colour.
        s.settings.colorWeights = {1, 0, 0};
        s.sceneNumber = 1;
        s.levelNumber = 0;
        s.gameState = GameState::Playing;
    }
    // Fills the queue: one-cell type names, "Ring" (four slots), "Bomb" or "Star".
    void Fill(const std::vector<std::string>& layout) {
        s.queue.clear();
        for (const std::string& name : layout) {
            Piece p;
            // Bombs and stars get type 0 and are told apart only by kind. Every other name is
            // looked up in the catalogue.
            p.type = name == "Bomb" || name == "Star" ? 0 : Type(name);
            p.kind = name == "Bomb" ? kKindBomb : name == "Star" ? kKindStar : kKindOrdinary;
            // Slots are counted by queue entries, not pieces, so in {"Ring", "13"} the "13" goes
            // at slot 4.
            const SlotPosition pos = QueueSlotPosition(static_cast<int>(s.queue.size()));
            p.x = pos.x;
            p.y = pos.y;
            s.pieces.push_back(p);
            // The queue holds a piece index per slot, so a ring fills four slots with the same
            // index.
            s.queue.insert(s.queue.end(), name == "Ring" ? 4 : 1, static_cast<int>(s.pieces.size()) - 1);
        }
    }
    void Take(int slot) {
        const SlotPosition p = QueueSlotPosition(slot);
        // The click lands 10 pixels inside the slot's position, so it is inside that slot.
        s.mouseX = p.x + 10;
        s.mouseY = p.y + 10;
        TakeFromQueue(ctx, s.mouseX, s.mouseY, 0);
    }
    std::string PointsAtSlot(const std::string& label, int slot) const {
        const Piece& p = s.pieces[static_cast<std::size_t>(s.queue[static_cast<std::size_t>(slot)])];
        // The expected point is 27 to the right of and 10 below the piece's position.
        return "Warning " + label + " " + std::to_string(p.x + 27) + "," + std::to_string(p.y + 10);
    }

    Tutorial tutorial{ctx};
};

TEST_F(TutorialTest, FirstLevelLetsOnlyThePointedPieceBeTaken) {
    Fill({"13", "134", "0", "1", "2", "3", "4"});
    s.tutorialStep = 1;
    // Step 1 points at slot 0 and holds the queue.
    tutorial.DoNextTutorialStep(0);
    EXPECT_TRUE(host.Has(PointsAtSlot("WGame_Hint1", 0)));
    EXPECT_TRUE(s.queueHold);

    // At this step, taking any other slot leaves the hand empty and the step unchanged.
    Take(1);
    EXPECT_EQ(s.hand, -1) << "the second piece is not the one pointed at";
    EXPECT_EQ(s.tutorialStep, 1);
    const int first = s.queue[0];
    Take(0);
    EXPECT_EQ(s.hand, first);
    EXPECT_EQ(s.tutorialStep, 2);
    tutorial.DoNextTutorialStep(0);
    // The board point matches the one the tutorial's data test drops "13" at.
    EXPECT_TRUE(host.Has("Warning WGame_Hint2 382,250"));
    EXPECT_EQ(s.hintPointer.piece, -1);
}

TEST_F(TutorialTest, SecondPieceStepRefusesTheFirst) {
    // Here "13" is second in the queue, and step 3 points at slot 1.
    Fill({"134", "13", "0"});
    s.tutorialStep = 3;
    tutorial.DoNextTutorialStep(0);
    EXPECT_TRUE(host.Has(PointsAtSlot("WGame_Hint1", 1)));
    Take(0);
    EXPECT_EQ(s.hand, -1);
    Take(1);
    EXPECT_GE(s.hand, 0);
    EXPECT_EQ(s.tutorialStep, 4);
    tutorial.DoNextTutorialStep(0);
    EXPECT_TRUE(host.Has("Warning WGame_Hint2 382,295"));
}

TEST_F(TutorialTest, NoNewPiecesWhileAHintLabelIsUp) {
    Fill({"13", "134"});
    s.settings.pieceWeights.assign(static_cast<std::size_t>(geo.TypeCount() + 2), 10);
    s.tutorialStep = 1;
    tutorial.DoNextTutorialStep(0);
    ASSERT_TRUE(s.hintPointer.shown);
    // While the hint label is shown, the new piece is refused and the queue stays at two.
    NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0);
    EXPECT_EQ(s.queue.size(), 2u);
    // After the second piece the labels go and the pieces come again.
    s.tutorialStep = 5;
    // Step 5 hides the first hint label, and generation works again.
    tutorial.DoNextTutorialStep(0);
    EXPECT_TRUE(host.Has("Set WGame_Hint1.Visible=false"));
    EXPECT_FALSE(s.hintPointer.shown);
    NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0);
    EXPECT_EQ(s.queue.size(), 3u);
}

TEST_F(TutorialTest, LayerWindowPausesAndReleasesTheQueue) {
    s.queueHold = true;
    s.tutorialStep = 6;
    // Step 6 opens the layer window at 500, pauses with that time, and lets go of the queue.
    tutorial.DoNextTutorialStep(500);
    EXPECT_EQ(host.TopWindow(), "WHint4");
    EXPECT_EQ(s.gameState, GameState::Paused);
    EXPECT_EQ(s.timers.pausedAt, 500) << "the clock stands still while the window is read";
    EXPECT_FALSE(s.queueHold);
}

TEST_F(TutorialTest, BonusLessonEndsWithTheNextPieceTakenAndPiecesComeAgain) {
    // Two one-cell layers at altitude 0 and a two-cell layer at altitude 1. The bonus is expected
    // on layer 2's second frag, stamped with the step's time, 900.
    AddLayer({FragAt(0, 0)});
    AddLayer({FragAt(1, 0)});
    AddLayer({FragAt(2, 0), FragAt(3, 0)}, 1);
    Fill({"13", "0"});
    s.tutorialStep = 7;
    tutorial.DoNextTutorialStep(900);
    EXPECT_TRUE(hooks.Has("PlaceBonus 2 " + std::to_string(FragAt(3, 0)) + " 900"));
    EXPECT_TRUE(host.Has("Warning WGame_Hint5 409,228"));
    EXPECT_TRUE(s.queueHold);
    // Step 7 accepts any piece. Taking one moves the lesson to step 8 and clears both the hold and
    // the pointer.
    Take(1);
    EXPECT_GE(s.hand, 0) << "any piece may be taken";
    EXPECT_EQ(s.tutorialStep, 8);
    EXPECT_FALSE(s.queueHold);
    EXPECT_FALSE(s.hintPointer.shown);
}

TEST_F(TutorialTest, SecondLevelMakesTheFirstPieceAStarThenABomb) {
    s.levelNumber = 1;
    struct Case {
        int step;
        int kind;
        const char* label;
    } cases[] = {{1, kKindStar, "WGame_Hint8"}, {2, kKindBomb, "WGame_Hint9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A ring first in the queue is turned into a star or bomb of type 0, and its other three
        // slots go to another piece.
        Fill({"Ring", "13", "0"});
        s.tutorialStep = c.step;
        tutorial.DoNextTutorialStep(0);
        const Piece& first = s.pieces[static_cast<std::size_t>(s.queue[0])];
        EXPECT_EQ(first.kind, c.kind);
        EXPECT_EQ(first.type, 0);
        EXPECT_NE(s.queue[1], s.queue[0]) << "the ring's other slots are given up";
        EXPECT_TRUE(host.Has(PointsAtSlot(c.label, 0)));
        Take(1);
        EXPECT_EQ(s.hand, -1);
        EXPECT_EQ(s.tutorialStep, c.step);
        Take(0);
        // Taking the pointed piece ends the lesson, marked by step 100.
        EXPECT_EQ(s.tutorialStep, 100);
        EXPECT_FALSE(s.queueHold);
        // The hand is emptied so the next case's refused take can be told apart.
        s.hand = -1;
    }
}

TEST_F(TutorialTest, ThirdLevelOpensItsWindowsAtStartAndAfterTheFirstLayer) {
    s.levelNumber = 2;
    tutorial.PlayBegins(0);
    EXPECT_EQ(s.tutorialStep, 1);
    EXPECT_EQ(host.TopWindow(), "WHint10");
    EXPECT_EQ(s.gameState, GameState::Paused);
    // The windows are cleared so that the top window after step 2 can only be the one this step
    // opened.
    host.windows.clear();
    s.tutorialStep = 2;
    tutorial.DoNextTutorialStep(0);
    EXPECT_EQ(host.TopWindow(), "WHint7");
}

TEST_F(TutorialTest, FirstLevelStartsWithItsTwoPiecesAndTheSecondWithItsWindow) {
    // Whatever step was stored, PlayBegins restarts the lesson at 1. It queues types 6 and 13,
    // "13" and "134".
    s.tutorialStep = 4;
    tutorial.PlayBegins(0);
    ASSERT_EQ(s.queue.size(), 2u);
    EXPECT_EQ(s.pieces[0].type, 6);
    EXPECT_EQ(s.pieces[1].type, 13);
    EXPECT_EQ(s.tutorialStep, 1);
    s.levelNumber = 1;
    // The same call on level 1 opens that level's window and pauses instead.
    tutorial.PlayBegins(0);
    EXPECT_EQ(host.TopWindow(), "WHint6");
    EXPECT_EQ(s.gameState, GameState::Paused);
}

TEST_F(TutorialTest, ADemoOfTheFirstLevelBringsItsOwnPiecesAndShowsNoHints) {
    hooks.demoPlaying = true;
    tutorial.PlayBegins(0);
    EXPECT_TRUE(s.queue.empty()) << "the recorded pieces include the lesson's two";
    Fill({"13", "134", "0", "1", "2", "3", "4"});
    tutorial.DoNextTutorialStep(0);
    EXPECT_FALSE(s.hintPointer.shown);
    EXPECT_FALSE(s.queueHold);
}

TEST_F(TutorialTest, NoLessonsOutsideTheFirstLevelsOrWhenTurnedOff) {
    struct Case {
        const char* what;
        void (*set)(GameSession&, RecordingHooks&);
    } cases[] = {
        {"level started directly", [](GameSession& session, RecordingHooks&) { session.tutorialOff = true; }},
        {"hints turned off", [](GameSession& session, RecordingHooks&) { session.hintsOff = true; }},
        {"demo playing", [](GameSession&, RecordingHooks& h) { h.demoPlaying = true; }},
        {"second scene", [](GameSession& session, RecordingHooks&) { session.sceneNumber = 2; }},
        {"fourth level", [](GameSession& session, RecordingHooks&) { session.levelNumber = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh session, host log, window list and demo flag for each case keep one case's
        // settings out of the next.
        s = GameSession{};
        s.sceneNumber = 1;
        s.gameState = GameState::Playing;
        hooks.demoPlaying = false;
        host.Clear();
        host.windows.clear();
        c.set(s, hooks);
        Fill({"13", "134", "0"});
        s.tutorialStep = 1;
        tutorial.DoNextTutorialStep(0);
        // Every case but the fourth-level one starts play on level 1, which would otherwise open a
        // window and pause.
        s.levelNumber = s.levelNumber == 3 ? 3 : 1;
        tutorial.PlayBegins(0);
        EXPECT_TRUE(host.windows.empty());
        EXPECT_FALSE(s.queueHold);
        EXPECT_EQ(s.gameState, GameState::Playing);
        // At step 1, slot 1 would be refused if the lesson were active.
        Take(1);
        EXPECT_GE(s.hand, 0) << "any piece may be taken";
    }
}

TEST_F(TutorialTest, TurningHintsOffReleasesTheLesson) {
    Fill({"13", "134"});
    s.tutorialStep = 1;
    tutorial.DoNextTutorialStep(0);
    // Turning off releases the queue and the pointer at step 1. At step 6 it closes the window the
    // step opened and resumes play.
    tutorial.TurnOff();
    EXPECT_FALSE(s.queueHold);
    EXPECT_FALSE(s.hintPointer.shown);
    s.tutorialStep = 6;
    tutorial.DoNextTutorialStep(0);
    tutorial.TurnOff();
    EXPECT_TRUE(host.windows.empty());
    EXPECT_EQ(s.gameState, GameState::Playing);
}

// The idle arrows. Layer cells (1, 1) .. (4, 1) in a row; a "1" on (1, 1) opens toward (2, 1).
// Nothing that opens through borders 2 or 4 fits anywhere (they face off the layer).
class IdleHint : public TutorialTest {
protected:
    IdleHint() {
        // Scene 2 keeps the lessons out of the hint tests.
        s.sceneNumber = 2;
        layer = AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(3, 1), FragAt(4, 1)});
        Place(layer, FragAt(1, 1), "1");
    }
    int layer = 0;
};

// "3" at slot 1 fits unturned and beats "2", which fits only after one turn. With "2" and "4", the
// turned "2" is chosen. Rings fit nowhere, so no hint is found and help is asked for.
TEST_F(IdleHint, UnturnedPiecesComeBeforeTurnedOnes) {
    struct Case {
        std::vector<std::string> queue;
        int slot;  // -1: no hint
        bool turned;
    } cases[] = {
        {{"2", "3"}, 1, false},
        {{"2", "4"}, 0, true},  // "2" turned once is a "3"
        {{"Ring", "Ring"}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue[0] + " " + c.queue[1]);
        Fill(c.queue);
        const std::optional<GameHint> hint = FindGameHint(ctx);
        ASSERT_EQ(hint.has_value(), c.slot >= 0);
        if (hint) {
            EXPECT_EQ(hint->piece, s.queue[static_cast<std::size_t>(c.slot)]);
            EXPECT_EQ(hint->frag, FragAt(2, 1));
            EXPECT_EQ(hint->turned, c.turned);
        }
        EXPECT_EQ(s.helpWanted, !hint.has_value());
    }
}

TEST_F(IdleHint, ArrowsPointAtTheCellAndThePiece) {
    // With the layer at altitude 1, the cell arrow sits 25 to the right and 30 above the frag's
    // reference point. The piece arrow sits 25 to the right and 5 above the piece.
    s.layers[0].altitude = 1;
    Fill({"3"});
    tutorial.MakeGameHint(1000);
    ASSERT_EQ(host.effects.size(), 2u);
    const int frag = FragAt(2, 1);
    for (const EffectRequest& e : host.effects) {
        EXPECT_EQ(e.name, "HelpHint");
        EXPECT_EQ(e.file, "efArrowPrompt.xml");
    }
    EXPECT_EQ(host.effects[0].x, geo.RefX(frag) + 25);
    EXPECT_EQ(host.effects[0].y, geo.RefY(frag) - 25 - 5);
    EXPECT_EQ(host.effects[1].x, s.pieces.back().x + 25);
    EXPECT_EQ(host.effects[1].y, s.pieces.back().y - 5);
    // A hint found at 1000 puts the next idle check at 11000, ten seconds later.
    EXPECT_EQ(s.timers.lastAction, 11000);
}

TEST_F(IdleHint, NothingFoundTriesAgainASecondLaterAndAsksTheGeneratorForHelp) {
    Fill({"Ring"});
    tutorial.MakeGameHint(1000);
    EXPECT_TRUE(host.effects.empty());
    // When nothing is found, the next try is at 2000, one second later. The generator's first help
    // request asks for a "3".
    EXPECT_EQ(s.timers.lastAction, 2000);
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), Type("3"));
    // Three free cells and no pending search: the generator draws at random.
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), -1);
}

TEST_F(IdleHint, BombsAndStarsInTheQueueWithdrawTheWish) {
    // A bomb in the queue stops the search from asking for help.
    Fill({"Ring", "Bomb"});
    EXPECT_FALSE(FindGameHint(ctx).has_value());
    EXPECT_FALSE(s.helpWanted);
}

TEST_F(IdleHint, WithHintsOffOrALessonUpTheSearchRunsWithoutArrows) {
    // In both cases the search still runs and clears the help wish, and it sets the next check
    // 10000 ahead. No arrows are shown in either case.
    for (const bool hintsOff : {true, false}) {
        s.hintsOff = hintsOff;
        s.queueHold = !hintsOff;
        host.Clear();
        Fill({"3"});
        s.helpWanted = true;
        tutorial.MakeGameHint(0);
        EXPECT_TRUE(host.effects.empty());
        EXPECT_FALSE(s.helpWanted);
        EXPECT_EQ(s.timers.lastAction, 10000);
    }
}

TEST_F(IdleHint, TheSearchLeavesTheLastConflictAlone) {
    // The hint search must leave the last conflict border unchanged, here still 2.
    s.lastConflictBorder = 2;
    Fill({"2", "4"});
    FindGameHint(ctx);
    EXPECT_EQ(s.lastConflictBorder, 2);
}

}  // namespace
}  // namespace gw::test
