#include <gtest/gtest.h>

#include "game/layer_progress.h"
#include "game/placement.h"
#include "test_board.h"

namespace gw::test {
namespace {

class Placement : public BoardFixture, public ::testing::Test {};

TEST_F(Placement, InsideRuleCountsPointsOnEdgesAsInside) {
    const BoardPoint p = Corner(1, 1);  // left vertex of cell (1, 1)
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {
        {p.x + 27, p.y, true},            // centre
        {p.x, p.y, true},                 // left vertex
        {p.x + 27, p.y - 22, true},       // top vertex
        {p.x + 54, p.y + 1, true},        // right vertex
        {p.x + 27, p.y + 23, true},       // bottom vertex
        {p.x - 1, p.y, false},            // just left of the left vertex
        {p.x + 27, p.y - 23, false},      // just above the top vertex
        {p.x + 27, p.y + 24, false},      // just below the bottom vertex
    };
    for (const Case& c : cases) {
        EXPECT_EQ(geo.Contains(FragAt(1, 1), c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(Placement, FindFragAtTakesTheFirstFragOfTheListOnASharedEdge) {
    // The end of the edge between (1, 1) (its border 1) and (2, 1) (its border 3): the right
    // vertex of (1, 1) and the bottom vertex of (2, 1).
    const int x = Corner(2, 2).x;
    const int y = Corner(2, 2).y;
    Layer ab;
    ab.frags = {FragAt(1, 1), FragAt(2, 1)};
    Layer ba;
    ba.frags = {FragAt(2, 1), FragAt(1, 1)};
    ASSERT_TRUE(geo.Contains(FragAt(1, 1), x, y) && geo.Contains(FragAt(2, 1), x, y));
    EXPECT_EQ(FindFragAt(geo, ab, x, y), FragAt(1, 1));
    EXPECT_EQ(FindFragAt(geo, ba, x, y), FragAt(2, 1));
    EXPECT_EQ(FindFragAt(geo, ab, 5, 5), -1);
    // x is read as an unsigned 16-bit value: far left wraps to the far right.
    EXPECT_EQ(FindFragAt(geo, ab, CellCentre(1, 1).x - 65536, CellCentre(1, 1).y), FragAt(1, 1));
}

TEST_F(Placement, InspectConnectsOutcomes) {
    // Row j = 1 of cells 0..3 is the layer; the piece goes on (1, 1).
    const int layer = AddLayer({FragAt(0, 1), FragAt(1, 1), FragAt(2, 1), FragAt(1, 2), FragAt(1, 0)});
    const int f = FragAt(1, 1);
    Place(layer, FragAt(2, 1), "3");   // opens toward (1, 1) through its border 3
    Place(layer, FragAt(1, 2), "1");   // closed toward (1, 1) (its border 4)
    s.sceneNumber = 1;
    s.mouseX = 300;
    s.mouseY = 200;
    struct Case {
        const char* type;
        bool ok;
        int conflict;
        const char* warning;
    } cases[] = {
        {"1", true, -1, nullptr},             // open toward the open neighbour, the rest empty
        {"14", true, -1, nullptr},            // border 4 faces the empty (1, 0) of the layer
        {"0", false, -1, "WGame_HWarning1"},  // closed toward an open neighbour
        {"12", false, 2, "WGame_HWarning1"},  // open toward the closed neighbour at border 2
    };
    for (const Case& c : cases) {
        host.Clear();
        EXPECT_EQ(InspectConnects(ctx, f, geo.SimpleTypeByName(c.type), true, layer), c.ok) << c.type;
        EXPECT_EQ(s.lastConflictBorder, c.conflict) << c.type;
        if (c.warning != nullptr) {
            EXPECT_TRUE(host.Has(std::string("Warning ") + c.warning + " 300,177")) << c.type;
        } else {
            EXPECT_TRUE(host.calls.empty()) << c.type;
        }
    }
}

TEST_F(Placement, OpeningTowardTheOutsideOfTheLayerIsRefusedWithWarningTwo) {
    const int layer = AddLayer({FragAt(1, 1)});
    s.sceneNumber = 1;
    EXPECT_FALSE(InspectConnects(ctx, FragAt(1, 1), geo.SimpleTypeByName("2"), true, layer));
    EXPECT_TRUE(host.Has("Warning WGame_HWarning2 0,-23"));
    // Outside scene 1 a refusal is silent.
    host.Clear();
    s.sceneNumber = 2;
    EXPECT_FALSE(InspectConnects(ctx, FragAt(1, 1), geo.SimpleTypeByName("2"), true, layer));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Placement, ZeroPieceNeedsNoConnectAndOpeningWithoutConnectIsRefused) {
    // (0, 0) has no neighbour at borders 3 and 4: the lattice ends there.
    const int layer = AddLayer({FragAt(0, 0), FragAt(1, 0), FragAt(0, 1)});
    EXPECT_TRUE(InspectConnects(ctx, FragAt(0, 0), geo.SimpleTypeByName("0"), false, layer));
    EXPECT_TRUE(InspectConnects(ctx, FragAt(0, 0), geo.SimpleTypeByName("12"), false, layer));
    EXPECT_FALSE(InspectConnects(ctx, FragAt(0, 0), geo.SimpleTypeByName("3"), false, layer));
    EXPECT_FALSE(InspectConnects(ctx, FragAt(0, 0), geo.SimpleTypeByName("123"), false, layer));
    EXPECT_EQ(s.lastConflictBorder, -1);
}

TEST_F(Placement, CanPutTriesActiveLayersInOrderWithTheAltitudeShift) {
    const int low = AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(2, 0)}, 0);
    const int high = AddLayer({FragAt(1, 0), FragAt(1, 1)}, 1);
    s.layers[static_cast<std::size_t>(high)].active = true;
    const BoardPoint c = CellCentre(1, 1);
    Hold("0", c.x, c.y);
    auto t = CanPutPiece(ctx, s.hand);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->layer, low);
    EXPECT_EQ(t->frags, std::vector<int>{FragAt(1, 1)});
    EXPECT_EQ(t->x, geo.RefX(FragAt(1, 1)));
    EXPECT_EQ(t->y, geo.RefY(FragAt(1, 1)));

    // The mouse 25 pixels above (1, 1) points at (2, 0) of the lower layer, which is occupied;
    // the higher layer is probed 25 pixels lower and offers its (1, 1).
    Place(low, FragAt(1, 1), "0");
    Place(low, FragAt(2, 0), "0");
    s.mouseY = c.y - 25;
    ASSERT_EQ(FindFragAt(geo, s.layers[static_cast<std::size_t>(low)], c.x, s.mouseY), FragAt(2, 0));
    t = CanPutPiece(ctx, s.hand);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->layer, high);
    EXPECT_EQ(t->frags, std::vector<int>{FragAt(1, 1)});

    // An inactive layer is never tried.
    s.layers[static_cast<std::size_t>(high)].active = false;
    EXPECT_FALSE(CanPutPiece(ctx, s.hand));
}

TEST_F(Placement, FourCellPieceFitsABlockAndTakesTheTopLeftOfItsCells) {
    AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(1, 2), FragAt(2, 2)});
    const BoardPoint c = BlockCentre(1, 1);
    Hold("Ring", c.x, c.y);
    const auto t = CanPutPiece(ctx, s.hand);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->frags, (std::vector<int>{FragAt(2, 1), FragAt(1, 1), FragAt(2, 2), FragAt(1, 2)}));
    EXPECT_EQ(t->x, Corner(1, 1).x);
    EXPECT_EQ(t->y, Corner(2, 1).y - 22);  // the top vertex of the top cell
}

