/*
 * Checks that GraphicHost forwards its drawing calls to a SurfaceEngine and that they land on the
 * "MemoryBufer" surface. The fixture builds the engine first and hands it to the host, so the
 * member order matters. Its draws use a white 2x2 "dot" with an opaque map, which makes tint
 * results easy to predict.
 */
#include <gtest/gtest.h>

#include "gfx/graphic_host.h"
#include "surface_fixture.h"

namespace gw {
namespace {

using test::Bgrx;
using test::Colour;
using test::GetPixel;

class GraphicHostTest : public ::testing::Test {
protected:
    GraphicHostTest() : engine(test::Format32(), 800, 600), host(engine) {
        engine.AddEmptySurface("MemoryBufer", 800, 600);
        engine.AddEmptySurface("dot", 2, 2);
        engine.CreateAlphaChannel("dot", 255);
        test::FillPixels(engine, "dot", Bgrx(255, 255, 255));
    }
    SurfaceEngine engine;
    GraphicHost host;
};

TEST_F(GraphicHostTest, CallbacksDrawIntoTheBackBuffer) {
    host.Draw("dot", 0, 0, 255, std::nullopt);
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 1, 1), Bgrx(255, 255, 255));
    host.DrawColored("dot", 10, 0, Colour(0, 0, 255));
    // A blue tint at full alpha gives a = 254, so blue is 255 * 254 >> 8 = 253.
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 10, 0), Bgrx(253, 0, 0));
    host.DrawColoredAlpha("dot", 20, 0, Colour(0, 0, 255), 0);
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 20, 0), 0u);
    // Rect {1, 1, 1, 1} picks the dot's single pixel (1, 1), so only column 30 changes.
    host.LowExtDraw("dot", Rect{1, 1, 1, 1}, 30, 0, Colour(255, 0, 0), 255);
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 30, 0), Bgrx(0, 0, 253));
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 31, 0), 0u);
    host.DrawRect(Rect{40, 0, 42, 1}, Colour(255, 255, 255), 255);
    // Rect alpha 255 blends white as 255 * 255 >> 8 = 254 over the black buffer.
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 41, 0), Bgrx(254, 254, 254));
    // "Bump" is never added; the call only has to return.
    host.DrawBumpMap("dot", "Bump", 0, 0);
    EXPECT_EQ(host.GetPictureSize("dot"), (SurfaceSize{2, 2}));
    EXPECT_EQ(host.GetPictureSize("none"), (SurfaceSize{0, 0}));
    EXPECT_EQ(host.GetScreenSize(), (SurfaceSize{800, 600}));
}

TEST_F(GraphicHostTest, ExtDrawNeverReadsPastTheGlyphBatch) {
    // Every record is placed at (5, 5) except the last at (7, 5). A pixel at 7 proves the last
    // record was drawn.
    for (GlyphRecord& glyph : host.GlyphBatch()) glyph = GlyphRecord{0, 0, 0, 0, 5, 5, Colour(0, 255, 0), 255};
    host.GlyphBatch().back().x = 7;
    // Far more records are asked for than the batch holds. All of them still get drawn, and the
    // call has to return normally. The negative count below is handled the same way.
    host.ExtDraw("dot", 1000000);
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 5, 5), Bgrx(0, 253, 0));
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 7, 5), Bgrx(0, 253, 0));
    host.ExtDraw("dot", -4);
}

}  // namespace
}  // namespace gw
