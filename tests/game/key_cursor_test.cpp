/*
 * Checks the keyboard cursor: KeySpots lists the places the cursor may stand (board cells that can
 * be seen, queue slots and the drop spot) from the fixture's session, NextSpot picks the spot an
 * arrow reaches from another, and ArrowWalk finds a series of arrows between two spots. KeyPlay
 * then turns key presses into the same GameplayInput actions the mouse uses. Picking up, putting
 * down, turning, throwing and calling the cat are checked through the session state they change.
 * Each test starts from a fresh BoardFixture, and the KeyPlay tests also put the game in the
 * Playing state.
 */
#include <gtest/gtest.h>

#include "game/autoplay_hands.h"
#include "game/key_cursor.h"
#include "game/key_play.h"
#include "game/piece_queue.h"
#include "game/placement.h"
#include "platform/key_codes.h"
#include "test_board.h"

namespace gw::test {
namespace {

// On the fixture lattice a cell's straight neighbours on screen are: right (i+1, j+1), left
// (i-1, j-1), up (i+1, j-1), down (i-1, j+1); the diagonal ones share an edge.
class KeyCursorTest : public ::testing::Test {
protected:
    // Every cell of the lattice but the holes, on one layer at altitude 0.
    int GroundWithHoles(const std::vector<int>& holes) {
        std::vector<int> frags;
        for (int frag = 0; frag < kCols * kRows; ++frag) {
            if (std::find(holes.begin(), holes.end(), frag) == holes.end()) {
                frags.push_back(frag);
            }
        }
        // AddLayer's result serves as the new layer's index, as the upper-layer test uses it.
        return f.AddLayer(frags);
    }
    // Finds a cell by scanning KeySpots, so a cell that is hidden under another layer or missing
    // is not found. That records a failure but returns a default spot so the test can go on.
    KeySpot Cell(int i, int j, int layer = 0) {
        for (const KeySpot& spot : KeySpots(f.ctx)) {
            if (spot.kind == SpotKind::Cell && spot.index == FragAt(i, j) && spot.layer == layer) {
                return spot;
            }
        }
        ADD_FAILURE() << "no spot for cell " << i << "," << j << " of layer " << layer;
        return {};
    }

