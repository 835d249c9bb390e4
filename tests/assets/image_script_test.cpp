/*
 * Tests RunImageScript, which reads an AutoImage script one tag at a time and builds a picture.
 * AutoImage sets the name and size, AddImage draws a picture fetched through a lookup callback,
 * and the later commands flip, crop and scale the picture built so far. The fixture stores encoded
 * pictures in pictures_ and serves them to Run by exact name. RunError returns the GameError text
 * for a failing script. The result tells whether a picture was made, its name and its pixels.
 */
#include "assets/image_script.h"

#include <gtest/gtest.h>

#include <map>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "core/game_error.h"
#include "picture_test_util.h"

namespace gw {
namespace {

using test::MakeImage;
using test::PixelAt;
using Pixel = std::array<uint8_t, 4>;

class ImageScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 64 x 40 opaque picture: red grows with x, green with y.
        pictures_["tile.PNG"] = EncodeRgbPng(MakeImage(64, 40, false, [](int x, int y) {
            // Red is x * 4 and green is y * 4, so at most 252 and 156 and never wrapping.
            return Pixel{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 50, 255};
        }));
        // 4 x 4 with transparency: left half clear, right half half-transparent blue.
        pictures_["glass.PNG"] = EncodePng(MakeImage(4, 4, true, [](int x, int) {
            return x < 2 ? Pixel{9, 9, 9, 0} : Pixel{0, 0, 200, 128};
        }));
        pictures_["solid.PNG"] = EncodeRgbPng(MakeImage(2, 2, false, [](int, int) { return Pixel{200, 100, 50, 255}; }));
        pictures_["photo.jpg"] = EncodeJpeg(MakeImage(8, 8, false, [](int, int) { return Pixel{128, 128, 128, 255}; }), 90);
    }

    ScriptPicture Run(const std::string& script) {
        // Names are looked up exactly as written; unknown names get nullptr, which the script
        // reports as a missing file.
        return RunImageScript(script, [this](std::string_view name) -> const std::vector<uint8_t>* {
            const auto it = pictures_.find(std::string(name));
            return it == pictures_.end() ? nullptr : &it->second;
        });
    }

    std::string RunError(const std::string& script) {
        try {
            Run(script);
        } catch (const GameError& e) {
            return e.what();
        }
        return "(no error)";
    }

    std::map<std::string, std::vector<uint8_t>> pictures_;
};

// Autosize takes the srcrect as inclusive corners, 0..63 by 0..31, giving 64 x 32; the value
// "TRUE" is accepted in upper case, and a tab also separates numbers.
TEST_F(ImageScriptTest, AutosizeInAnyCaseTakesTheInclusiveSourceRectangle) {
    const ScriptPicture result = Run(
        "<AutoImage name=\"part\" autosize=\"TRUE\">\r\n"
        "<AddImage name=\"tile.PNG\" left=\"30\" top=\"30\" srcrect=\"0 0\t63 31\"/>\r\n"
        "</AutoImage>\r\n");
    ASSERT_TRUE(result.made);
    EXPECT_EQ(result.name, "part");
    EXPECT_EQ(result.picture.width, 64);
    EXPECT_EQ(result.picture.height, 32);
    // Drawn at 0, 0 whatever left and top say.
    EXPECT_EQ(PixelAt(result.picture, 5, 7), (Pixel{20, 28, 50, 255}));
    EXPECT_FALSE(result.picture.hasAlpha);
}

TEST_F(ImageScriptTest, FixedSizePictureIsBlackAndClipsDrawing) {
    // Drawing at left 8, top -2 maps picture pixel (8, 0) to source (1, 1 + 2) = (1, 3). Columns
    // past 9 and rows above 0 are clipped away.
    const ScriptPicture result = Run(
        "<AutoImage name=\"x\" autosize=\"no\" width=\"10\" height=\"6\">\n"
        "<AddImage name=\"tile.PNG\" left=\"8\" top=\"-2\" srcrect=\"1 1 4 4\"/>\n");
    ASSERT_EQ(result.picture.width, 10);
    EXPECT_EQ(PixelAt(result.picture, 0, 0), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(result.picture, 8, 0), (Pixel{4, 12, 50, 255}));  // source (1, 3)
    // Picture pixel (9, 1) maps to source (2, 4), giving red 8 and green 16.
    EXPECT_EQ(PixelAt(result.picture, 9, 1), (Pixel{8, 16, 50, 255}));
    EXPECT_EQ(PixelAt(result.picture, 7, 0), (Pixel{0, 0, 0, 255}));
}

TEST_F(ImageScriptTest, BlendTintAndAlphaFollowTheDrawingRules) {
    // First draw writes the value; the second blends: k = 255 * 128 / 256 = 127,
    // tint value = c + (s - c) * v / 256 with c = 0 and v = 128.
    const ScriptPicture result = Run(
        "<AutoImage name=\"b\" width=\"4\" height=\"1\">\n"
        "<AddImage name=\"solid.PNG\" left=\"0\" top=\"0\" colorvalue=\"128\" color=\"0 0 0\"/>\n"
        "<AddImage name=\"solid.PNG\" left=\"2\" top=\"0\" alfa=\"128\"/>\n");
    // 200 * 128 / 256 = 100, 100 * 128 / 256 = 50 and 50 * 128 / 256 = 25.
    EXPECT_EQ(PixelAt(result.picture, 0, 0), (Pixel{100, 50, 25, 255}));
    // With k = 127 over black: 200 * 127 / 256 = 99, 100 * 127 / 256 = 49 and 50 * 127 / 256 = 24,
    // all rounded down.
    EXPECT_EQ(PixelAt(result.picture, 2, 0), (Pixel{99, 49, 24, 255}));
}

