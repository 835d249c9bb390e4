/*
 * Checks the picture routines on small generated images: HLS conversion on a 240-step scale, hue
 * and lightness changes, flips, cropping, rotation about a point, scaling and making a black
 * picture. Most tests build an image with MakeImage from a lambda that gives the pixel at (x, y),
 * run one transform in place, and compare PixelAt with the lambda's value at the source coordinate
 * the pixel should have come from. Sizes or regions that cannot be used are expected to throw
 * GameError.
 */
#include "assets/picture_transform.h"

#include <gtest/gtest.h>

#include "assets/hls_color.h"
#include "core/game_error.h"
#include "picture_test_util.h"

namespace gw {
namespace {

using test::MakeImage;
using test::PixelAt;
using Pixel = std::array<uint8_t, 4>;

// Each case pairs an RGB colour with its hue, lightness and saturation on a 0..240 scale; greys
// have saturation 0, and these cases give them hue 160.
TEST(HlsColorTest, ConvertsOnThe240Scale) {
    struct Case {
        uint8_t r, g, b;
        int h, l, s;
    };
    // The last case shows the lightness rule: the midpoint of max 255 and min 128 is 383 / 510 of
    // full scale, and 383 / 510 * 240 is about 180.
    const Case cases[] = {
        {255, 0, 0, 0, 120, 240},   {0, 255, 0, 80, 120, 240},  {0, 0, 255, 160, 120, 240},
        {255, 255, 255, 160, 240, 0}, {0, 0, 0, 160, 0, 0},     {128, 128, 128, 160, 120, 0},
        {255, 128, 128, 0, 180, 240},
    };
    for (const Case& c : cases) {
        const HlsColor hls = RgbToHls(c.r, c.g, c.b);
        // The channels are streamed as int, because a uint8_t would print as a character.
        EXPECT_EQ(hls.h, c.h) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(hls.l, c.l) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(hls.s, c.s) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        uint8_t r = 0, g = 0, b = 0;
        HlsToRgb(hls, r, g, b);
        // Converting back may differ by one step, since 240 steps cannot hold every one of the 256
        // byte values.
        EXPECT_NEAR(r, c.r, 1);
        EXPECT_NEAR(g, c.g, 1);
        EXPECT_NEAR(b, c.b, 1);
    }
}

TEST(PictureTransformTest, HueShiftTurnsRedGreenAndClampsLightness) {
    // Two pixels with different alpha values, so the test can see that alpha is carried through
    // unchanged.
    RgbaImage image = MakeImage(2, 1, true, [](int x, int) { return x == 0 ? Pixel{255, 0, 0, 77} : Pixel{0, 0, 255, 9}; });
    // A hue shift of 80 is a third of the 240-step circle: red at 0 moves to green at 80, and blue
    // at 160 moves to 240, which wraps.
    ChangeHue(image, 80, 0, 0);
    EXPECT_EQ(PixelAt(image, 0, 0), (Pixel{0, 255, 0, 77}));  // alpha untouched
    EXPECT_EQ(PixelAt(image, 1, 0), (Pixel{255, 0, 0, 9}));   // 160 + 80 wraps to 0
    // Adding 500 lightness goes past the top of the scale and is clamped to 240, so the pixel
    // turns white whatever its hue.
    ChangeHue(image, 0, 0, 500);
    EXPECT_EQ(PixelAt(image, 0, 0), (Pixel{255, 255, 255, 77}));
}

TEST(PictureTransformTest, FlipsAndCropMoveColourWithAlpha) {
    // Red and green hold x and y, and alpha holds 10 * x + y, so a match proves that colour and
    // alpha moved together.
    const auto gradient = [](int x, int y) {
        return Pixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, static_cast<uint8_t>(10 * x + y)};
    };
    RgbaImage image = MakeImage(3, 2, true, gradient);
    // A horizontal flip maps x to width - 1 - x: on 3 columns, (0, 1) takes the source (2, 1), and
    // the middle column stays where it is.
    FlipHorizontal(image);
    EXPECT_EQ(PixelAt(image, 0, 1), gradient(2, 1));
    EXPECT_EQ(PixelAt(image, 1, 0), gradient(1, 0));
    // After both flips the top-left pixel holds the source bottom-right (2, 1).
    FlipVertical(image);
    EXPECT_EQ(PixelAt(image, 0, 0), gradient(2, 1));
    image = MakeImage(5, 4, true, gradient);
    // On a 5 x 4 picture the crop starts at (1, 2); width 3 fits, but only rows 2 and 3 exist
    // below row 2, so the height becomes 2.
    CropPicture(image, 1, 2, 3, 9);  // cut to the picture: 3 x 2
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(PixelAt(image, 0, 0), gradient(1, 2));
    // The crop's bottom-right pixel comes from (1 + 2, 2 + 1) = (3, 3).
    EXPECT_EQ(PixelAt(image, 2, 1), gradient(3, 3));
    EXPECT_TRUE(image.hasAlpha);
    // A region that starts at (10, 10), outside the 3 x 2 picture, is an error rather than an
    // empty picture.
    EXPECT_THROW(CropPicture(image, 10, 10, 2, 2), GameError);
}

TEST(PictureTransformTest, RotationSamplesTheSourceAndBlanksUncoveredPixels) {
    const auto gradient = [](int x, int y) { return Pixel{static_cast<uint8_t>(10 * x), static_cast<uint8_t>(10 * y), 0, 255}; };
    RgbaImage image = MakeImage(3, 3, true, gradient);
    RotatePicture(image, 1, 1, 90);
    // Result (x, y) takes the source at the centre plus (x-1, y-1) turned by 90 degrees.
    EXPECT_EQ(PixelAt(image, 1, 1), gradient(1, 1));
    // Result (2, 1) has offset (1, 0); turned 90 degrees this becomes (0, 1), so the source is (1,
    // 2).
    EXPECT_EQ(PixelAt(image, 2, 1), gradient(1, 2));
    // Offset (-1, -1) turns into (1, -1), so the result (0, 0) takes the source (2, 0).
    EXPECT_EQ(PixelAt(image, 0, 0), gradient(2, 0));
    RgbaImage wide = MakeImage(4, 1, true, gradient);
    // In a one-row picture turned about (0, 0), the result (2, 0) would read the source (0, 2),
    // which is outside the picture.
    RotatePicture(wide, 0, 0, 90);
    EXPECT_EQ(PixelAt(wide, 0, 0), gradient(0, 0));
    // With alpha, a pixel that no source pixel covers becomes fully transparent black.
    EXPECT_EQ(PixelAt(wide, 2, 0), (Pixel{0, 0, 0, 0}));
    RgbaImage opaque = MakeImage(4, 1, false, gradient);
    RotatePicture(opaque, 0, 0, 90);
    // Without alpha, the uncovered pixel is black with alpha 255.
    EXPECT_EQ(PixelAt(opaque, 2, 0), (Pixel{0, 0, 0, 255}));
}

TEST(PictureTransformTest, ScalingAveragesDownAndInterpolatesUp) {
    RgbaImage image = MakeImage(4, 2, true, [](int x, int y) {
        return Pixel{static_cast<uint8_t>(x < 2 ? 0 : 100), static_cast<uint8_t>(40 * y), 200, static_cast<uint8_t>(x * 10)};
    });
    // Halving 4 x 2 to 2 x 1 averages each 2 x 2 block: green (0 + 40) / 2 = 20, and alpha (0 +
    // 10) / 2 = 5 on the left and (20 + 30) / 2 = 25 on the right.
    ScalePicture(image, 2, 1);
    EXPECT_EQ(PixelAt(image, 0, 0), (Pixel{0, 20, 200, 5}));
    EXPECT_EQ(PixelAt(image, 1, 0), (Pixel{100, 20, 200, 25}));
    RgbaImage small = MakeImage(2, 1, false, [](int x, int) { return Pixel{static_cast<uint8_t>(x * 100), 0, 0, 255}; });
    // Doubling 2 x 1 interpolates red between the source values 0 and 100, so column 1 gets 50;
    // the single source row is repeated down the new rows.
    ScalePicture(small, 4, 2);
    ASSERT_EQ(small.width, 4);
    EXPECT_EQ(PixelAt(small, 0, 1)[0], 0);
    EXPECT_EQ(PixelAt(small, 1, 0)[0], 50);
    EXPECT_EQ(PixelAt(small, 3, 0)[0], 100);  // the right neighbour repeats the edge
    // A zero or an oversized target width throws, just as in MakeBlackPicture.
    EXPECT_THROW(ScalePicture(small, 0, 5), GameError);
    EXPECT_THROW(ScalePicture(small, 9000, 5), GameError);
}

TEST(PictureTransformTest, BlackPictureSizeIsChecked) {
    // A black picture has no alpha channel, and its pixels read as opaque black.
    const RgbaImage image = MakeBlackPicture(2, 3);
    EXPECT_FALSE(image.hasAlpha);
    EXPECT_EQ(PixelAt(image, 1, 2), (Pixel{0, 0, 0, 255}));
    try {
        // Width 8193 is rejected with this exact message, while 8192 (the last line of the test)
        // is accepted, so the bound includes 8192.
        MakeBlackPicture(8193, 10);
        ADD_FAILURE();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Wrong picture size 8193 x 10!");
    }
    EXPECT_THROW(MakeBlackPicture(10, -1), GameError);
    EXPECT_NO_THROW(MakeBlackPicture(8192, 1));
}

}  // namespace
}  // namespace gw