    BoardFixture f;
};

struct MoveCase {
    // Label printed with any failure, since all cases share one test.
    const char* what;
    // Holes are given as (i, j) pairs and turned into frag numbers before the layer is built.
    std::vector<std::pair<int, int>> holes;
    std::pair<int, int> from;
    KeyDirection direction;
    std::pair<int, int> to;  // {-1, -1}: the cursor stays
};

// By the lattice rule above, right from (1, 1) is (2, 2) and up from (1, 2) is (2, 1); a hole
// moves the target one more step along the same line, to (3, 3) or (3, 0). Up from the top corner
// (5, 0) and left from (0, 0) lead off the lattice, so NextSpot gives nothing.
TEST_F(KeyCursorTest, ArrowsFollowTheLatticeAndJumpHoles) {
    const std::vector<MoveCase> cases = {
        {"right is the cell beside", {}, {1, 1}, KeyDirection::Right, {2, 2}},
        {"left is the cell beside", {}, {2, 2}, KeyDirection::Left, {1, 1}},
        {"up is the cell above", {}, {1, 2}, KeyDirection::Up, {2, 1}},
        {"down is the cell below", {}, {2, 1}, KeyDirection::Down, {1, 2}},
        {"a hole in the row is jumped", {{2, 2}}, {1, 1}, KeyDirection::Right, {3, 3}},
        {"a hole in the column is jumped", {{2, 1}}, {1, 2}, KeyDirection::Up, {3, 0}},
        {"a row that ends turns to the nearest cell ahead", {{3, 3}}, {2, 2}, KeyDirection::Right, {3, 2}},
        {"nothing above the top corner", {}, {5, 0}, KeyDirection::Up, {-1, -1}},
        {"nothing left of the left corner", {}, {0, 0}, KeyDirection::Left, {-1, -1}},
    };
    for (const MoveCase& c : cases) {
        // Layers are cleared first so each case's holes do not pile onto the previous case's
        // board.
        f.s.layers.clear();
        std::vector<int> holes;
        for (const auto& [i, j] : c.holes) {
            holes.push_back(FragAt(i, j));
        }
        GroundWithHoles(holes);
        // Only cell spots are offered to NextSpot, so a queue slot or the drop spot can never be
        // the answer here.
        const std::vector<KeySpot> cells = [&] {
            std::vector<KeySpot> out;
            for (const KeySpot& s : KeySpots(f.ctx)) {
                if (s.kind == SpotKind::Cell) {
                    out.push_back(s);
                }
            }
            return out;
        }();
        const auto next = NextSpot(cells, Cell(c.from.first, c.from.second), c.direction);
        if (c.to.first < 0) {
            EXPECT_FALSE(next.has_value()) << c.what;
        } else {
            ASSERT_TRUE(next.has_value()) << c.what;
            EXPECT_EQ(next->index, FragAt(c.to.first, c.to.second)) << c.what;
        }
    }
}

TEST_F(KeyCursorTest, AnUpperLayerIsReachedAsItIsSeenAndHiddenCellsAreLeftOut) {
    // The ground lacks (5, 0), so the raised cell (4, 1) of the upper layer shows there; the
    // raised cell (2, 1) lies under the ground's (3, 0) and cannot be clicked.
    GroundWithHoles({FragAt(5, 0)});
    const int upper = f.AddLayer({FragAt(4, 1), FragAt(2, 1)}, 1);
    // Switched on before KeySpots is read; raised layers load inactive, as the loader test shows.
    f.s.layers[static_cast<std::size_t>(upper)].active = true;
    const std::vector<KeySpot> spots = KeySpots(f.ctx);
    const auto onUpper = [&](int frag) {
        return std::any_of(spots.begin(), spots.end(), [&](const KeySpot& s) { return s.layer == upper && s.index == frag; });
    };
    EXPECT_TRUE(onUpper(FragAt(4, 1)));
    EXPECT_FALSE(onUpper(FragAt(2, 1)));
    const KeySpot raised = Cell(4, 1, upper);
    // A raised cell stands 25 pixels higher on screen than the same frag on the ground, so Up from
    // the ground cell reaches it and Down comes back.
    EXPECT_EQ(raised.y, Cell(4, 1).y - 25);
    const auto up = NextSpot(spots, Cell(4, 1), KeyDirection::Up);
    ASSERT_TRUE(up.has_value());
    EXPECT_TRUE(up->SamePlace(raised));
    const auto back = NextSpot(spots, raised, KeyDirection::Down);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->SamePlace(Cell(4, 1)));
}

TEST_F(KeyCursorTest, EverySpotIsReachableByArrowsFromEveryCorner) {
    GroundWithHoles({FragAt(2, 2), FragAt(3, 1), FragAt(0, 3)});
    // One piece waits in queue slot 2, and the two slots before it are empty (-1).
    f.s.pieces.push_back(Piece{f.Type("0"), 0, 0, kStateQueue, kKindOrdinary, 0, kColourNormal});
    f.s.queue = {-1, -1, 0};
    const std::vector<KeySpot> spots = KeySpots(f.ctx);
    ASSERT_TRUE(std::any_of(spots.begin(), spots.end(), [](const KeySpot& s) { return s.kind == SpotKind::Queue && s.index == 2; }));
    ASSERT_TRUE(std::any_of(spots.begin(), spots.end(), [](const KeySpot& s) { return s.kind == SpotKind::Drop; }));
    // Every spot must be reachable from the first spot, the last spot and two lattice corners, so
    // holes, the queue slot and the drop spot leave no spot stranded.
    for (const KeySpot& from : {spots.front(), spots.back(), Cell(5, 0), Cell(0, 0)}) {
        for (const KeySpot& to : spots) {
            EXPECT_TRUE(ArrowWalk(spots, from, to).has_value())
                << "from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
        }
    }
}

TEST_F(KeyCursorTest, AnEmptyQueueStillOffersItsFirstSlot) {
    f.AddLayer({FragAt(1, 1)});
    // With both queue slots empty there must still be exactly one queue spot, slot 0.
    f.s.queue = {-1, -1};
    int queueSpots = 0;
    for (const KeySpot& s : KeySpots(f.ctx)) {
        queueSpots += s.kind == SpotKind::Queue;
        if (s.kind == SpotKind::Queue) {
            EXPECT_EQ(s.index, 0);
        }
    }
    EXPECT_EQ(queueSpots, 1);
}

// The keys play through the mouse's own actions: pick up from the queue, put on the cell.
class KeyPlayTest : public KeyCursorTest {
protected:
    KeyPlayTest() {
        // Keys act only while the game is Playing; the throw test shows Back refused while Paused.
        f.s.gameState = GameState::Playing;
        f.host.sizes["3.png"] = PicSize{46, 50};
    }
    // Press feeds a key through KeyActionOf at clock 1000 into the game window and returns whether
    // the key was handled; other windows such as WGameMenu refuse.
    bool Press(int key) { return keys.Act(KeyActionOf(key), 1000, "WGame"); }

