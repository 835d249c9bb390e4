/*
 * Tests the piece queue: the weighted draw, generation of new pieces into slots, closing gaps,
 * taking pieces, bombs, returning pieces, the drop section, stars and the close-to-finish help.
 * The Queue fixture builds a queue from a list of type names and reads it back the same way, so
 * each test can state a layout directly. Queue entries are indexes into the session's pieces, with
 * -1 for an empty slot. A piece that spans several cells fills four consecutive entries with the
 * same index.
 */
#include <gtest/gtest.h>

#include "core/game_error.h"
#include "game/gameplay_clock.h"
#include "game/piece_queue.h"
#include "game/weighted_random.h"
#include "test_board.h"

namespace gw::test {
namespace {

class Queue : public BoardFixture, public ::testing::Test {
protected:
    // Colour weights of 1, 0, 0 give only Normal pieces. 3.png at 46 x 50 serves as the slot mask
    // that picks in the queue test against.
    Queue() {
        s.settings.colorWeights = {1, 0, 0};
        host.sizes["3.png"] = {46, 50};
    }
    // A piece of the named type sitting in the queue (not yet in any slot).
    int NewPiece(const std::string& type, int kind = kKindOrdinary) {
        // The returned index is what queue entries, the hand and layers store.
        Piece p;
        p.type = geo.PieceTypeByName(type);
        p.kind = kind;
        s.pieces.push_back(p);
        return static_cast<int>(s.pieces.size()) - 1;
    }
    // Fills the queue from a layout: "" is an empty slot, other names are one-cell pieces,
    // "Ring" takes the slot and the next three.
    void Fill(const std::vector<std::string>& layout) {
        s.queue.clear();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (layout[i].empty()) {
                s.queue.push_back(-1);
            } else if (layout[i] == "Ring") {
                // Four entries share one piece index. The index skip also drops the three layout
                // names that follow "Ring", so the layout needs no placeholders for them.
                s.queue.insert(s.queue.end(), 4, NewPiece("Ring"));
                i += 3;
            } else {
                s.queue.push_back(NewPiece(layout[i]));
            }
        }
        // Each piece gets the position of its slot, so clicks and slides start from where the slot
        // shows it.
        for (std::size_t i = 0; i < s.queue.size(); ++i) {
            if (s.queue[i] >= 0) {
                const SlotPosition p = QueueSlotPosition(static_cast<int>(i));
                s.pieces[static_cast<std::size_t>(s.queue[i])].x = p.x;
                s.pieces[static_cast<std::size_t>(s.queue[i])].y = p.y;
            }
        }
    }
    // The queue as type names ("" for empty slots).
    std::vector<std::string> Layout() const {
        std::vector<std::string> out;
        for (const int piece : s.queue) {
            // A four-slot piece shows up as four equal names.
            out.push_back(piece < 0 ? "" : geo.pieceTypes[static_cast<std::size_t>(s.pieces[static_cast<std::size_t>(piece)].type)].name);
        }
        return out;
    }
    void WeighOnly(const std::string& type, int weight = 10) {
        // pieceWeights is longer than the type list: entry TypeCount() draws a star and
        // TypeCount() + 1 draws a bomb, as StarAndBombDraws shows.
        std::fill(s.settings.pieceWeights.begin(), s.settings.pieceWeights.end(), 0);
        s.settings.pieceWeights[static_cast<std::size_t>(Type(type))] = weight;
    }
    void Click(int slot) {
        const SlotPosition p = QueueSlotPosition(slot);
        // 10 pixels inside the slot's top-left corner, within the 46 x 50 mask.
        s.mouseX = p.x + 10;
        s.mouseY = p.y + 10;
    }
};

TEST(WeightedRandomDraw, EmptyAndZeroSumListsRaise) {
    RandomSource random(3);
    try {
        // An empty list raises with this message. A zero sum or a negative weight raises the same
        // error type.
        WeightedRandom(random, {});
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Generating integer from nul array!");
    }
    EXPECT_THROW(WeightedRandom(random, {0, 0, 0}), GameError);
    EXPECT_THROW(WeightedRandom(random, {5, -1}), GameError);
}

TEST(WeightedRandomDraw, FollowsTheWeights) {
    RandomSource random(11);
    int counts[4] = {};
    for (int i = 0; i < 20000; ++i) {
        // With 20000 draws over weights summing to 100, the expected counts are 2000, 12000 and
        // 6000. A zero weight is never drawn.
        ++counts[WeightedRandom(random, {10, 0, 60, 30})];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], 2000, 300);
    EXPECT_NEAR(counts[2], 12000, 400);
    EXPECT_NEAR(counts[3], 6000, 400);
    for (int i = 0; i < 100; ++i) {
        // A single non-zero weight always wins, whatever its position.
        EXPECT_EQ(WeightedRandom(random, {0, 7, 0}), 1);
    }
}