TEST_F(Placement, FourCellProbeHittingTheSameFragTwiceIsRefused) {
    // From the centre of (1, 1) the first probe lands on the top vertex of (1, 1) and the second
    // on its left vertex; (1, 0) holds both vertices and comes first in the layer, so both cells
    // probe (1, 0). The other two probes find (2, 1) and (1, 2), and a piece of closed cells
    // fits anywhere else: the repeated frag is the only reason to refuse.
    AddLayer({FragAt(1, 0), FragAt(2, 1), FragAt(1, 2)});
    const BoardPoint c = CellCentre(1, 1);
    Hold("Quad0", c.x, c.y);
    EXPECT_FALSE(CanPutPiece(ctx, s.hand));
    s.layers[0].frags = {FragAt(1, 1), FragAt(2, 1), FragAt(1, 2), FragAt(2, 2)};
    const BoardPoint b = BlockCentre(1, 1);
    s.mouseX = b.x;
    s.mouseY = b.y;
    EXPECT_TRUE(CanPutPiece(ctx, s.hand));
}

TEST_F(Placement, PutPieceScoresPlaysAndCompletesTheLayer) {
    const int layer = AddLayer({FragAt(1, 1)});
    const BoardPoint c = CellCentre(1, 1);
    Hold("0", c.x, c.y);
    s.sceneNumber = 2;
    EXPECT_TRUE(PutPiece(ctx, 1234));
    const Layer& l = s.layers[static_cast<std::size_t>(layer)];
    EXPECT_EQ(l.occupied, std::vector<int>{FragAt(1, 1)});
    EXPECT_EQ(l.occupiedPieces, std::vector<int>{0});
    EXPECT_EQ(s.pieces[0].state, kStateBoard);
    EXPECT_EQ(s.hand, -1);
    EXPECT_EQ(s.totalScore, 1);
    EXPECT_EQ(s.levelScore, 1);
    EXPECT_TRUE(host.Has("Set WGame_LScoreCount.Caption=1"));
    EXPECT_TRUE(host.Has("Sound PutFishka.ogg"));
    EXPECT_TRUE(host.Has("Sound LayerComplete.ogg"));
    EXPECT_TRUE(host.Has("RemoveEffects HelpHint"));
    EXPECT_TRUE(hooks.Has("Bonus 0 " + std::to_string(FragAt(1, 1))));
    EXPECT_TRUE(l.complete);
    EXPECT_EQ(s.gameState, GameState::LayerFall);
    EXPECT_EQ(s.timers.lastAction, 1234);
}

