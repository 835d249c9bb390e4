/*
 * Tests the PNG and JPEG codecs: byte-exact PNG round trips, PNG expansion of each colour type and
 * bit depth to 8-bit RGBA, near-exact JPEG round trips, and damaged or wrong input. Pictures come
 * from Gradient, which makes a repeatable RGBA pattern. WriteRaw uses libpng directly to make
 * files in layouts EncodePng is not asked for here, and DecodePng must turn each one into the
 * expected two RGBA pixels. Every failing decode or encode is expected to throw GameError.
 */
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "core/game_error.h"

namespace gw {
namespace {

// Builds width * height RGBA pixels, four bytes each in row order. Without alpha the fourth byte
// is 255, so both encoders can be compared on the same data.
RgbaImage Gradient(int width, int height, bool withAlpha) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.hasAlpha = withAlpha;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(static_cast<uint8_t>(x * 37 + y));
            image.pixels.push_back(static_cast<uint8_t>(y * 53));
            image.pixels.push_back(static_cast<uint8_t>(x ^ y));
            image.pixels.push_back(withAlpha ? static_cast<uint8_t>(x * 16 + y * 3) : 255);
        }
    }
    return image;
}

// Writes a PNG of any colour type and depth with libpng itself, so the decoder is checked
// against formats our own encoder never produces.
struct RawPng {
    int width;
    int height;
    int colourType;
    int bitDepth;
    // Raw rows for libpng, all of the same byte length. WriteRaw takes the stride as rows.size() /
    // height.
    std::vector<uint8_t> rows;  // packed as the format requires
    std::vector<png_color> palette;
    std::vector<uint8_t> transparency;
};

// libpng write callback: appends each chunk of output to the vector set as the I/O pointer.
void Append(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

std::vector<uint8_t> WriteRaw(const RawPng& raw) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng longjmps here on a write error. The structs are freed and an empty file is returned,
    // which the decoder then has to reject.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test picture";
        return {};
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(raw.width), static_cast<png_uint_32>(raw.height),
                 raw.bitDepth, raw.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // PLTE and tRNS are written only when the case supplies them, so only the palette cases carry
    // them.
    if (!raw.palette.empty()) png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.transparency.empty()) {
        png_set_tRNS(png, info, raw.transparency.data(), static_cast<int>(raw.transparency.size()), nullptr);
    }
    png_write_info(png, info);
    const size_t stride = raw.rows.size() / static_cast<size_t>(raw.height);
    for (int y = 0; y < raw.height; ++y) {
        png_write_row(png, raw.rows.data() + static_cast<size_t>(y) * stride);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngCodec, RoundTripKeepsEveryByteAndIsDeterministic) {
    const RgbaImage image = Gradient(17, 5, true);
    const std::vector<uint8_t> png = EncodePng(image);
    // Encoding the same image twice must give the same bytes.
    EXPECT_EQ(png, EncodePng(image));
    const RgbaImage back = DecodePng(png.data(), png.size());
    EXPECT_EQ(back.width, 17);
    EXPECT_EQ(back.height, 5);
    EXPECT_TRUE(back.hasAlpha);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(PngCodec, RgbAndGreyEncodersGiveOpaquePictures) {
    const RgbaImage image = Gradient(6, 4, true);
    const std::vector<uint8_t> rgb = EncodeRgbPng(image);
    const RgbaImage colour = DecodePng(rgb.data(), rgb.size());
    EXPECT_FALSE(colour.hasAlpha);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // The RGB encoder drops alpha, so every fourth byte comes back 255 and the colour bytes
        // are unchanged.
        EXPECT_EQ(colour.pixels[i], i % 4 == 3 ? 255 : image.pixels[i]) << i;
    }
    const std::vector<uint8_t> mask{0, 1, 127, 128, 254, 255};
    const std::vector<uint8_t> grey = EncodeGreyPng(3, 2, mask);
    const RgbaImage decoded = DecodePng(grey.data(), grey.size());
    for (size_t i = 0; i < mask.size(); ++i) {
        EXPECT_EQ(decoded.pixels[i * 4 + 0], mask[i]);
        EXPECT_EQ(decoded.pixels[i * 4 + 1], mask[i]);
        EXPECT_EQ(decoded.pixels[i * 4 + 2], mask[i]);
        EXPECT_EQ(decoded.pixels[i * 4 + 3], 255);
    }
}

struct FormatCase {
    const char* name;
    RawPng raw;
    std::vector<uint8_t> expected;  // RGBA of the two pixels
    bool hasAlpha;
};

