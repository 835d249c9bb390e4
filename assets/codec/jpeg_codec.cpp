#include "assets/codec/jpeg_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <jerror.h>

#include "core/game_error.h"

// libjpeg's default error handler calls exit(); ours jumps back to the routine that called
// into the library instead. As with the PNG codec, the functions that call setjmp keep only
// trivially destructible locals, and the library objects are destroyed by RAII owners that
// live outside the jump.

namespace gw {
namespace {

struct JpegError {
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings are ignored except running out of data: a truncated file must not load as a
// picture padded with grey.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        OnError(info);
    }
}

void InstallErrorHandler(JpegError& error) {
    jpeg_std_error(&error.manager);
    error.manager.error_exit = OnError;
    error.manager.emit_message = OnMessage;
    error.message[0] = '\0';
}

[[noreturn]] void Fail(const std::string& what, const char* message) {
    throw GameError("[JpegCodec." + what + "] " + std::string(message));
}

struct Decompressor {
    jpeg_decompress_struct info{};
    JpegError error{};
    bool created = false;
    ~Decompressor() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

struct Compressor {
    jpeg_compress_struct info{};
    JpegError error{};
    bool created = false;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Compressor() {
        if (created) jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

bool ReadHeader(Decompressor* d, const uint8_t* data, size_t size) {
    if (setjmp(d->error.jump)) return false;
    jpeg_create_decompress(&d->info);
    d->created = true;
    jpeg_mem_src(&d->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d->info, TRUE);
    d->info.out_color_space = JCS_RGB;
    return true;
}

// Decodes into RGB rows of 4 * width bytes each, leaving room for the alpha.
bool ReadRows(Decompressor* d, uint8_t* pixels) {
    if (setjmp(d->error.jump)) return false;
    jpeg_start_decompress(&d->info);
    if (d->info.output_components != 3) {
        ERREXIT(&d->info, JERR_BAD_J_COLORSPACE);
    }
    const size_t stride = static_cast<size_t>(d->info.output_width) * 4;
    while (d->info.output_scanline < d->info.output_height) {
        JSAMPROW row = pixels + d->info.output_scanline * stride;
        jpeg_read_scanlines(&d->info, &row, 1);
    }
    jpeg_finish_decompress(&d->info);
    return true;
}

// Spreads each row's RGB triplets to RGBA, walking backwards so the work is done in place.
void ExpandRows(RgbaImage& image) {
    const size_t width = static_cast<size_t>(image.width);
    for (size_t y = 0; y < static_cast<size_t>(image.height); ++y) {
        uint8_t* row = image.pixels.data() + y * width * 4;
        for (size_t x = width; x-- > 0;) {
            std::memmove(row + x * 4, row + x * 3, 3);
            row[x * 4 + 3] = 255;
        }
    }
}

bool WriteImage(Compressor* c, const RgbaImage* image, const uint8_t* rgb, int quality) {
    if (setjmp(c->error.jump)) return false;
    jpeg_create_compress(&c->info);
    c->created = true;
    jpeg_mem_dest(&c->info, &c->buffer, &c->size);
    c->info.image_width = static_cast<JDIMENSION>(image->width);
    c->info.image_height = static_cast<JDIMENSION>(image->height);
    c->info.input_components = 3;
    c->info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c->info);
    jpeg_set_quality(&c->info, quality, TRUE);
    jpeg_start_compress(&c->info, TRUE);
    const size_t stride = static_cast<size_t>(image->width) * 3;
    while (c->info.next_scanline < c->info.image_height) {
        // libjpeg only reads the rows; the cast drops const for its API.
        JSAMPROW row = const_cast<uint8_t*>(rgb) + c->info.next_scanline * stride;
        jpeg_write_scanlines(&c->info, &row, 1);
    }
    jpeg_finish_compress(&c->info);
    return true;
}

}  // namespace

RgbaImage DecodeJpeg(const uint8_t* data, size_t size) {
    if (!data || size == 0) Fail("Decode", "no data");
    Decompressor d;
    InstallErrorHandler(d.error);
    d.info.err = &d.error.manager;
    if (!ReadHeader(&d, data, size)) Fail("Decode", d.error.message);
    if (d.info.image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
        d.info.image_height > static_cast<JDIMENSION>(kMaxImageSide) ||
        static_cast<int64_t>(d.info.image_width) * d.info.image_height > kMaxImagePixels) {
        Fail("Decode", "image too large");
    }
    RgbaImage image;
    image.width = static_cast<int>(d.info.image_width);
    image.height = static_cast<int>(d.info.image_height);
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    if (!ReadRows(&d, image.pixels.data())) Fail("Decode", d.error.message);
    ExpandRows(image);
    return image;
}

std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality) {
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxImageSide || image.height > kMaxImageSide ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        Fail("Encode", "pixel buffer does not match the image size");
    }
    std::vector<uint8_t> rgb(image.pixels.size() / 4 * 3);
    for (size_t i = 0, j = 0; i < image.pixels.size(); i += 4, j += 3) {
        std::memcpy(&rgb[j], &image.pixels[i], 3);
    }
    Compressor c;
    InstallErrorHandler(c.error);
    c.info.err = &c.error.manager;
    if (!WriteImage(&c, &image, rgb.data(), std::clamp(quality, 1, 100))) Fail("Encode", c.error.message);
    return std::vector<uint8_t>(c.buffer, c.buffer + c.size);
}

}  // namespace gw
