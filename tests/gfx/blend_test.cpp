/*
 * Checks SurfaceEngine's drawing calls by building small named surfaces, filling them with the
 * fixture helpers, drawing once or twice and reading single pixels back. Each test makes its own
 * engine from a pixel format (32-bit, 565 or 555) and a screen size. Surfaces are added by name
 * before any draw, and a source that is drawn with alpha gets its map from CreateAlphaChannel
 * first. Draws that name a missing surface or take far-off coordinates are called with no
 * expectation beyond returning. The 32-bit blend cases fit a = alpha * map >> 8 and channel = (src
 * * a + dst * (255 - a)) >> 8.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/surface_engine.h"
#include "surface_fixture.h"

namespace gw {
namespace {

using test::Bgrx;
using test::Colour;
using test::GetPixel;
using test::Rgb555;
using test::Rgb565;
using test::SetAlpha;
using test::SetPixel;

// One table row: src and dst filled with source and dest, one DrawWithAlphaChannel call, and the
// value each checked dst pixel must hold afterwards.
struct PixelCase {
    const char* name;
    SurfPixelFormat format;
    uint32_t source;
    uint32_t dest;
    // Value that CreateAlphaChannel writes into every entry of the source's alpha map.
    uint8_t mapAlpha;  // A
    // Draw alpha. With the map it gives a = alpha * map >> 8, so 255 and 255 give 254 unless the
    // plain copy path is taken.
    uint8_t alpha;     // G
    // Tint level, passed last. At 0 the colour is not used. At 1 the result is nearly the pure
    // colour, and at 255 it is nearly the picture.
    uint8_t level;     // T
    uint32_t colour;
    uint32_t expected;
};

TEST(SurfEngineBlend, PixelArithmeticIsExactInBothFormats) {
    const SurfPixelFormat f32 = test::Format32();
    const SurfPixelFormat f565 = test::Format565();
    const SurfPixelFormat f555 = test::Format555();
    // Half-alpha trace: a = 128 * 255 >> 8 = 127, so blue (200 * 127 + 0) >> 8 = 99, green (100 *
    // 127 + 100 * 128) >> 8 = 99 and red (0 + 200 * 128) >> 8 = 100. In 565 the same rule gives
    // red 31 * 127 >> 8 = 15, green 63 * 128 >> 8 = 31 and blue (1270 + 2560) >> 8 = 14.
    const std::vector<PixelCase> cases = {
        {"32 alpha 0 draws nothing", f32, Bgrx(10, 20, 30), Bgrx(1, 2, 3, 77), 255, 0, 0, 0, Bgrx(1, 2, 3, 77)},
        {"32 map 0 draws nothing", f32, Bgrx(10, 20, 30), Bgrx(1, 2, 3, 77), 0, 255, 0, 0, Bgrx(1, 2, 3, 77)},
        {"32 opaque copies, keeps byte 3", f32, Bgrx(10, 20, 30, 5), Bgrx(1, 2, 3, 77), 255, 255, 0, 0,
         Bgrx(10, 20, 30, 77)},
        {"32 tint makes a = 254", f32, Bgrx(255, 255, 255), Bgrx(100, 100, 100, 9), 255, 255, 1, Colour(255, 0, 0),
         Bgrx(0, 0, 253, 9)},
        {"32 half alpha", f32, Bgrx(200, 100, 0), Bgrx(0, 100, 200), 255, 128, 0, 0, Bgrx(99, 99, 100)},
        {"32 a = 0 still scales by 255/256", f32, Bgrx(0, 0, 0), Bgrx(100, 200, 255), 1, 255, 0, 0,
         Bgrx(99, 199, 254)},
        {"32 tint rounds a negative step down", f32, Bgrx(0, 0, 0), Bgrx(0, 0, 0), 255, 255, 128, Colour(0, 0, 255),
         Bgrx(126, 0, 0)},
        {"565 alpha 0 draws nothing", f565, Rgb565(1, 2, 3), Rgb565(4, 5, 6), 255, 0, 0, 0, Rgb565(4, 5, 6)},
        {"565 opaque copies the word", f565, Rgb565(31, 1, 2), Rgb565(4, 5, 6), 255, 255, 0, 0, Rgb565(31, 1, 2)},
        {"565 a = 0 leaves the pixel", f565, Rgb565(0, 0, 0), Rgb565(31, 63, 31), 1, 255, 0, 0, Rgb565(31, 63, 31)},
        {"565 half alpha", f565, Rgb565(31, 0, 10), Rgb565(0, 63, 20), 255, 128, 0, 0, Rgb565(15, 31, 14)},
        {"565 red tint of white", f565, Rgb565(31, 63, 31), 0, 255, 255, 1, Colour(255, 0, 0), Rgb565(30, 0, 0)},
        {"565 level 255 keeps the picture", f565, Rgb565(10, 20, 30), 0, 255, 255, 255, Colour(255, 255, 255),
         Rgb565(9, 19, 29)},
        {"555 half alpha", f555, Rgb555(31, 0, 10), Rgb555(0, 31, 20), 255, 128, 0, 0, Rgb555(15, 15, 14)},
        {"555 red tint uses the 5-bit red", f555, Rgb555(31, 31, 31), 0, 255, 255, 1, Colour(255, 0, 0),
         Rgb555(30, 0, 0)},
    };
    for (const PixelCase& c : cases) {
        // Every case runs against each kernel set, so all sets must produce the same exact values.
        for (KernelLevel level : {KernelLevel::Scalar, KernelLevel::Sse2, KernelLevel::Avx2}) {
            SurfaceEngine engine(c.format, 800, 600);
            // UseKernels reports false for a set this machine cannot run, and that pass is
            // skipped.
            if (!engine.UseKernels(level)) continue;
            // Rows of 40 pixels so the SIMD routines see whole blocks as well as a tail.
            ASSERT_TRUE(engine.AddEmptySurface("src", 40, 1));
            ASSERT_TRUE(engine.AddEmptySurface("dst", 40, 1));
            engine.CreateAlphaChannel("src", c.mapAlpha);
            test::FillPixels(engine, "src", c.source);
            test::FillPixels(engine, "dst", c.dest);
            engine.DrawWithAlphaChannel("src", "dst", 0, 0, c.alpha, std::nullopt, c.colour, c.level);
            // First pixel, one inside the SIMD blocks and the last one in the tail. All three must
            // agree.
            for (int x : {0, 17, 39}) {
                EXPECT_EQ(GetPixel(engine, "dst", x, 0), c.expected)
                    << c.name << " with " << engine.Kernels().name << " at " << x;
            }
        }
    }
}

// The tint at level 1 gives a = 254, so red is (255 * 254) >> 8 = 253 while blue and green stay 0.
TEST(SurfEngineBlend, RedTintOfWhiteAtLevelOneIsAlmostPureRed) {
    SurfaceEngine engine(test::Format32(), 800, 600);
    engine.AddEmptySurface("MemoryBufer", 800, 600);
    engine.AddEmptySurface("white", 2, 2);
    engine.CreateAlphaChannel("white", 255);
    test::FillPixels(engine, "white", Bgrx(255, 255, 255));
    // The 2x2 picture at (3, 4) covers (4, 5), the pixel read back.
    engine.DrawWithAlphaChannel("white", "MemoryBufer", 3, 4, 255, std::nullopt, Colour(255, 0, 0), 1);
    const uint32_t pixel = GetPixel(engine, "MemoryBufer", 4, 5);
    EXPECT_EQ(pixel & 0xffffu, 0u);
    EXPECT_GE((pixel >> 16) & 0xffu, 253u);
}

// A picture without alpha map is copied opaque, and a rect is widened by one pixel to the
// right and bottom for that copy; tints do not apply to it.
TEST(SurfEngineBlend, PictureWithoutAlphaMapIsCopiedWithWidenedRect) {
    for (const SurfPixelFormat& format : {test::Format32(), test::Format565()}) {
        SurfaceEngine engine(format, 800, 600);
        engine.AddEmptySurface("jpeg", 4, 4);
        engine.AddEmptySurface("dst", 10, 10);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) SetPixel(engine, "jpeg", x, y, static_cast<uint32_t>(0x100 + y * 4 + x));
        }
        // Rect {1, 1, 2, 2} picks source pixels (1, 1) through (2, 2). Alpha 100 and the red tint
        // are ignored because "jpeg" has no alpha map.
        engine.DrawWithAlphaChannel("jpeg", "dst", 5, 5, 100, Rect{1, 1, 2, 2}, Colour(255, 0, 0), 1);
        // 0x105 is source (1, 1) = 0x100 + 4 + 1, and 0x10a below is source (2, 2) = 0x100 + 8 +
        // 2, copied unchanged.
        EXPECT_EQ(GetPixel(engine, "dst", 5, 5), 0x105u);
        EXPECT_EQ(GetPixel(engine, "dst", 6, 6), 0x10au);
        EXPECT_EQ(GetPixel(engine, "dst", 7, 7), 0u);
        EXPECT_EQ(GetPixel(engine, "dst", 4, 4), 0u);
    }
}

TEST(SurfEngineBlend, DrawingAtNegativeXShowsTheRightPart) {
    for (const SurfPixelFormat& format : {test::Format32(), test::Format565()}) {
        SurfaceEngine engine(format, 800, 600);
        engine.AddEmptySurface("strip", 20, 1);
        engine.AddEmptySurface("dst", 30, 1);
        engine.CreateAlphaChannel("strip", 255);
        for (int x = 0; x < 20; ++x) SetPixel(engine, "strip", x, 0, static_cast<uint32_t>(x + 1));
        // Drawn at x = -10, so the first ten columns fall off and dst x shows strip x + 10, which
        // holds x + 11.
        engine.DrawWithAlphaChannel("strip", "dst", -10, 0, 255);
        for (int x = 0; x < 10; ++x) EXPECT_EQ(GetPixel(engine, "dst", x, 0), static_cast<uint32_t>(x + 11)) << x;
        // The strip ends at dst column 9, so column 10 keeps its cleared 0.
        EXPECT_EQ(GetPixel(engine, "dst", 10, 0), 0u);
    }
}

// Rectangles from callers are cut to both surfaces; nothing outside them is read or written.
TEST(SurfEngineBlend, CallerRectanglesAreClippedToBothSurfaces) {
    SurfaceEngine engine(test::Format32(), 800, 600);
    engine.AddEmptySurface("src", 4, 4);
    engine.AddEmptySurface("dst", 8, 8);
    engine.CreateAlphaChannel("src", 255);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) SetPixel(engine, "src", x, y, static_cast<uint32_t>(1 + y * 4 + x));
    }
    // Rect right and bottom of 50 are cut to the 4x4 source, and dst is cut at 8, so only source
    // (2..3, 2..3) lands on dst (6..7, 6..7).
    engine.DrawWithAlphaChannel("src", "dst", 6, 6, 255, Rect{2, 2, 50, 50});
    // Source (2, 2) holds 1 + 2 * 4 + 2 = 11, and (3, 3) holds 16.
    EXPECT_EQ(GetPixel(engine, "dst", 6, 6), 11u);
    EXPECT_EQ(GetPixel(engine, "dst", 7, 7), 16u);
    // The negative left and top are clipped to 0, and the cut amount moves the target by (3, 1).
    // Columns 0 and 1 of source row 0 land on dst (3, 1) and (4, 1); column 2 stays clear.
    engine.DrawWithAlphaChannel("src", "dst", 0, 0, 255, Rect{-3, -1, 1, 0});
    EXPECT_EQ(GetPixel(engine, "dst", 3, 1), 1u);
    EXPECT_EQ(GetPixel(engine, "dst", 4, 1), 2u);
    EXPECT_EQ(GetPixel(engine, "dst", 2, 1), 0u);
    // Huge positions and rects, including ones past the source, must leave every call inside both
    // buffers. The float variant also gets ±1e300.
    for (const Rect& wild : {Rect{-1000000, 0, 2000000000, 3}, Rect{5, 5, 1, 1}, Rect{0, 0, 3, 3}}) {
        engine.DrawWithAlphaChannel("src", "dst", 2000000000, -2000000000, 255, wild);
        engine.DrawSurface("src", "dst", -2000000000, 7, wild);
        engine.DrawWithAlphaChannelAt("src", "dst", -1e300, 1e300, 255, wild);
    }
}

TEST(SurfEngineBlend, DrawSurfaceCopiesOpaqueInsideScreenAndDestination) {
    // A screen only 6 pixels wide limits opaque copies, even though dst is 10 wide.
    SurfaceEngine engine(test::Format32(), 6, 600);
    engine.AddEmptySurface("src", 4, 2);
    engine.AddEmptySurface("dst", 10, 4);
    // Byte 3 carries x, so each read tells which source column arrived and shows that DrawSurface
    // copies it as well.
    for (int x = 0; x < 4; ++x) SetPixel(engine, "src", x, 0, Bgrx(1, 2, 3, static_cast<uint32_t>(x)));
    engine.DrawSurface("src", "dst", 3, 1);
    EXPECT_EQ(GetPixel(engine, "dst", 3, 1), Bgrx(1, 2, 3, 0));
    EXPECT_EQ(GetPixel(engine, "dst", 5, 1), Bgrx(1, 2, 3, 2));
    EXPECT_EQ(GetPixel(engine, "dst", 6, 1), 0u) << "the engine's width bounds opaque copies";
    // At x = -2 the source columns 2 and 3 land on dst 0 and 1. Dst column 2 would need source
    // column 4, which does not exist.
    engine.DrawSurface("src", "dst", -2, 3, Rect{0, 0, 4, 1});
    EXPECT_EQ(GetPixel(engine, "dst", 0, 3), Bgrx(1, 2, 3, 2));
    EXPECT_EQ(GetPixel(engine, "dst", 2, 3), 0u);
}

// Full-width bands of gap-free buffers are copied in one run: the band must land on the right
// rows and leave the others alone, and a surface copied onto itself still goes row by row.
TEST(SurfEngineBlend, DrawSurfaceOfWholeRowsCopiesTheBandOnly) {
    // Eight 16-bit pixels fill a row with no padding after them.
    SurfaceEngine engine(test::Format565(), 8, 6);
    engine.AddEmptySurface("src", 8, 6);
    engine.AddEmptySurface("dst", 8, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) SetPixel(engine, "src", x, y, Rgb565(static_cast<uint32_t>(y), 0, 1));
    }
    // Rect {0, 1, 8, 3} takes source rows 1 and 2 and puts them at dst rows 2 and 3. Every other
    // row must stay 0.
    engine.DrawSurface("src", "dst", 0, 2, Rect{0, 1, 8, 3});
    for (int y = 0; y < 6; ++y) {
        const uint32_t expected = y == 2 || y == 3 ? Rgb565(static_cast<uint32_t>(y) - 1, 0, 1) : 0u;
        EXPECT_EQ(GetPixel(engine, "dst", 7, y), expected) << "row " << y;
    }
    // Copying rows 0..2 down one onto the same surface, row by row from the top, makes each row
    // take the already copied row above. Rows 0..3 all end up with row 0's value.
    engine.DrawSurface("src", "src", 0, 1, Rect{0, 0, 8, 3});
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(GetPixel(engine, "src", 0, y), Rgb565(0, 0, 1)) << "row " << y << " copied after row " << y - 1;
    }
    // Row 4 lies outside the band and keeps its own value, 4.
    EXPECT_EQ(GetPixel(engine, "src", 0, 4), Rgb565(4, 0, 1));
}

TEST(SurfEngineBlend, SubPixelBlendWeighsFourNeighbours) {
    SurfaceEngine engine(test::Format32(), 800, 600);
    engine.AddEmptySurface("src", 3, 3);
    engine.AddEmptySurface("dst", 6, 6);
    engine.CreateAlphaChannel("src", 255);
    SetPixel(engine, "src", 0, 0, Bgrx(200, 0, 0));
    SetPixel(engine, "src", 1, 0, Bgrx(0, 200, 0));
    SetPixel(engine, "src", 0, 1, Bgrx(0, 0, 200));
    SetPixel(engine, "src", 1, 1, Bgrx(100, 100, 100));
    // fx = fy = 0: the whole weight (254) lies on the lower right neighbour.
    engine.DrawWithAlphaChannelAt("src", "dst", 1.0, 1.0, 255);
    // alpha 255 * 254 >> 8 = 253, a = 253 * 255 >> 8 = 251; value 100 * 254 >> 8 = 99.
    EXPECT_EQ(GetPixel(engine, "dst", 1, 1), Bgrx(97, 97, 97));
    // fx = fy = 0.5: four weights of 63 (alpha 252 * 255 >> 8 = 251, a = 250).
    engine.DrawWithAlphaChannelAt("src", "dst", 3.5, 3.5, 255);
    // Blue gathers from source (0, 0) = 200 and (1, 1) = 100, green from (1, 0) = 200 plus 100,
    // and red likewise. Each weight is 63 before the blend by a = 250.
    const uint32_t b = (63 * 200 + 63 * 100) >> 8;
    EXPECT_EQ(GetPixel(engine, "dst", 3, 3), Bgrx((250 * b) >> 8, (250 * ((63 * 300) >> 8)) >> 8, (250 * b) >> 8));
    // At negative positions the fractions stay in [0, 1): x = -0.5 draws column 1 at 0 like 0.5 does column 0.
    engine.ClearSurface("dst", 0);
    // x = -0.5 is split as column -1 plus 0.5, so the drawn pixel at 0 blends columns 0 and 1 like
    // x = 0.5 with the rect starting at column 1.
    engine.DrawWithAlphaChannelAt("src", "dst", -0.5, 0.0, 255);
    const uint32_t atNegative = GetPixel(engine, "dst", 0, 0);
    engine.ClearSurface("dst", 0);
    engine.DrawWithAlphaChannelAt("src", "dst", 0.5, 0.0, 255, Rect{1, 0, 2, 2});
    EXPECT_EQ(atNegative, GetPixel(engine, "dst", 0, 0));

    // Same draw in 565: the dst pixel stays 0.
    SurfaceEngine engine16(test::Format565(), 800, 600);
    engine16.AddEmptySurface("src", 3, 3);
    engine16.AddEmptySurface("dst", 3, 3);
    engine16.CreateAlphaChannel("src", 255);
    test::FillPixels(engine16, "src", 0xffff);
    engine16.DrawWithAlphaChannelAt("src", "dst", 0.0, 0.0, 255);
    EXPECT_EQ(GetPixel(engine16, "dst", 0, 0), 0u) << "the sub-pixel blend is 32-bit only";
}

TEST(SurfEngineBlend, GlyphsAreTintedAndClippedToTheScreen) {
    SurfaceEngine engine(test::Format32(), 8, 8);
    engine.AddEmptySurface("sheet", 4, 2);
    engine.AddEmptySurface("MemoryBufer", 16, 8);
    engine.CreateAlphaChannel("sheet", 255);
    test::FillPixels(engine, "sheet", Bgrx(255, 255, 255));
    // Each record holds a sheet area, a screen position, a tint colour and an alpha. The first is
    // placed at (1, 1), the second at (6, 4), the third at (-1, 6), and the fourth has alpha 0.
    const GlyphRecord glyphs[] = {
        {0, 0, 1, 1, 1, 1, Colour(0, 255, 0), 255},
        {0, 0, 3, 1, 6, 4, Colour(0, 0, 255), 255},   // runs past the 8-pixel screen
        {0, 0, 1, 1, -1, 6, Colour(255, 0, 0), 255},  // starts left of the screen
        {0, 0, 1, 1, 4, 1, Colour(255, 0, 0), 0},     // alpha 0
    };
    engine.DrawGlyphs("sheet", "MemoryBufer", 4, glyphs);
    // A white sheet tinted at full alpha gives 253 in the tint's channel, as in the single-draw
    // tint case.
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 1, 1), Bgrx(0, 253, 0));
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 7, 4), Bgrx(253, 0, 0));
    // The second glyph is cut at the screen's right edge (8) even though the back buffer is 16
    // wide.
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 8, 4), 0u);
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 0, 6), Bgrx(0, 0, 253));
    // The third glyph, placed at x = -1, reaches column 0 and no further.
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 1, 6), 0u);
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 4, 1), 0u);

    engine.AddEmptySurface("opaqueSheet", 2, 2);
    test::FillPixels(engine, "opaqueSheet", Bgrx(9, 9, 9));
    // A count of 1 draws only the first record. Without an alpha map on the sheet nothing at all
    // is drawn.
    engine.DrawGlyphs("opaqueSheet", "MemoryBufer", 1, glyphs);
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 0, 0), 0u) << "glyph sheets need an alpha map";
}

TEST(SurfEngineBlend, DrawRectBlendsColourIn32BitsAndDarkensIn16Bits) {
    SurfaceEngine engine(test::Format32(), 800, 600);
    engine.AddEmptySurface("dst", 4, 4);
    test::FillPixels(engine, "dst", Bgrx(100, 100, 100, 7));
    // The rect starts left of the surface and runs far past it, so it is cut to columns 0..3 and
    // rows 2..3.
    engine.DrawRect("dst", Rect{-5, 2, 100, 100}, Colour(255, 0, 0), 128);
    // With a = 128: blue and green (0 + 100 * 127) >> 8 = 49, red (255 * 128 + 100 * 127) >> 8 =
    // 177. Byte 3 keeps its 7.
    EXPECT_EQ(GetPixel(engine, "dst", 0, 2), Bgrx(49, 49, 177, 7));
    EXPECT_EQ(GetPixel(engine, "dst", 3, 3), Bgrx(49, 49, 177, 7)) << "the last column and row are covered";
    EXPECT_EQ(GetPixel(engine, "dst", 0, 1), Bgrx(100, 100, 100, 7));

    for (const SurfPixelFormat& format : {test::Format565(), test::Format555()}) {
        SurfaceEngine engine16(format, 800, 600);
        engine16.AddEmptySurface("dst", 4, 4);
        const uint32_t full = format.FromRgb(255, 255, 255);
        test::FillPixels(engine16, "dst", full);
        // White at 128 over white halves each 16-bit channel (31 to 15, 63 to 31) instead of
        // blending in the colour. Pixel (3, 3) is left full.
        engine16.DrawRect("dst", Rect{1, 1, 3, 3}, Colour(255, 255, 255), 128);
        const uint32_t expected = format.Is16() && format.greenBits == 6 ? Rgb565(15, 31, 15) : Rgb555(15, 15, 15);
        EXPECT_EQ(GetPixel(engine16, "dst", 1, 1), expected) << format.Name();
        EXPECT_EQ(GetPixel(engine16, "dst", 3, 3), full) << format.Name();
    }
}

TEST(SurfEngineBlend, AddSurfacesSaturatesEachChannel) {
    SurfaceEngine engine(test::Format32(), 800, 600);
    engine.AddEmptySurface("target", 8, 2);
    engine.AddEmptySurface("addend", 8, 2);
    test::FillPixels(engine, "target", Bgrx(50, 100, 200, 250));
    test::FillPixels(engine, "addend", Bgrx(100, 100, 100, 10));
    // The last rect acts as a clip. {1, 0, 800, 1} lets only row 0 from column 1 on change. Each
    // channel, byte 3 too, is clamped to 255: 200 + 100 and 250 + 10 both give 255.
    engine.AddSurfaces("target", "addend", Rect{0, 0, 8, 2}, Rect{1, 0, 800, 1});
    EXPECT_EQ(GetPixel(engine, "target", 1, 0), Bgrx(150, 200, 255, 255));
    EXPECT_EQ(GetPixel(engine, "target", 0, 0), Bgrx(50, 100, 200, 250)) << "outside the clip rect";
    EXPECT_EQ(GetPixel(engine, "target", 1, 1), Bgrx(50, 100, 200, 250)) << "outside the clip rect";
    // Whole rows of both buffers, every pixel summed once.
    engine.AddSurfaces("target", "addend", Rect{0, 0, 8, 2});
    EXPECT_EQ(GetPixel(engine, "target", 0, 0), Bgrx(150, 200, 255, 255));
    EXPECT_EQ(GetPixel(engine, "target", 7, 1), Bgrx(150, 200, 255, 255));
    // Pixel (1, 0) was summed twice: blue 50 + 100 + 100 = 250, and the rest saturated.
    EXPECT_EQ(GetPixel(engine, "target", 1, 0), Bgrx(250, 255, 255, 255));
    // An empty or off-surface rect and a missing addend are called with no expectation beyond
    // returning.
    engine.AddSurfaces("target", "addend", Rect{5, 5, 5, 9});
    engine.AddSurfaces("target", "missing", Rect{0, 0, 8, 2});

    SurfaceEngine engine16(test::Format565(), 800, 600);
    engine16.AddEmptySurface("target", 3, 1);
    engine16.AddEmptySurface("addend", 3, 1);
    test::FillPixels(engine16, "target", Rgb565(20, 40, 5));
    test::FillPixels(engine16, "addend", Rgb565(20, 10, 5));
    // In 16 bits the clip rect is the whole screen whatever the caller gives.
    engine16.AddSurfaces("target", "addend", Rect{0, 0, 3, 1}, Rect{2, 0, 3, 1});
    // Each 565 channel saturates at its own width: red 20 + 20 stops at 31, green 40 + 10 = 50 and
    // blue 5 + 5 = 10.
    EXPECT_EQ(GetPixel(engine16, "target", 0, 0), Rgb565(31, 50, 10));
}

TEST(SurfEngineBlend, SurfaceListUpkeep) {
    SurfaceEngine engine(test::Format32(), 800, 600);
    // A zero-sized surface is refused and not added to the list.
    EXPECT_FALSE(engine.AddEmptySurface("bad", 0, 5));
    EXPECT_EQ(engine.IndexOfSurface("bad"), -1);
    ASSERT_TRUE(engine.AddEmptySurface("a", 3, 2));
    ASSERT_TRUE(engine.AddEmptySurface("b", 5, 7));
    EXPECT_EQ(engine.GetSurfaceSize("b"), (SurfaceSize{5, 7}));
    EXPECT_EQ(engine.GetSurfaceSize("B"), (SurfaceSize{0, 0})) << "names are case-sensitive";
    engine.DeleteSurface("a");
    // Deleting "a" moves "b" down to index 0.
    EXPECT_EQ(engine.IndexOfSurface("b"), 0);
    engine.CreateAlphaChannel("b", 9);
    engine.CreateAlphaChannel("b", 1);
    // Index 34 is the last entry of the 5x7 map.
    EXPECT_EQ(engine.FindSurface("b")->Alpha[34], 9) << "an existing alpha map is kept";
    engine.ClearSurface("b", 0xab);
    // ClearSurface fills bytes, so 0xab becomes 0xabababab in a 32-bit pixel.
    EXPECT_EQ(GetPixel(engine, "b", 4, 6), 0xababababu);
    // The fill rect runs past the 5x7 surface and is cut to columns 3..4 and rows 5..6.
    engine.FillSurfaceRect("b", Rect{3, 5, 10, 10}, 0);
    EXPECT_EQ(GetPixel(engine, "b", 3, 5), 0u);
    EXPECT_EQ(GetPixel(engine, "b", 4, 6), 0u);
    EXPECT_EQ(GetPixel(engine, "b", 2, 6), 0xababababu);
    engine.DrawWithAlphaChannel("missing", "b", 0, 0, 255);
    engine.DrawRect("missing", Rect{0, 0, 1, 1}, 0, 0);
}

TEST(SurfPixelFormat, NamesAndConversion) {
    EXPECT_EQ(test::Format565().Name(), "B5G6R5");
    EXPECT_EQ(test::Format555().Name(), "B5G5R5");
    EXPECT_EQ(test::Format32().Name(), "B8G8R8");
    EXPECT_EQ(SurfPixelFormat::FromPlatform(platform::PixelFormat::RGB565).Name(), "B5G6R5");
    // FromRgb keeps the top bits of each channel: 0xff gives 31, 0x80 gives 32 in six bits or 16
    // in five, and 0x08 gives 1.
    EXPECT_EQ(test::Format565().FromRgb(0xff, 0x80, 0x08), Rgb565(31, 32, 1));
    EXPECT_EQ(test::Format555().FromRgb(0xff, 0x80, 0x08), Rgb555(31, 16, 1));
    // In 32 bits red lands in byte 2 and blue in byte 0.
    EXPECT_EQ(test::Format32().FromRgb(1, 2, 3), Bgrx(3, 2, 1));
}

}  // namespace
}  // namespace gw