    // Members are built in declaration order, so redraw exists before input takes it and input
    // exists before keys take it. Reordering them would hand out references to objects not yet
    // built.
    RedrawList redraw;
    GameplayInput input{f.ctx, redraw};
    KeyPlay keys{f.ctx, input};
};

TEST_F(KeyPlayTest, PicksUpFromTheQueueWalksToACellAndPutsThePieceDown) {
    const int target = FragAt(2, 1);
    f.AddLayer({FragAt(1, 1), target});
    f.s.pieces.push_back(Piece{f.Type("0"), 0, 0, kStateQueue, kKindOrdinary, 0, kColourNormal});
    f.s.queue = {0};
    const SlotPosition slot = QueueSlotPosition(0);
    // The mouse is put 20 pixels into queue slot 0, so the first key shows the cursor there.
    input.MouseMove(slot.x + 20, slot.y + 20, 1000, "WGame");

    EXPECT_FALSE(keys.Visible());
    EXPECT_TRUE(Press(platform::vk::Left));  // shows the cursor where the mouse is, no step
    ASSERT_TRUE(keys.Cursor().has_value());
    EXPECT_EQ(keys.Cursor()->kind, SpotKind::Queue);
    EXPECT_TRUE(Press(platform::vk::Space));
    EXPECT_EQ(f.s.hand, 0);

    // The arrows are replayed as the W, A, S, D letters, which checks that the letter keys move
    // like arrows.
    const auto walk = ArrowWalk(KeySpots(f.ctx), *keys.Cursor(), Cell(2, 1));
    ASSERT_TRUE(walk.has_value());
    for (const KeyDirection d : *walk) {
        Press(d == KeyDirection::Left ? 'A' : d == KeyDirection::Right ? 'D' : d == KeyDirection::Up ? 'W' : 'S');
    }
    EXPECT_EQ(keys.Cursor()->index, target);
    EXPECT_EQ(f.s.mouseX, keys.Cursor()->x);  // the held piece follows the cursor
    // Return puts the held piece on the cursor's cell: the hand empties and layer 0 marks the
    // target occupied.
    EXPECT_TRUE(Press(platform::vk::Return));
    EXPECT_EQ(f.s.hand, -1);
    EXPECT_TRUE(f.s.layers[0].IsOccupied(target));

    input.MouseMove(10, 10, 1000, "WGame");
    // After a real mouse move, MouseMoved hides the keyboard cursor and the mouse position takes
    // over.
    keys.MouseMoved();
    EXPECT_FALSE(keys.Cursor().has_value());
}

TEST_F(KeyPlayTest, TurnsAndThrowsTheHeldPieceAndLeavesOtherKeysAndWindowsAlone) {
    f.AddLayer({FragAt(1, 1)});
    // Hold gives the held piece's index; turning shows up as a change of its type.
    const int held = f.Hold("1", 300, 300);
    const int type = f.s.pieces[static_cast<std::size_t>(held)].type;
    EXPECT_TRUE(Press('E'));
    const int turned = f.s.pieces[static_cast<std::size_t>(held)].type;
    EXPECT_NE(turned, type);
    EXPECT_TRUE(Press(platform::vk::Prior));  // Page Up turns back
    EXPECT_EQ(f.s.pieces[static_cast<std::size_t>(held)].type, type);

    // Tab and F1 are not game keys, the menu window refuses a throw, and a paused game refuses
    // Back; none of these may drop the held piece.
    EXPECT_FALSE(Press(platform::vk::Tab));
    EXPECT_FALSE(Press(platform::vk::F1));
    EXPECT_FALSE(keys.Act(KeyAction::Throw, 1000, "WGameMenu"));
    EXPECT_EQ(f.s.hand, held);
    f.s.gameState = GameState::Paused;
    EXPECT_FALSE(Press(platform::vk::Back));
    f.s.gameState = GameState::Playing;

    // Back throws the piece: the hand empties and the drop section closes, while the cursor stays
    // off the drop spot.
    EXPECT_TRUE(Press(platform::vk::Back));
    EXPECT_EQ(f.s.hand, -1);
    EXPECT_TRUE(f.s.dropSection.closed);
    ASSERT_TRUE(keys.Cursor().has_value());
    EXPECT_NE(keys.Cursor()->kind, SpotKind::Drop);  // throwing does not move the cursor
}

// C uses the power the cat offers without a trip across the board, even with a piece in hand
// (which stays held), and does nothing while there is no power or the cat is busy.
TEST_F(KeyPlayTest, CCallsTheCatOnlyWhileItOffersAPower) {
    f.AddLayer({FragAt(1, 1)});
    const int held = f.Hold("1", 300, 300);
    struct Case {
        int mind;
        bool idle;
        bool used;
    };
    // The three cases are no power offered (-1), a power while the cat is busy, and a power with
    // the cat idle. Only the last calls MakeCatMind, yet the key counts as handled every time.
    for (const Case c : {Case{-1, true, false}, Case{2, false, false}, Case{2, true, true}}) {
        f.hooks.calls.clear();
        f.s.catMind = c.mind;
        f.hooks.catIdle = c.idle;
        EXPECT_TRUE(Press('C'));
        EXPECT_EQ(f.hooks.Has("MakeCatMind"), c.used) << c.mind << " " << c.idle;
        EXPECT_EQ(f.s.hand, held);
        // C never brings up the cursor.
        EXPECT_FALSE(keys.Visible());
    }
    // In the menu window C is refused.
    EXPECT_FALSE(keys.Act(KeyAction::Cat, 1000, "WGameMenu"));
}

TEST_F(KeyPlayTest, APieceOfSeveralCellsPutsItsFirstCellOnTheCursor) {
    const KeySpot spot{SpotKind::Cell, FragAt(1, 1), 0, 200, 300};
    // A one-cell piece acts at the spot itself. A four-cell piece keeps x and moves y by
    // kFirstCellProbeDy, so its y is 300 minus that offset.
    const ScreenSpot one = ActionPoint(spot, 1);
    const ScreenSpot four = ActionPoint(spot, 4);
    EXPECT_EQ(one.x, 200);
    EXPECT_EQ(one.y, 300);
    EXPECT_EQ(four.x, 200);
    EXPECT_EQ(four.y + kFirstCellProbeDy, 300);
}

}  // namespace
}  // namespace gw::test