TEST_F(Queue, ColourWeightsOneZeroZeroGiveOnlyNormalPieces) {
    WeighOnly("13");
    for (int i = 0; i < 30; ++i) {
        s.queue.clear();
        // Type -1 asks for a drawn type. The queue is cleared every round, so it never fills up.
        ASSERT_TRUE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
        EXPECT_EQ(s.pieces.back().colour, kColourNormal);
        EXPECT_EQ(s.pieces.back().type, Type("13"));
    }
    // A level without colour weights draws Normal pieces rather than failing.
    s.settings.colorWeights.clear();
    s.queue.clear();
    EXPECT_TRUE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
    EXPECT_EQ(s.pieces.back().colour, kColourNormal);
}

TEST_F(Queue, TypesWaitingInTheQueueAreDampedOncePerType) {
    std::fill(s.settings.pieceWeights.begin(), s.settings.pieceWeights.end(), 0);
    // Types already in the queue are weighted at 0.7: 10 becomes 7, and 15 becomes 10.5, which
    // rounds to 10. Type 5 sits in two slots but is damped once, giving 7 rather than 4.9. Type 3
    // is absent and keeps 25.
    s.settings.pieceWeights[5] = 10;
    s.settings.pieceWeights[7] = 10;
    s.settings.pieceWeights[3] = 25;
    s.settings.pieceWeights[9] = 15;  // 10.5 rounds half to even
    Fill({geo.pieceTypes[5].name, "", geo.pieceTypes[5].name, geo.pieceTypes[7].name, geo.pieceTypes[9].name});
    const std::vector<int> w = QueueDrawWeights(ctx);
    EXPECT_EQ(w[5], 7);
    EXPECT_EQ(w[7], 7);
    EXPECT_EQ(w[3], 25);
    EXPECT_EQ(w[9], 10);
}

TEST_F(Queue, StarAndBombDraws) {
    const int types = geo.TypeCount();
    std::fill(s.settings.pieceWeights.begin(), s.settings.pieceWeights.end(), 0);
    // Only the star entry has weight, so the new piece is a star of type 0. Its colour follows the
    // Yellow-only colour weights.
    s.settings.pieceWeights[static_cast<std::size_t>(types)] = 30;
    s.settings.colorWeights = {0, 1, 0};
    ASSERT_TRUE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
    EXPECT_EQ(s.pieces.back().kind, kKindStar);
    EXPECT_EQ(s.pieces.back().type, 0);
    EXPECT_EQ(s.pieces.back().colour, kColourYellow);
    EXPECT_EQ(host.effects.back().picture, "FishStar_1.png");

    s.settings.pieceWeights[static_cast<std::size_t>(types)] = 0;
    // A bomb comes out Normal even though the colour weights allow only Yellow.
    s.settings.pieceWeights[static_cast<std::size_t>(types + 1)] = 5;
    ASSERT_TRUE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
    EXPECT_EQ(s.pieces.back().kind, kKindBomb);
    EXPECT_EQ(s.pieces.back().colour, kColourNormal);
    EXPECT_EQ(host.effects.back().file, "efBombMove.xml");
    EXPECT_EQ(host.effects.back().picture, "FishBomb.png");
}

TEST_F(Queue, OneCellPieceTakesTheLowestEmptyUpperSlotThenTheQueueCloses) {
    // The new one-cell piece fills slot 1, the lowest empty slot here, and the trailing empty slot
    // is dropped. It lands 300 ms after it starts (500 + 300 = 800), matching Timing 0.3 in its
    // path, and the contact sound is scheduled for then.
    Fill({"1", "", "2", ""});
    host.sizes["3.png"] = {};
    host.sizes["13.png"] = {54, 46};
    ASSERT_TRUE(NewPieceInQueue(ctx, Type("13"), -1, kKindOrdinary, 500));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1", "13", "2"}));
    const Piece& p = s.pieces.back();
    EXPECT_EQ(p.state, kStateQueue);
    EXPECT_EQ(p.x, QueueSlotPosition(1).x);
    EXPECT_EQ(p.y, QueueSlotPosition(1).y);
    EXPECT_EQ(p.contactTime, 800);
    EXPECT_TRUE(host.Has("ScheduleSound FishkaContact.ogg 800"));
    EXPECT_EQ(host.effects.back().pathScript, "Set Linear; Set Timing 0.3; Path (716,354) (516,538); Ending Stop;");
}

