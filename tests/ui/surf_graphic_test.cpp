/*
 * Exercises SurfaceUiGraphic over a real SurfaceEngine in a 32-bit format, reading results back
 * from the back buffer pixel by pixel. The fixture clears an 800 by 600 back buffer to zero and
 * fills a 4 by 3 picture "pic" with a non-zero value, so any non-zero pixel marks a draw. The
 * GraphicHost sits between the engine and the graphic. The last tests detach it or overfill its
 * glyph batch.
 */
#include <gtest/gtest.h>

#include "gfx/surface_engine.h"
#include "ui/surf_graphic.h"

namespace gw {
namespace {

class SurfGraphicTest : public ::testing::Test {
protected:
    SurfGraphicTest() : surfaces(SurfPixelFormat::FromMasks(32, 0xff0000, 0x00ff00, 0x0000ff), 800, 600), host(surfaces), graphic(&host) {
        surfaces.AddEmptySurface(GraphicHost::kBackBuffer, 800, 600);
        surfaces.ClearSurface(GraphicHost::kBackBuffer, 0);
        surfaces.AddEmptySurface("pic", 4, 3);
        surfaces.ClearSurface("pic", 200);
    }
    uint32_t Pixel(int x, int y) const {
        const SurfaceRecord* back = surfaces.FindSurface(GraphicHost::kBackBuffer);
        // Masks off the top byte, which the format's masks leave unused, so only colour bits are
        // compared.
        return reinterpret_cast<const uint32_t*>(back->Row(y))[x] & 0xFFFFFFu;
    }
    SurfaceEngine surfaces;
    GraphicHost host;
    SurfaceUiGraphic graphic;
};

TEST_F(SurfGraphicTest, DrawsPicturesAndPartsOfThemIntoTheBackBuffer) {
    // The 4 by 3 picture at (10, 10) covers x 10 to 13 and y 10 to 12, so (14, 10) and (9, 10)
    // stay black.
    graphic.Draw("pic", "", bmNormal, 10, 10, 255, nullptr);
    EXPECT_NE(Pixel(10, 10), 0u);
    EXPECT_NE(Pixel(13, 12), 0u);
    EXPECT_EQ(Pixel(14, 10), 0u);
    EXPECT_EQ(Pixel(9, 10), 0u);
    const Rect part{1, 0, 2, 1};  // one pixel, right and bottom exclusive
    // Only source pixel (1, 0) is copied, landing at (50, 50).
    graphic.Draw("pic", "", bmNormal, 50, 50, 255, &part);
    EXPECT_NE(Pixel(50, 50), 0u);
    EXPECT_EQ(Pixel(51, 50), 0u);
    EXPECT_EQ(Pixel(50, 51), 0u);
    // An unknown picture draws nothing and does not fail.
    graphic.Draw("missing", "", bmNormal, 100, 100, 255, nullptr);
    EXPECT_EQ(Pixel(100, 100), 0u);
}

TEST_F(SurfGraphicTest, ReportsSizesAndForwardsSoundsAndWindowNotices) {
    int w = -1;
    int h = -1;
    graphic.GetPictureSize(w, h, "pic");
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
    graphic.GetPictureSize(w, h, "missing");
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    graphic.GetScreenSize(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    std::vector<std::string> heard;
    // With no OnPlaySound set, the sound is dropped.
    graphic.PlaySound("nobody listens");
    graphic.OnPlaySound = [&](const std::string& s) { heard.push_back("sound " + s); };
    graphic.OnPostFormDraw = [&](const std::string& s) { heard.push_back("drawn " + s); };
    graphic.PlaySound("click.ogg");
    graphic.PostFormDraw("WTitle");
    EXPECT_EQ(heard, (std::vector<std::string>{"sound click.ogg", "drawn WTitle"}));
}

TEST_F(SurfGraphicTest, WithoutSurfacesNothingIsDrawnButSoundsStillPlay) {
    // Detaches the host; the fixture's back buffer remains, so it can still be read.
    graphic.SetHost(nullptr);
    std::vector<std::string> heard;
    graphic.OnPlaySound = [&](const std::string& s) { heard.push_back(s); };
    graphic.Draw("pic", "", bmNormal, 10, 10, 255, nullptr);
    const GlyphDraw glyph{};
    graphic.ExtDraw("pic", std::span(&glyph, 1));
    EXPECT_EQ(Pixel(10, 10), 0u);
    int w = -1;
    int h = -1;
    graphic.GetPictureSize(w, h, "pic");
    EXPECT_EQ(w, 0);
    graphic.GetScreenSize(w, h);
    // The screen size is still reported as 800 by 600 with no host.
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    graphic.PlaySound("a.ogg");
    EXPECT_EQ(heard, std::vector<std::string>{"a.ogg"});
}

TEST_F(SurfGraphicTest, GlyphBatchesBeyondTheBatchSizeAreCut) {
    std::vector<GlyphDraw> glyphs(GraphicHost::kGlyphBatchSize + 10);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The fifth field is i % 800 and the sixth is 20; the check at (5, 20) below expects glyph
        // 5 to have been drawn there.
        glyphs[i] = {0, 0, 0, 0, static_cast<int>(i % 800), 20, 0xFFFFFF, 255};
    }
    surfaces.CreateAlphaChannel("pic", 255);
    graphic.ExtDraw("pic", glyphs);
    // The ten glyphs past kGlyphBatchSize are dropped, while those kept are still drawn.
    EXPECT_EQ(host.GlyphBatch().size(), GraphicHost::kGlyphBatchSize);
    EXPECT_NE(Pixel(5, 20), 0u);
}

}  // namespace
}  // namespace gw