TEST_F(Placement, RefusedPutPlaysErrorOrGoesToTheIdleCat) {
    AddLayer({FragAt(1, 1)});
    Hold("1", CellCentre(1, 1).x, CellCentre(1, 1).y);
    EXPECT_FALSE(PutPiece(ctx, 0));
    EXPECT_TRUE(host.Has("Sound Error.ogg"));
    EXPECT_EQ(s.hand, 0);

    host.Clear();
    s.catBodyRect = ClickRect{0, 0, 800, 600};
    EXPECT_FALSE(PutPiece(ctx, 0));
    EXPECT_TRUE(hooks.Has("MakeCatMind"));
    EXPECT_FALSE(host.Has("Sound Error.ogg"));
}

TEST_F(Placement, TakingAThreeCellPieceFreesAllItsFragsAndItsWholeScore) {
    const int layer = AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(1, 2), FragAt(2, 2), FragAt(0, 1)});
    const BoardPoint c = BlockCentre(1, 1);
    Hold("Tri", c.x, c.y);
    ASSERT_TRUE(PutPiece(ctx, 0));
    // Three cells with signatures "3", "12", "0": 3 x 4.
    EXPECT_EQ(s.totalScore, 12);
    EXPECT_TRUE(host.Has("Sound PutBigFishka.ogg"));
    const Layer& l = s.layers[static_cast<std::size_t>(layer)];
    ASSERT_EQ(l.occupied.size(), 3u);

    host.Clear();
    const BoardPoint right = CellCentre(2, 2);
    s.mouseX = right.x;
    s.mouseY = right.y;
    TakePieceFromLevel(ctx, right.x, right.y, 99);
    EXPECT_TRUE(l.occupied.empty());
    EXPECT_TRUE(l.occupiedTypes.empty());
    EXPECT_TRUE(l.occupiedPieces.empty());
    EXPECT_EQ(s.hand, 0);
    EXPECT_EQ(s.pieces[0].state, kStateHand);
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_EQ(s.levelScore, 0);
    EXPECT_TRUE(host.Has("Sound GetFishka.ogg"));
    EXPECT_TRUE(host.Has("Set WGame_LScoreCount.Caption=0"));
}

TEST_F(Placement, TakenPieceIsCentredOnTheMouse) {
    const int layer = AddLayer({FragAt(1, 1), FragAt(2, 1)});
    Place(layer, FragAt(1, 1), "0");
    host.sizes["0.png"] = {54, 46};
    s.mouseX = 300;
    s.mouseY = 200;
    TakePieceFromLevel(ctx, CellCentre(1, 1).x, CellCentre(1, 1).y, 0);
    EXPECT_EQ(s.pieces[0].x, 300 - 27);
    EXPECT_EQ(s.pieces[0].y, 200 - 23);
}

TEST_F(Placement, NothingIsTakenFromAnEmptyFragACompleteLayerOrTheTutorialBoard) {
    const int layer = AddLayer({FragAt(1, 1), FragAt(2, 1)});
    Place(layer, FragAt(1, 1), "0");
    const BoardPoint c = CellCentre(1, 1);
    TakePieceFromLevel(ctx, CellCentre(2, 1).x, CellCentre(2, 1).y, 0);
    EXPECT_EQ(s.hand, -1);
    s.sceneNumber = 1;
    s.levelNumber = 0;
    TakePieceFromLevel(ctx, c.x, c.y, 0);
    EXPECT_EQ(s.hand, -1);
    s.sceneNumber = 2;
    s.layers[0].active = false;
    s.layers[0].complete = true;
    TakePieceFromLevel(ctx, c.x, c.y, 0);
    EXPECT_EQ(s.hand, -1);
}