TEST_F(Queue, MultiCellPieceStartsAtAnEvenSlot) {
    Fill({"1", "2", "3"});
    // Slot 3 stays empty so the four-cell piece starts at slot 4. Its picture is drawn 25 pixels
    // left of and 46 pixels above that slot's position.
    ASSERT_TRUE(NewPieceInQueue(ctx, Type("Ring"), -1, kKindOrdinary, 0));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1", "2", "3", "", "Ring", "Ring", "Ring", "Ring"}));
    EXPECT_EQ(s.pieces.back().x, QueueSlotPosition(4).x - 25);
    EXPECT_EQ(s.pieces.back().y, QueueSlotPosition(4).y - 46);
}

TEST_F(Queue, FullQueueRefusesNewPiecesInNormalModeOnly) {
    // All 16 slots are full. Normal mode refuses, while NoLose reports success without adding a
    // piece.
    std::vector<std::string> full(16, "1");
    Fill(full);
    const std::size_t pieces = s.pieces.size();
    s.gameMode = kGameModeNormal;
    EXPECT_FALSE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
    s.gameMode = kGameModeNoLose;
    EXPECT_TRUE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
    EXPECT_EQ(s.pieces.size(), pieces);
    // While the tutorial holds the queue nothing is generated, full or not.
    s.queueHold = true;
    s.gameMode = kGameModeNormal;
    EXPECT_TRUE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
    EXPECT_EQ(s.pieces.size(), pieces);
}

TEST_F(Queue, ResortClosesGaps) {
    // Runs of two or more empty slots vanish, and so do empty slots at the end. A single empty
    // slot between pieces, or one at the front before a single piece, stays.
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {{"1", "2", "", "", "3", "4"}, {"1", "2", "3", "4"}},
        {{"", "", "1"}, {"1"}},
        {{"1", ""}, {"1"}},
        {{"", "1"}, {"", "1"}},
        {{"", "1", "", "2"}, {"", "1", "", "2"}},
        {{"", "", "Ring"}, {"Ring", "Ring", "Ring", "Ring"}},
        {{"1", "", "Ring"}, {"1", "", "Ring", "Ring", "Ring", "Ring"}},
        {{"1", "2", "", "", "", "", "3"}, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        Fill(c.before);
        ResortQueue(ctx, false, 0);
        EXPECT_EQ(Layout(), c.after);
    }
}

TEST_F(Queue, AnimatedResortSlidesLandedPiecesOnly) {
    Fill({"1", "", "2", "3"});
    // Pieces are numbered in fill order, so index 1 is "2" and index 2 is "3". At 500 ms "2" is
    // still falling and stays put. "3" is moved into slot 1 with one move effect and a new contact
    // time of 500 + 300.
    s.pieces[1].contactTime = 1000;  // "2" has not landed yet
    ResortQueue(ctx, true, 500);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1", "3", "2"}));
    EXPECT_EQ(host.Count("Effect FishkaMove efMove.xml"), 1);
    EXPECT_EQ(s.pieces[2].x, QueueSlotPosition(1).x);
    EXPECT_EQ(s.pieces[2].contactTime, 800);
    EXPECT_TRUE(host.Has("Sound FishkaContact.ogg"));
    EXPECT_TRUE(host.Has("RemoveEffects HelpHint"));
}

TEST_F(Queue, ShortQueue) {
    struct Case {
        std::vector<std::string> layout;
        bool isShort;
    } cases[] = {
        {{}, true},
        {{"1", "2", "3", "4", "1"}, true},                  // last index 4
        {{"1", "2", "3", "4", "1", "2"}, true},             // 5
        {{"1", "2", "3", "4", "1", "2", "3"}, false},       // 6
        {{"1", "", "2", "", "3", "", "4", ""}, true},       // 7 < 4 + 6
        {std::vector<std::string>(12, "1"), false},
    };
    for (const Case& c : cases) {
        Fill(c.layout);
        EXPECT_EQ(IsQueueShort(s), c.isShort) << c.layout.size();
    }
}

