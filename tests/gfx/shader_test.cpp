#include <numeric>

#include <gtest/gtest.h>

#include "gfx/shader.h"
#include "gfx/surface_engine.h"
#include "surface_fixture.h"

namespace gw {
namespace {

using test::Bgrx;
using test::GetPixel;
using test::SetPixel;

int Sum(const uint8_t (&w)[9]) { return std::accumulate(std::begin(w), std::end(w), 0); }

TEST(Shader, KernelWeights) {
    uint8_t w[9];
    ShaderKernel(128, 128, 0, w);
    for (uint8_t v : w) EXPECT_EQ(v, 28);
    // A sharp focus on the centre keeps only the centre.
    ShaderKernel(128, 128, 255, w);
    EXPECT_EQ(w[4], 255);
    EXPECT_EQ(Sum(w), 255);
    // A focus on the top-left corner: weight falls with the distance from it, and the cells
    // half the grid away or more get none.
    ShaderKernel(0, 0, 128, w);
    EXPECT_EQ(w[0], 126);
    EXPECT_EQ(w[1], 63);
    EXPECT_EQ(w[3], 63);
    EXPECT_EQ(w[2], 1);
    EXPECT_EQ(w[4], 0);
    EXPECT_EQ(w[8], 0);
}

RgbaImage ShaderPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    RgbaImage picture;
    picture.width = width;
    picture.height = height;
    for (int i = 0; i < width * height; ++i) picture.pixels.insert(picture.pixels.end(), {r, g, b, 255});
    return picture;
}

TEST(Shader, BlurAveragesAndSharpCellsLeaveTheOutput) {
    for (const SurfPixelFormat& format : {test::Format32(), test::Format565()}) {
        SurfaceEngine engine(format, 800, 600);
        engine.AddEmptySurface("src", 8, 8);
        engine.AddEmptySurface("dst", 8, 8);
        const uint32_t bright = format.FromRgb(252, 252, 252);
        SetPixel(engine, "src", 3, 3, bright);
        test::FillPixels(engine, "dst", format.FromRgb(8, 8, 8));
        engine.LoadShader("ShaderBlur.png", ShaderPicture(5, 5, 128, 128, 0));
        engine.LoadShader("ShaderSharp.png", ShaderPicture(5, 5, 128, 128, 255));
        EXPECT_EQ(engine.IndexOfShader("ShaderSharp.png"), 1);
        engine.DrawShader("dst", "ShaderBlur.png", "src", 1, 1);
        // Interior cells (2..4) spread the bright pixel by 28/256; the one-cell border is kept.
        // 28 * 252 >> 8 = 27 in 32 bits; 28 * 31 >> 8 = 3 and 28 * 63 >> 8 = 6 in 5-6-5.
        const uint32_t spread = format.Is32() ? Bgrx(27, 27, 27) : test::Rgb565(3, 6, 3);
        EXPECT_EQ(GetPixel(engine, "dst", 2, 2), spread) << format.Name();
        EXPECT_EQ(GetPixel(engine, "dst", 4, 4), spread) << format.Name();
        EXPECT_EQ(GetPixel(engine, "dst", 5, 5), format.FromRgb(8, 8, 8)) << format.Name();
        EXPECT_EQ(GetPixel(engine, "dst", 1, 1), format.FromRgb(8, 8, 8)) << format.Name();
        engine.DrawShader("dst", "ShaderSharp.png", "src", 0, 0);
        EXPECT_EQ(GetPixel(engine, "dst", 2, 2), spread) << "centre weight 255 leaves the output";
        // Shaders reaching past the surfaces or the screen are cut, never overrun.
        engine.DrawShader("dst", "ShaderBlur.png", "src", 6, 6);
        engine.DrawShader("dst", "ShaderBlur.png", "src", -1, 0);
        engine.DrawShader("dst", "ShaderBlur.png", "src", 0, 0, Rect{-4, -4, 100, 100});
        engine.DrawShader("dst", "Missing.png", "src", 0, 0);
    }
}

}  // namespace
}  // namespace gw