TEST_F(Placement, DeletePieceRenumbersHandQueueAndLayers) {
    const int layer = AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(3, 1)});
    for (int i = 0; i < 8; ++i) {
        s.pieces.push_back(Piece{});
    }
    s.hand = 7;
    s.queue = {3, -1, 5, 4, 6};
    s.layers[static_cast<std::size_t>(layer)].AppendOccupied(FragAt(1, 1), 0, 2);
    s.layers[static_cast<std::size_t>(layer)].AppendOccupied(FragAt(2, 1), 0, 6);
    DeletePiece(s, 4);
    EXPECT_EQ(s.pieces.size(), 7u);
    EXPECT_EQ(s.hand, 6);
    EXPECT_EQ(s.queue, (std::vector<int>{3, -1, 4, 4, 5}));
    EXPECT_EQ(s.layers[0].occupiedPieces, (std::vector<int>{2, 5}));
    // An unknown number changes nothing.
    DeletePiece(s, 99);
    EXPECT_EQ(s.pieces.size(), 7u);
}

struct ColourCase {
    int groupSize;
    int bonus;
    const char* scoreFile;
};

class ColourGroups : public BoardFixture, public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourGroups, GroupsOfThreeOrMorePayFiftyEach) {
    const ColourCase c = GetParam();
    std::vector<int> frags;
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kCols; ++i) {
            frags.push_back(FragAt(i, j));
        }
    }
    const int layer = AddLayer(frags);
    // Yellow pieces in reading order; a green piece beside them does not join.
    for (int n = 0; n < c.groupSize; ++n) {
        Place(layer, FragAt(n % kCols, n / kCols), "0", kColourYellow);
    }
    Place(layer, FragAt(kCols - 1, kRows - 1), "0", kColourGreen);
    host.sizes["CubicPlate0.png"] = {54, 46};
    CheckColorPiece(ctx, layer, FragAt(0, 0));
    EXPECT_EQ(s.totalScore, c.bonus);
    EXPECT_EQ(s.levelScore, 0);
    const bool paid = c.bonus > 0;
    EXPECT_EQ(host.Has("Sound ColorBonus.ogg"), paid);
    EXPECT_EQ(s.pieces[0].colour, paid ? kColourNormal : kColourYellow);
    EXPECT_EQ(s.pieces.back().colour, kColourGreen);
    if (paid) {
        EXPECT_EQ(host.Count("Effect ColorBonus efColorBonus1.xml"), c.groupSize);
        EXPECT_TRUE(host.Has(std::string("Effect ScoreColorUp ") + c.scoreFile));
        EXPECT_EQ(host.effects.front().picture, "CubicPlateColor1.png");
        EXPECT_EQ(host.effects.front().x, geo.RefX(FragAt(0, 0)) + 27);
        EXPECT_EQ(host.effects.back().text, "+50");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ColourGroups,
                         ::testing::Values(ColourCase{2, 0, ""}, ColourCase{3, 150, "efColorBonusScore1.xml"},
                                           ColourCase{12, 600, "efColorBonusScore7.xml"}));

TEST_F(Placement, NeededFishCollectsTheOpenBordersOfOccupiedNeighbours) {
    const int layer = AddLayer({FragAt(0, 1), FragAt(1, 1), FragAt(2, 1), FragAt(1, 0), FragAt(1, 2)});
    const int f = FragAt(1, 1);
    EXPECT_EQ(NeededFishInLayerFrag(geo, s.layers[0], f), geo.SimpleTypeByName("0"));
    Place(layer, FragAt(2, 1), "3");   // opens toward f: f needs border 1
    Place(layer, FragAt(1, 0), "24");  // border 2 opens toward f: f needs border 4
    Place(layer, FragAt(0, 1), "3");   // closed toward f
    EXPECT_EQ(NeededFishInLayerFrag(geo, s.layers[0], f), geo.SimpleTypeByName("14"));
    EXPECT_EQ(NeededFishInLayerFrag(geo, s.layers[0], FragAt(2, 1)), -1);
}

TEST_F(Placement, CompletingALayerActivatesTheFirstHigherLayerWhoseSupportsAreDone) {
    AddLayer({FragAt(1, 1)}, 0);
    AddLayer({FragAt(2, 1)}, 0);
    const int top = AddLayer({FragAt(1, 1), FragAt(2, 1)}, 1);
    Place(0, FragAt(1, 1), "0");
    CheckLevelComplete(ctx);
    EXPECT_TRUE(s.layers[0].complete);
    EXPECT_FALSE(s.layers[0].active);
    EXPECT_FALSE(s.layers[static_cast<std::size_t>(top)].active);
    EXPECT_EQ(s.activatedLayer, -1);
    Place(1, FragAt(2, 1), "0");
    CheckLevelComplete(ctx);
    EXPECT_TRUE(s.layers[static_cast<std::size_t>(top)].active);
    EXPECT_EQ(s.activatedLayer, top);
    EXPECT_EQ(s.fallingLayer, 1);
}

}  // namespace
}  // namespace gw::test