TEST_F(ImageScriptTest, DrawnTransparencyGivesTheWorkingPictureAnAlphaChannel) {
    const ScriptPicture result = Run(
        "<AutoImage name=\"g\" width=\"6\" height=\"4\">\n"
        "<AddImage name=\"solid.PNG\" left=\"0\" top=\"0\"/>\n"
        "<AddImage name=\"glass.PNG\" left=\"0\" top=\"0\" alfa=\"255\"/>\n");
    // Drawing a transparent picture gives the picture being built an alpha channel.
    ASSERT_TRUE(result.picture.hasAlpha);
    EXPECT_EQ(PixelAt(result.picture, 0, 0), (Pixel{200, 100, 50, 0}));  // clear pixel: skipped, alpha 0
    // Over black: k = 128 * 255 / 256 = 127, blue (128 * 0 + 127 * 200) / 256 = 99.
    EXPECT_EQ(PixelAt(result.picture, 2, 0), (Pixel{0, 0, 99, 128}));
    EXPECT_EQ(PixelAt(result.picture, 5, 3)[3], 255);  // outside the drawn rectangle
}

TEST_F(ImageScriptTest, PictureCommandsApplyInOrder) {
    // Commands run in script order, and an unknown tag such as SomethingElse is skipped.
    const ScriptPicture result = Run(
        "<AutoImage name=\"c\" autosize=\"true\">\n"
        "<AddImage name=\"tile.PNG\" srcrect=\"0 0 7 3\"/>\n"
        "<FlipImageHorizontal/>\n"
        "<FlipImageVertical/>\n"
        "<CropImage left=\"1\" top=\"1\" width=\"4\" height=\"2\"/>\n"
        "<ScaleImage width=\"2\" height=\"1\"/>\n"
        "<SomethingElse a=\"1\"/>\n");
    ASSERT_EQ(result.picture.width, 2);
    ASSERT_EQ(result.picture.height, 1);
    // After the flips, (1..4, 1..2) holds source x 6..3, y 2..1; averaged in 2 x 2 blocks.
    EXPECT_EQ(PixelAt(result.picture, 0, 0), (Pixel{22, 6, 50, 255}));
    // The second block covers x 4 and 3: red (16 + 12) / 2 = 14.
    EXPECT_EQ(PixelAt(result.picture, 1, 0), (Pixel{14, 6, 50, 255}));
}

TEST_F(ImageScriptTest, RotateOnAddImageDropsTheTint) {
    const ScriptPicture result = Run(
        "<AutoImage name=\"r\" width=\"2\" height=\"2\">\n"
        "<AddImage name=\"solid.PNG\" Rotate=\"180\" colorvalue=\"255\" color=\"0 0 0\"/>\n");
    // With Rotate set, the colour tint is not applied, so the pixel keeps the solid colour.
    EXPECT_EQ(PixelAt(result.picture, 1, 1), (Pixel{200, 100, 50, 255}));
}

TEST_F(ImageScriptTest, JpegPicturesCanBeDrawnToo) {
    const ScriptPicture result = Run("<AutoImage name=\"j\" autosize=\"true\">\n<AddImage name=\"photo.jpg\"/>\n");
    EXPECT_EQ(result.picture.width, 8);
    // JPEG may shift the flat grey by up to 3.
    EXPECT_NEAR(PixelAt(result.picture, 3, 3)[0], 128, 3);
}

TEST_F(ImageScriptTest, ErrorsAreReportedNotCrashed) {
    struct Case {
        const char* script;
        const char* message;
    };
    pictures_["broken.PNG"] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
    // A size of 90000 is refused, as is a size that is never set. A reversed srcrect gives 5 - 10
    // + 1 = -4, and a scale to 100000 wide is refused.
    const Case cases[] = {
        {"<AutoImage name=\"a\" width=\"4\" height=\"4\">\n<AddImage name=\"nope.PNG\"/>",
         "File nope.PNG does not exist in File Folder!"},
        {"<AutoImage name=\"a\" width=\"90000\" height=\"90000\">", "Wrong picture size 90000 x 90000!"},
        {"<AutoImage name=\"a\">", "Wrong picture size 0 x 0!"},
        {"<AutoImage name=\"a\" autosize=\"true\">\n<AddImage name=\"tile.PNG\" srcrect=\"10 10 5 5\"/>",
         "Wrong picture size -4 x -4!"},
        {"<AutoImage name=\"a\" width=\"4\" height=\"4\">\n<ScaleImage width=\"100000\" height=\"1\"/>",
         "Wrong picture size 100000 x 1!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunError(c.script), c.message) << c.script;
    }
    // A picture that exists but cannot be decoded also ends in a GameError.
    EXPECT_THROW(Run("<AutoImage name=\"a\" width=\"4\" height=\"4\">\n<AddImage name=\"broken.PNG\"/>"), GameError);
}

TEST_F(ImageScriptTest, ScriptWithoutAutoImageMakesNothing) {
    // Without an AutoImage tag, nothing is made, even when drawing commands are present.
    EXPECT_FALSE(Run("<AddImage name=\"tile.PNG\"/>\n<FlipImageVertical/>\n").made);
    EXPECT_FALSE(Run("").made);
}

}  // namespace
}  // namespace gw
