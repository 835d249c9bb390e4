/*
 * Writes and reads uncompressed 24-bit BMP data, a 14-byte file header and a 40-byte info header
 * followed by rows padded to four bytes. The little-endian helpers place and read the header
 * fields. Encoding writes rows bottom-up with colour bytes in BGR order; decoding checks the
 * header and size limits before it touches the pixels.
 */
#include "gfx/bitmap_file.h"

#include <cstring>

#include "core/game_error.h"

namespace gw {
namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    Put16(out, at, v);
    Put16(out, at + 2, v >> 16);
}

uint32_t Get32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Three bytes per pixel rounded up to a multiple of four; width 5 gives 15 bytes, padded to 16.
size_t RowBytes(int width) { return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3}; }

[[noreturn]] void Fail(const char* why) { throw GameError(std::string("[BitmapFile.Decode] ") + why); }

}  // namespace

std::vector<uint8_t> EncodeBmp24(const RgbaImage& image) {
    const size_t rowBytes = RowBytes(image.width);
    const size_t dataSize = rowBytes * static_cast<size_t>(image.height);
    std::vector<uint8_t> out(kFileHeader + kInfoHeader + dataSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    // Header fields by offset: 2 file size, 10 pixel-data offset (54), 14 info-header size, 18 and
    // 22 width and height, 26 planes, 28 bits per pixel, 34 pixel-data size, 38 and 42 resolution.
    Put32(out, 2, static_cast<uint32_t>(out.size()));
    Put32(out, 10, kFileHeader + kInfoHeader);
    Put32(out, 14, kInfoHeader);
    Put32(out, 18, static_cast<uint32_t>(image.width));
    Put32(out, 22, static_cast<uint32_t>(image.height));
    Put16(out, 26, 1);
    Put16(out, 28, 24);
    Put32(out, 34, static_cast<uint32_t>(dataSize));
    Put32(out, 38, 2835);
    Put32(out, 42, 2835);
    for (int y = 0; y < image.height; ++y) {
        // A positive height means bottom-up rows, so image row y goes to file row height - 1 - y.
        uint8_t* row = &out[kFileHeader + kInfoHeader + static_cast<size_t>(image.height - 1 - y) * rowBytes];
        const uint8_t* in = &image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
        for (int x = 0; x < image.width; ++x, in += 4, row += 3) {
            // RGBA in, BGR out; the alpha byte is skipped.
            row[0] = in[2];
            row[1] = in[1];
            row[2] = in[0];
        }
    }
    return out;
}

RgbaImage DecodeBmp24(const uint8_t* data, size_t size) {
    if (!data || size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') Fail("not a bitmap");
    const uint32_t offset = Get32(data + 10);
    const uint32_t headerSize = Get32(data + 14);
    const auto width = static_cast<int32_t>(Get32(data + 18));
    const auto height = static_cast<int32_t>(Get32(data + 22));
    // Larger info headers are accepted because pixels are found through the offset field;
    // compression at offset 30 must be 0.
    if (headerSize < kInfoHeader || Get16(data + 28) != 24 || Get32(data + 30) != 0) Fail("not a plain 24-bit bitmap");
    // A negative height means top-down rows; INT32_MIN is rejected because negating it overflows.
    if (width <= 0 || height == 0 || height == INT32_MIN || width > kMaxImageSide ||
        (height < 0 ? -height : height) > kMaxImageSide) {
        Fail("bad size");
    }
    RgbaImage image;
    image.width = width;
    image.height = height < 0 ? -height : height;
    const size_t rowBytes = RowBytes(width);
    // Dividing the bytes left by the row size avoids overflow; example: width 5 (16-byte rows) and
    // height 10 need 160 bytes after the offset.
    if (offset > size || (size - offset) / rowBytes < static_cast<size_t>(image.height)) Fail("truncated pixel data");
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    for (int y = 0; y < image.height; ++y) {
        const int fileRow = height < 0 ? y : image.height - 1 - y;
        const uint8_t* in = data + offset + static_cast<size_t>(fileRow) * rowBytes;
        uint8_t* out = &image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
        for (int x = 0; x < image.width; ++x, in += 3, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
    }
    return image;
}

}  // namespace gw
