/*
 * Tests GameplayInput's right-click and wheel handling on a BoardFixture. It also tests the free
 * functions that place hints, count progress segments and size the area around the cursor and held
 * piece. The fixture declares input after f and redraw, so both are built before input is made
 * from them.
 */
#include <gtest/gtest.h>

#include "game/game_hint.h"
#include "game/gameplay_input.h"
#include "game/hand_area.h"
#include "game/progress_bar.h"
#include "test_board.h"

namespace gw::test {
namespace {

class GameplayInputTest : public ::testing::Test {
protected:
    GameplayInputTest() { f.s.gameState = GameState::Playing; }

    BoardFixture f;
    RedrawList redraw;
    GameplayInput input{f.ctx, redraw};
};

// With no held piece, a right click only sets the cursor type to 1: nothing is sent to the host
// and the hand, pieces and occupancy are unchanged.
TEST_F(GameplayInputTest, RightClickWithEmptyHandChangesOnlyTheCursor) {
    f.AddLayer({FragAt(0, 0)});
    const GameSession before = f.s;
    input.MouseDown(GameMouseButton::Right, 0, 300, 200, 0, "WGame");
    EXPECT_EQ(input.CursorType(), 1);
    EXPECT_TRUE(f.host.calls.empty());
    EXPECT_EQ(f.s.hand, -1);
    EXPECT_EQ(f.s.pieces.size(), before.pieces.size());
    EXPECT_EQ(f.s.layers[0].occupied, before.layers[0].occupied);
}

// A one-cell piece turns through its four borders; Shift turns the other way.
TEST_F(GameplayInputTest, RightClickTurnsForwardAndShiftBackward) {
    // a, b and c are three successive rotations found through nextRotateName. Holding c, Shift
    // goes back to b and clears lastConflictBorder, and a plain click goes forward to c again.
    // Each turn plays one sound.
    const std::string a = "1";
    const std::string b = f.geo.pieceTypes[static_cast<std::size_t>(f.Type(a))].nextRotateName;
    const std::string c = f.geo.pieceTypes[static_cast<std::size_t>(f.Type(b))].nextRotateName;
    const int piece = f.Hold(c, 200, 200);
    f.s.lastConflictBorder = 3;
    input.MouseDown(GameMouseButton::Right, GameplayInput::kShiftBit, 200, 200, 0, "WGame");
    EXPECT_EQ(f.s.pieces[static_cast<std::size_t>(piece)].type, f.Type(b));
    EXPECT_EQ(f.s.lastConflictBorder, -1);
    input.MouseDown(GameMouseButton::Right, 0, 200, 200, 0, "WGame");
    EXPECT_EQ(f.s.pieces[static_cast<std::size_t>(piece)].type, f.Type(c));
    EXPECT_EQ(std::count(f.host.calls.begin(), f.host.calls.end(), std::string("Sound RotateFishka.ogg")), 2);
}

// A positive delta picks the previous rotation and a negative one undoes it. The wheel returns
// false while playing and true once paused.
TEST_F(GameplayInputTest, WheelTurnsBackwardForAPositiveDeltaAndIsKeptFromTheInterface) {
    const int piece = f.Hold("2", 200, 200);
    EXPECT_FALSE(input.MouseWheel(120));
    EXPECT_EQ(f.s.pieces[static_cast<std::size_t>(piece)].type, GameplayInput::PreviousRotation(f.geo, f.Type("2")));
    EXPECT_FALSE(input.MouseWheel(-120));
    EXPECT_EQ(f.s.pieces[static_cast<std::size_t>(piece)].type, f.Type("2"));
    f.s.gameState = GameState::Paused;
    EXPECT_TRUE(input.MouseWheel(120));
}

TEST(GameHint, WarningAnchorLandsAboveTheMouse) {
    // The warning is shown at (mouse x, mouse y - 23) with the hint's own picture.
    const HintPlacement own = ChooseHintPlacement(-1, 100, 400 - 23);
    const HintOrigin at = HintOriginFor(own, 100, 400 - 23);
    EXPECT_EQ(at.left + 169, 100);
    EXPECT_EQ(at.top + 165, 377);
    EXPECT_TRUE(own.picture.empty());
}

TEST(GameHint, AutomaticPlacementPicksTheQuarter) {
    struct Case {
        int x, y;
        const char* picture;
    };
    // Placement 0 picks the picture by quarter. x 100 gives Left and 500 gives Right; y 100 adds
    // Top, and y 400 adds nothing.
    for (const Case c : {Case{100, 100, "HintWindowLeftTop.png"}, Case{500, 100, "HintWindowRightTop.png"},
                         Case{100, 400, "HintWindowLeft.png"}, Case{500, 400, "HintWindowRight.png"}}) {
        EXPECT_EQ(ChooseHintPlacement(0, c.x, c.y).picture, c.picture) << c.x << "," << c.y;
    }
}

TEST(ProgressBar, SegmentsStayWithinTheBar) {
    struct Case {
        int period;
        int64_t left;
        int segments;
    };
    // For period 7000, a full 7000 left gives 0 segments, 3500 gives 3, and 0 or less gives all 7.
    // Time above the period still gives 0, as do a tiny period and a zero period.
    for (const Case c : {Case{7000, 7000, 0}, Case{7000, 3500, 3}, Case{7000, 0, 7}, Case{7000, -5000, 7},
                         Case{7000, 9000, 0}, Case{6, 1, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(ProgressSegments(c.period, c.left), c.segments) << c.period << " " << c.left;
    }
}

TEST(HandArea, CoversCursorAndHeldPieceAtBothPositions) {
    const Rect cursor{300, 300, 332, 332};
    // Without a held picture, the cursor rectangle is stretched 10 right and 5 down, matching the
    // mouse offset of (310,305) from its corner (300,300). With a 54 by 44 picture at (200,280),
    // the left and top reach 172 and 257.
    const Rect a = CursorHandArea(cursor, 310, 305, 290, 280, std::nullopt);
    EXPECT_EQ(a, (Rect{300, 300, 342, 337}));
    const Rect b = CursorHandArea(cursor, 310, 305, 200, 280, PicSize{54, 44});
    EXPECT_EQ(b, (Rect{200 - 28, 280 - 23, 342, 337}));
}

}  // namespace
}  // namespace gw::test