TEST_F(Queue, TakingPiecesFromTheQueue) {
    Fill({"1", "2", "3", "", "Ring", "", "", "", "4"});
    // The multi-cell piece leaves with its four slots.
    Click(4);
    TakeFromQueue(ctx, s.mouseX, s.mouseY, 0);
    EXPECT_EQ(s.hand, 3);
    EXPECT_EQ(s.pieces[3].state, kStateHand);
    // The upper slot before the lone lower piece stays open: it is the next-to-last slot.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1", "2", "3", "", "4"}));
    EXPECT_TRUE(host.Has("Sound GetFishka.ogg"));

    // With a piece in the hand the queue gives nothing; a missing mask finds nothing either.
    Click(0);
    TakeFromQueue(ctx, s.mouseX, s.mouseY, 0);
    EXPECT_EQ(s.hand, 3);
    s.hand = -1;
    host.sizes.erase("3.png");
    EXPECT_EQ(PickFromQueue(ctx, s.mouseX, s.mouseY), -1);
    host.sizes["3.png"] = {46, 50};
    // A hook refusing the piece in slot 0 leaves the hand empty even though the click hits it.
    hooks.refusedPiece = s.queue[0];
    TakeFromQueue(ctx, s.mouseX, s.mouseY, 0);
    EXPECT_EQ(s.hand, -1);
}

TEST_F(Queue, BombInSlotFiveTakesItsNeighbours) {
    // Ten pieces, with the one in slot 5 turned into a bomb. Six slots are cleared and their
    // pieces deleted, leaving four pieces.
    Fill({"0", "1", "2", "3", "4", "12", "13", "14", "23", "24"});
    s.pieces[static_cast<std::size_t>(s.queue[5])].kind = kKindBomb;
    Click(5);
    TakeFromQueue(ctx, s.mouseX, s.mouseY, 0);
    EXPECT_EQ(s.hand, -1);
    // Slots 5 (the bomb), 7, 3, 2, 6 explode; the partner slot 4 goes without an explosion.
    EXPECT_EQ(host.Count("Effect BombFishka efBreakFishka.xml"), 5);
    EXPECT_TRUE(host.Has("Sound Bomb.ogg"));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0", "1", "23", "24"}));
    EXPECT_EQ(s.pieces.size(), 4u);
}

TEST_F(Queue, BombOnAMultiCellPieceClearsAllItsSlots) {
    Fill({"1", "2", "Ring", "3", "4"});
    // Slot 4 belongs to the four-slot piece in slots 2 to 5. After the bomb and the renumbering,
    // every remaining entry must still point at a valid piece.
    BombPieceInQueue(ctx, 4, 0);
    for (const int piece : s.queue) {
        ASSERT_GE(piece, 0);
        ASSERT_LT(piece, static_cast<int>(s.pieces.size()));
        EXPECT_NE(s.pieces[static_cast<std::size_t>(piece)].type, Type("Ring"));
    }
    BombPieceInQueue(ctx, 99, 0);  // outside the queue: nothing
}

TEST_F(Queue, ReturningAPieceToAlmostFullQueue) {
    // Only slot 14 of 16 is free. A one-cell piece fits there and keeps its colour, while a
    // four-slot piece is refused and stays in the hand. The piece count stays 16 because the held
    // piece is reused and not copied.
    std::vector<std::string> layout(16, "1");
    layout[14] = "";
    for (const char* type : {"13", "Ring"}) {
        Fill(layout);
        const int held = NewPiece(type);
        s.pieces[static_cast<std::size_t>(held)].colour = kColourGreen;
        s.hand = held;
        const bool oneCell = std::string(type) == "13";
        EXPECT_EQ(ReturnToQueue(ctx, 0), oneCell) << type;
        if (oneCell) {
            EXPECT_EQ(s.hand, -1);
            EXPECT_EQ(Layout()[14], "13");
            EXPECT_EQ(s.queue.size(), 16u);
            EXPECT_EQ(s.pieces.size(), 16u);
            EXPECT_EQ(s.pieces[static_cast<std::size_t>(s.queue[14])].colour, kColourGreen);
            EXPECT_TRUE(host.Has("Sound ThrowFishka.ogg"));
        } else {
            EXPECT_EQ(s.hand, held);
        }
        s.pieces.clear();
        s.hand = -1;
    }
}