TEST(PngCodec, ExpandsEveryFormatToRgba8) {
    const std::vector<FormatCase> cases = {
        {"grey 8", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {10, 200}, {}, {}}, {10, 10, 10, 255, 200, 200, 200, 255}, false},
        {"grey 1", {2, 1, PNG_COLOR_TYPE_GRAY, 1, {0x40}, {}, {}}, {0, 0, 0, 255, 255, 255, 255, 255}, false},
        {"grey alpha", {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {10, 20, 30, 40}, {}, {}},
         {10, 10, 10, 20, 30, 30, 30, 40}, true},
        {"rgb 16", {2, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0xff, 0xff, 0, 0x80, 0, 0, 0x80, 0x7f, 1, 2}, {}, {}},
         {0x12, 255, 0, 255, 0, 0x80, 1, 255}, false},
        {"rgba 16", {1, 1, PNG_COLOR_TYPE_RGBA, 16, {0xff, 0xff, 0, 0, 0x80, 0x80, 0x40, 0x3f}, {}, {}},
         {255, 0, 0x80, 0x40}, true},
        {"palette", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{1, 2, 3}, {4, 5, 6}}, {}}, {4, 5, 6, 255, 1, 2, 3, 255},
         false},
        {"palette 4 with transparency", {2, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x01}, {{1, 2, 3}, {4, 5, 6}}, {7}},
         {1, 2, 3, 7, 4, 5, 6, 255}, true},
    };
    for (const FormatCase& c : cases) {
        const std::vector<uint8_t> file = WriteRaw(c.raw);
        const RgbaImage image = DecodePng(file.data(), file.size());
        EXPECT_EQ(image.pixels, c.expected) << c.name;
        EXPECT_EQ(image.hasAlpha, c.hasAlpha) << c.name;
    }
}

TEST(PngCodec, DamagedDataThrowsInsteadOfCrashing) {
    const std::vector<uint8_t> good = EncodePng(Gradient(40, 30, true));
    EXPECT_THROW(DecodePng(nullptr, 0), GameError);
    // Seven bytes is shorter than the PNG signature; the later cuts stop inside the header, the
    // data or the end of the file.
    EXPECT_THROW(DecodePng(good.data(), 7), GameError);
    for (size_t cut : {size_t{8}, size_t{20}, size_t{33}, good.size() / 2, good.size() - 13}) {
        EXPECT_THROW(DecodePng(good.data(), cut), GameError) << "cut at " << cut;
    }
    std::vector<uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x55;  // data checksum no longer matches
    EXPECT_THROW(DecodePng(flipped.data(), flipped.size()), GameError);
    RgbaImage mismatched = Gradient(4, 4, true);
    // One byte short of width * height * 4 must be refused by the encoder too.
    mismatched.pixels.pop_back();
    EXPECT_THROW(EncodePng(mismatched), GameError);
}

TEST(JpegCodec, RoundTripIsCloseAndOpaque) {
    RgbaImage image = Gradient(24, 16, false);
    // Replaces the colour bytes with smooth ramps, so a lossy round trip at quality 100 can be
    // held to a tight limit.
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const int x = static_cast<int>(i / 4) % 24;
        const int y = static_cast<int>(i / 4) / 24;
        image.pixels[i] = static_cast<uint8_t>(x * 10);
        image.pixels[i + 1] = static_cast<uint8_t>(y * 15);
        image.pixels[i + 2] = 128;
    }
    const std::vector<uint8_t> jpeg = EncodeJpeg(image, 100);
    EXPECT_EQ(jpeg, EncodeJpeg(image, 100));
    const RgbaImage back = DecodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_EQ(back.width, 24);
    ASSERT_EQ(back.height, 16);
    EXPECT_FALSE(back.hasAlpha);
    int worst = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (i % 4 == 3) {
            EXPECT_EQ(back.pixels[i], 255);
        } else {
            // Largest difference over all colour bytes; alpha must be exactly 255 because JPEG has
            // none.
            worst = std::max(worst, std::abs(int{back.pixels[i]} - int{image.pixels[i]}));
        }
    }
    EXPECT_LT(worst, 12);
    // Quality 10 must produce a smaller file than quality 100.
    EXPECT_LT(EncodeJpeg(image, 10).size(), jpeg.size());
}

TEST(JpegCodec, DamagedDataThrowsInsteadOfCrashing) {
    const std::vector<uint8_t> good = EncodeJpeg(Gradient(32, 32, false), 80);
    EXPECT_THROW(DecodeJpeg(nullptr, 0), GameError);
    for (size_t cut : {size_t{2}, size_t{100}, good.size() / 2, good.size() - 2}) {
        EXPECT_THROW(DecodeJpeg(good.data(), cut), GameError) << "cut at " << cut;
    }
    const std::vector<uint8_t> png = EncodePng(Gradient(4, 4, false));
    // A valid PNG must be refused by the JPEG decoder, not read as JPEG.
    EXPECT_THROW(DecodeJpeg(png.data(), png.size()), GameError);
}

}  // namespace
}  // namespace gw
