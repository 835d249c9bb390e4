/*
 * Tests the picture conversions: PNG encoding at several levels, splitting a picture into a mask
 * and joining it back, PNG to JPEG and back, and DecodePicture refusing unknown or empty input.
 * Noise gives a 13 x 7 picture with varied channels, with or without an alpha that rises along x.
 */
#include "assets/picture_ops.h"

#include <gtest/gtest.h>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "core/game_error.h"
#include "picture_test_util.h"

namespace gw {
namespace {

using test::MakeImage;
using test::PixelAt;
using Pixel = std::array<uint8_t, 4>;

RgbaImage Noise(bool alpha) {
    return MakeImage(13, 7, alpha, [alpha](int x, int y) {
        return Pixel{static_cast<uint8_t>(x * 19 + y), static_cast<uint8_t>(x * y * 7), static_cast<uint8_t>(y * 31),
                     static_cast<uint8_t>(alpha ? x * 20 : 255)};
    });
}

TEST(PictureOpsTest, PngAtAnyLevelDecodesToTheSamePixels) {
    for (const bool alpha : {true, false}) {
        const RgbaImage image = Noise(alpha);
        // Every level tried, 12 included, must decode back to the same pixels and the same alpha
        // flag.
        for (const int level : {0, 1, 3, 9, 12}) {
            const RgbaImage back = DecodePicture(EncodePngAtLevel(image, alpha, level));
            EXPECT_EQ(back.pixels, image.pixels) << level;
            EXPECT_EQ(back.hasAlpha, alpha) << level;
        }
    }
}

TEST(PictureOpsTest, MaskCarriesAlphaAndOpaquePicturesGetAWhiteMask) {
    const std::vector<uint8_t> maskPng = PngToMask(EncodePng(Noise(true)));
    const RgbaImage mask = DecodePng(maskPng.data(), maskPng.size());
    // The mask stores alpha as an opaque grey: column 4 gives 80 in each channel.
    EXPECT_EQ(PixelAt(mask, 4, 2), (Pixel{80, 80, 80, 255}));
    const std::vector<uint8_t> white = PngToMask(EncodeRgbPng(Noise(false)));
    const RgbaImage opaque = DecodePng(white.data(), white.size());
    EXPECT_EQ(PixelAt(opaque, 12, 6)[0], 255);
    // Joining gives the colour back exactly for a PNG colour picture.
    const RgbaImage joined = DecodePicture(JoinMask(EncodeRgbPng(Noise(true)), PngToMask(EncodePng(Noise(true)))));
    EXPECT_EQ(joined.pixels, Noise(true).pixels);
}

TEST(PictureOpsTest, ConversionsRejectBadInputWithAnError) {
    EXPECT_THROW(DecodePicture({'G', 'I', 'F', '8'}), GameError);
    EXPECT_THROW(DecodePicture({}), GameError);
    EXPECT_THROW(PngToJpeg({1, 2, 3}, 90), GameError);
    // A 2 x 2 mask does not fit a 13 x 7 picture, so joining them fails.
    EXPECT_THROW(JoinMask(EncodePng(Noise(true)), PngToMask(EncodePng(MakeImage(2, 2, true, [](int, int) {
                     return Pixel{0, 0, 0, 0};
                 })))),
                 GameError);
    // Quality 255 and above stands for 90.
    EXPECT_EQ(PngToJpeg(EncodePng(Noise(false)), 255), EncodeJpeg(Noise(false), 90));
    const RgbaImage fromJpeg = DecodePicture(JpegToPng(EncodeJpeg(Noise(false), 90)));
    // A JPEG has no alpha, so the PNG made from it has none either.
    EXPECT_FALSE(fromJpeg.hasAlpha);
    EXPECT_EQ(fromJpeg.width, 13);
}

}  // namespace
}  // namespace gw