TEST_F(Queue, DropSectionClosesAfterAThrowUnlessAccelerated) {
    // After a throw at 1000 the section closes until 1000 + 2500 = 3500. A throw at 2000 is
    // refused with a warning and the piece stays in the hand.
    s.settings.dropSectionRegeneration = 2500;
    s.sceneNumber = 1;
    s.hand = NewPiece("13");
    s.mouseX = 700;
    s.mouseY = 550;
    ThrowPieceToDropSection(ctx, 1000);
    EXPECT_EQ(s.hand, -1);
    EXPECT_TRUE(s.pieces.empty());
    EXPECT_TRUE(s.dropSection.closed);
    EXPECT_EQ(s.dropSection.reopenTime, 3500);
    EXPECT_TRUE(host.Has("MaxLifetime efDropSection.xml 2500"));
    EXPECT_TRUE(host.Has("Effect DropFishka efDropFishka.xml"));
    EXPECT_EQ(host.effects.back().picture, "13.png");

    s.hand = NewPiece("13");
    ThrowPieceToDropSection(ctx, 2000);
    EXPECT_EQ(s.hand, 0);
    EXPECT_TRUE(host.Has("Warning WGame_HWarning3 700,527"));

    // With the section set to this value a throw goes through and the section stays open.
    s.dropSection = DropSection{false, 0, 5000};
    ThrowPieceToDropSection(ctx, 2000);
    EXPECT_EQ(s.hand, -1);
    EXPECT_FALSE(s.dropSection.closed);
}

TEST_F(Queue, StarBecomesThePieceTheFragNeeds) {
    // Two neighbours open toward (1, 1), through its borders 1 and 4, and one is closed. So the
    // star turns into type "14", keeps its colour, scores nothing and triggers the bonus hook for
    // that frag.
    const int layer = AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(1, 0), FragAt(0, 1), FragAt(1, 2)});
    Place(layer, FragAt(2, 1), "3");   // open toward border 1 of (1, 1)
    Place(layer, FragAt(1, 0), "2");   // open toward border 4
    Place(layer, FragAt(0, 1), "3");   // closed toward border 3
    const int star = NewPiece("0", kKindStar);
    s.pieces[static_cast<std::size_t>(star)].colour = kColourYellow;
    s.hand = star;
    s.mouseX = CellCentre(1, 1).x;
    s.mouseY = CellCentre(1, 1).y;
    PutStarPiece(ctx, 0);
    const Piece& p = s.pieces[static_cast<std::size_t>(star)];
    EXPECT_EQ(geo.pieceTypes[static_cast<std::size_t>(p.type)].name, "14");
    EXPECT_EQ(p.kind, kKindOrdinary);
    EXPECT_EQ(p.colour, kColourYellow);
    EXPECT_EQ(p.state, kStateBoard);
    EXPECT_EQ(s.layers[0].occupiedTypes.back(), Type("14"));
    EXPECT_EQ(s.hand, -1);
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_TRUE(host.Has("Sound PutStar.ogg"));
    EXPECT_TRUE(hooks.Has("Bonus 0 " + std::to_string(FragAt(1, 1))));
}

TEST_F(Queue, CloseToFinishHelp) {
    // The single "1" makes (2, 1) need "3". The help answers only when asked while three frags are
    // empty, and answering clears the request. With two empty frags it answers without being
    // asked.
    const int layer = AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(3, 1), FragAt(4, 1)});
    Place(layer, FragAt(1, 1), "1");  // (2, 1) needs "3" to close the channel
    // Three empty frags: no help unless it is asked for.
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), -1);
    s.helpWanted = true;
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), Type("3"));
    EXPECT_FALSE(s.helpWanted);
    // Two empty frags: the first empty frag of the last active layer is helped.
    Place(layer, FragAt(4, 1), "0");
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), Type("3"));
    // Not when the queue already holds the piece or one of its rotations.
    Fill({"2"});
    // A "2" in the queue counts as already holding the needed piece, while a "12", or a star typed
    // as "4", does not.
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), -1);
    Fill({"12"});
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), Type("3"));
    s.pieces[static_cast<std::size_t>(s.queue[0])].type = Type("4");
    s.pieces[static_cast<std::size_t>(s.queue[0])].kind = kKindStar;
    EXPECT_EQ(CheckCloseToFinishHelp(ctx), Type("3"));
    // The help is what the generator uses when it draws a type.
    WeighOnly("1234");
    s.queue.clear();
    ASSERT_TRUE(NewPieceInQueue(ctx, -1, -1, kKindOrdinary, 0));
    EXPECT_EQ(s.pieces.back().type, Type("3"));
}

}  // namespace
}  // namespace gw::test
