/*
 * Checks the effect requests that board rules send to the host, which the fixture records as
 * EffectRequest entries and call strings instead of drawing them. Layer sparkles are placed from
 * piece positions, picture size and layer altitude. The play-elements effect slides in and out
 * along opposite paths.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board_effects.h"
#include "test_board.h"

namespace gw::test {
namespace {

// The third cell belongs to the first piece again, so two pieces give two effects. With 1.png at
// 50 x 40 and altitude 2: x = piece x + 25, y = piece y + 20 - 50.
TEST(BoardEffects, LayerSparklesOncePerPieceRaisedByItsAltitude) {
    BoardFixture f;
    const int layer = f.AddLayer({FragAt(0, 0), FragAt(1, 0), FragAt(2, 0)}, 2);
    const int piece = f.Place(layer, FragAt(0, 0), "1");
    f.Place(layer, FragAt(1, 0), "2");
    // A second cell of the first piece must not sparkle twice.
    f.s.layers[static_cast<std::size_t>(layer)].AppendOccupied(FragAt(2, 0), 0, piece);
    f.host.sizes["1.png"] = PicSize{50, 40};
    CreateLayerSparkleFishEffect(f.ctx, layer);
    ASSERT_EQ(f.host.effects.size(), 2u);
    const EffectRequest& e = f.host.effects[0];
    EXPECT_EQ(e.name, "SparkleLayer");
    EXPECT_EQ(e.file, "efSparkle.xml");
    EXPECT_EQ(e.x, f.s.pieces[static_cast<std::size_t>(piece)].x + 25);
    EXPECT_EQ(e.y, f.s.pieces[static_cast<std::size_t>(piece)].y + 20 - 50);
    f.host.effects.clear();
    // An index with no layer behind it yields no request.
    CreateLayerSparkleFishEffect(f.ctx, 7);
    EXPECT_TRUE(f.host.effects.empty());
}

// Slide in, then out: four requests in all, and across both calls the AccelerateDP effects are
// removed exactly once.
TEST(BoardEffects, ElementsSlideInAndOutAlongOppositePaths) {
    BoardFixture f;
    StartPlayElementsEffect(f.ctx, true);
    StartPlayElementsEffect(f.ctx, false);
    ASSERT_EQ(f.host.effects.size(), 4u);
    EXPECT_EQ(f.host.effects[0].pathScript, "Set Linear; Set Timing 1; Path (970,399) (629,399); Ending Stop;");
    EXPECT_EQ(f.host.effects[3].pathScript, "Set Linear; Set Timing 1; Path (737,550) (862,650); Ending Stop;");
    EXPECT_EQ(std::count(f.host.calls.begin(), f.host.calls.end(), std::string("RemoveEffects AccelerateDP")), 1);
}

}  // namespace
}  // namespace gw::test
