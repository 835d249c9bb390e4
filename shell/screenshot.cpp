/*
 * Turns a presented frame into an opaque RGBA image and saves it as a PNG file. ImageFromFrame
 * checks the frame's size, pitch and byte count, then walks each row by its pitch and converts
 * every pixel through ConvertPixel and PutPixel. SaveScreenshot treats an image of width 0 as "no
 * frame", encodes the image and writes the file atomically.
 */
#include "shell/screenshot.h"

#include <cstring>
#include <string>

#include "assets/codec/png_codec.h"
#include "core/ini_file.h"
#include "core/game_error.h"

namespace gw {
namespace {

// Writes one RGBA pixel from channel values already scaled to 0..255, with alpha always 255.
void PutPixel(uint8_t* rgba, uint32_t r, uint32_t g, uint32_t b) {
    rgba[0] = static_cast<uint8_t>(r);
    rgba[1] = static_cast<uint8_t>(g);
    rgba[2] = static_cast<uint8_t>(b);
    rgba[3] = 255;
}

// The pixel is read with memcpy in host byte order, so `source` needs no alignment; RGB565 takes 2
// bytes, any other format 4.
void ConvertPixel(const uint8_t* source, platform::PixelFormat format, uint8_t* rgba) {
    if (format == platform::PixelFormat::RGB565) {
        uint16_t p = 0;
        std::memcpy(&p, source, 2);
        // The 5- and 6-bit fields are widened by repeating their top bits. For example, red 31
        // gives (31<<3)|(31>>2) = 248|7 = 255, and green 63 gives 252|3 = 255, so full and zero
        // stay exact.
        const uint32_t r = (p >> 11) & 0x1Fu, g = (p >> 5) & 0x3Fu, b = p & 0x1Fu;
        PutPixel(rgba, (r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
        return;
    }
    // Any format other than RGB565 is taken as a 32-bit word with red in bits 16-23, green in 8-15
    // and blue in 0-7; the top byte is ignored.
    uint32_t p = 0;
    std::memcpy(&p, source, 4);
    PutPixel(rgba, (p >> 16) & 0xFFu, (p >> 8) & 0xFFu, p & 0xFFu);
}

}  // namespace

RgbaImage ImageFromFrame(const platform::FrameImage& frame) {
    RgbaImage image;
    const int bpp = platform::BytesPerPixel(frame.format);
    // These checks keep every read inside `bytes`: there are `height` rows of `pitch` bytes, and
    // each row holds at least `width` pixels. A failing frame gives an empty image of width 0.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.bytes.size() < static_cast<size_t>(frame.pitch) * static_cast<size_t>(frame.height) ||
        frame.pitch < frame.width * bpp) {
        return image;
    }
    image.width = frame.width;
    image.height = frame.height;
    image.pixels.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4);
    for (int y = 0; y < frame.height; ++y) {
        const uint8_t* row = frame.bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.pitch);
        uint8_t* out = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.width) * 4;
        for (int x = 0; x < frame.width; ++x) {
            // Input advances by bpp bytes per pixel, while output always advances by 4; padding
            // past width*bpp in each row is skipped.
            ConvertPixel(row + x * bpp, frame.format, out + x * 4);
        }
    }
    return image;
}

void SaveScreenshot(const platform::FrameImage& frame, const std::string& path) {
    const RgbaImage image = ImageFromFrame(frame);
    // Width 0 is the only sign ImageFromFrame gives of a rejected frame.
    if (image.width == 0) {
        throw GameError("No frame to save in \"" + path + "\"");
    }
    const std::vector<uint8_t> png = EncodePng(image);
    WriteFileAtomically(path, std::string(png.begin(), png.end()));
}

}  // namespace gw
