/*
 * Decodes PNG bytes held in memory into RgbaImage and encodes RGBA, RGB or grey pixels into PNG
 * bytes in memory. A PngContext is passed to libpng as both the error pointer and the I/O pointer.
 * The read and write callbacks move bytes through it, and OnError stores libpng's message there
 * before jumping back. Each libpng call runs inside a small function that sets the jump point and
 * returns false when an error jumps back. Its caller then throws GameError with the stored message
 * through Fail. The png structs are owned by RAII wrappers in those callers, outside the jump.
 */
#include "assets/codec/png_codec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <string>

#include "core/game_error.h"

// libpng reports errors by longjmp. Every function below that calls into libpng after a
// setjmp keeps only trivially destructible locals, and the callbacks never hold C++ objects
// when they jump, so the jump skips no destructor. The png structs are owned by RAII
// wrappers that live in the callers, outside the jump.

namespace gw {
namespace {

// The buffer starts zeroed and every copy into it stops at kMessageSize - 1, so the last byte
// stays zero and the message is always terminated.
constexpr size_t kMessageSize = 200;

// Decoding uses data, size and pos as a read cursor. Encoding appends to out. Both fill message
// before reporting a failure.
struct PngContext {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    std::vector<uint8_t>* out = nullptr;
    char message[kMessageSize] = {};
};

PngContext* ContextOf(png_structp png) { return static_cast<PngContext*>(png_get_error_ptr(png)); }

// Jumps back to the setjmp in ReadHeader, ReadRows or WriteImage, which then returns false so its
// caller can throw.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    PngContext* context = ContextOf(png);
    std::strncpy(context->message, message ? message : "unknown error", kMessageSize - 1);
    png_longjmp(png, 1);
}

// Warnings are discarded; only errors stop a decode or encode.
void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep target, size_t length) {
    auto* context = static_cast<PngContext*>(png_get_io_ptr(png));
    // Compared against what is left rather than pos + length, so the sum cannot overflow; pos
    // never passes size. With size 100, pos 96 and length 8, the 4 bytes left are too few and the
    // read fails.
    if (length > context->size - context->pos) {
        png_error(png, "unexpected end of data");
    }
    std::memcpy(target, context->data + context->pos, length);
    context->pos += length;
}

// Catches bad_alloc here so that no C++ exception unwinds through libpng's C frames; WriteToMemory
// turns a false result into png_error instead.
bool AppendBytes(std::vector<uint8_t>& out, const uint8_t* data, size_t length) {
    try {
        out.insert(out.end(), data, data + length);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void WriteToMemory(png_structp png, png_bytep data, size_t length) {
    auto* context = static_cast<PngContext*>(png_get_io_ptr(png));
    if (!AppendBytes(*context->out, data, length)) {
        png_error(png, "out of memory");
    }
}

// Output goes to a vector, so there is nothing to flush.
void FlushNothing(png_structp) {}

[[noreturn]] void Fail(const std::string& what, const PngContext& context) {
    throw GameError("[PngCodec." + what + "] " + std::string(context.message));
}

class PngReadStruct {
public:
    explicit PngReadStruct(PngContext& context) {
        // If creating the png struct fails, info stays null too, so callers test only info.
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~PngReadStruct() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    PngReadStruct(const PngReadStruct&) = delete;
    PngReadStruct& operator=(const PngReadStruct&) = delete;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

class PngWriteStruct {
public:
    explicit PngWriteStruct(PngContext& context) {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
        if (png) info = png_create_info_struct(png);
    }
    ~PngWriteStruct() { png_destroy_write_struct(&png, info ? &info : nullptr); }
    PngWriteStruct(const PngWriteStruct&) = delete;
    PngWriteStruct& operator=(const PngWriteStruct&) = delete;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// Reads the header and sets the transforms that turn every format into 8-bit RGBA.
bool ReadHeader(png_structp png, png_infop info, RgbaImage* image) {
    if (setjmp(png_jmpbuf(png))) return false;
    // The I/O pointer is the same PngContext that was given as the error pointer.
    png_set_read_fn(png, png_get_error_ptr(png), ReadFromMemory);
    // png_read_info then fails on any side above 16384; the limit on total pixels is checked
    // afterwards by DecodePng.
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    // Decided from the file's own colour type before any transform: an alpha channel or a tRNS
    // chunk both count as transparency.
    image->hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Expands palettes to RGB, grey below 8 bits to 8 bits, and tRNS to a real alpha channel.
    png_set_expand(png);
    png_set_scale_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    // Pictures without transparency get a 255 filler after each RGB triple, so every format ends
    // as four bytes per pixel.
    if (!image->hasAlpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Lets png_read_image run all passes of an interlaced file into the final rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image->width = static_cast<int>(png_get_image_width(png, info));
    image->height = static_cast<int>(png_get_image_height(png, info));
    // The row pointers assume exactly 4 * width bytes per row, so any other layout after the
    // transforms is rejected rather than overrunning a row.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(image->width) * 4) {
        png_error(png, "unexpected row layout");
    }
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

std::vector<png_bytep> RowPointers(uint8_t* base, int height, size_t stride) {
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = base + y * stride;
    return rows;
}

// Bundles the arguments so WriteImage takes only a pointer and keeps no locals with destructors
// across the jump.
struct WriteJob {
    int width;
    int height;
    int colourType;
    int level;
    png_bytepp rows;
};

bool WriteImage(png_structp png, png_infop info, const WriteJob* job) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Installed after setjmp, so errors raised by the write callback also land here.
    png_set_write_fn(png, png_get_error_ptr(png), WriteToMemory, FlushNothing);
    png_set_compression_level(png, job->level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(job->width), static_cast<png_uint_32>(job->height), 8,
                 job->colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, job->rows);
    png_write_end(png, info);
    return true;
}

// Rows are stride bytes apart in pixels; the default level 9 gives the smallest output.
std::vector<uint8_t> Encode(int width, int height, int colourType, const uint8_t* pixels, size_t stride,
                            int level = 9) {
    PngContext context;
    std::vector<uint8_t> out;
    context.out = &out;
    // Rejected before libpng is involved, with the message set by hand because OnError never runs.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        std::strncpy(context.message, "bad image size", kMessageSize - 1);
        Fail("Encode", context);
    }
    PngWriteStruct writer(context);
    if (!writer.info) Fail("Encode", context);
    // libpng only reads the rows while writing; the cast drops const for its API.
    std::vector<png_bytep> rows = RowPointers(const_cast<uint8_t*>(pixels), height, stride);
    const WriteJob job{width, height, colourType, level, rows.data()};
    if (!WriteImage(writer.png, writer.info, &job)) Fail("Encode", context);
    return out;
}

// An image of 0 x 0 with no pixels passes this check; Encode then rejects the zero size.
void CheckImage(const RgbaImage& image) {
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        throw GameError("[PngCodec.Encode] pixel buffer does not match the image size");
    }
}

}  // namespace

RgbaImage DecodePng(const uint8_t* data, size_t size) {
    PngContext context;
    context.data = data;
    // Null data is treated as zero bytes, so it fails the signature test below instead of being
    // read.
    context.size = data ? size : 0;
    // Every PNG starts with the same 8-byte signature; anything shorter or different is refused
    // before libpng is created.
    if (context.size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        std::strncpy(context.message, "not a PNG file", kMessageSize - 1);
        Fail("Decode", context);
    }
    PngReadStruct reader(context);
    if (!reader.info) Fail("Decode", context);
    RgbaImage image;
    if (!ReadHeader(reader.png, reader.info, &image)) Fail("Decode", context);
    // Each side alone may pass the side limit: 16384 x 16384 is 268 M pixels, far above the 16 M
    // allowed, and is refused before the buffer is allocated.
    if (static_cast<int64_t>(image.width) * image.height > kMaxImagePixels) {
        std::strncpy(context.message, "image too large", kMessageSize - 1);
        Fail("Decode", context);
    }
    const size_t stride = static_cast<size_t>(image.width) * 4;
    image.pixels.resize(stride * static_cast<size_t>(image.height));
    // One row pointer into the single contiguous buffer for each row, stride bytes apart.
    std::vector<png_bytep> rows = RowPointers(image.pixels.data(), image.height, stride);
    if (!ReadRows(reader.png, reader.info, rows.data())) Fail("Decode", context);
    return image;
}

std::vector<uint8_t> EncodePng(const RgbaImage& image) {
    CheckImage(image);
    return Encode(image.width, image.height, PNG_COLOR_TYPE_RGBA, image.pixels.data(),
                  static_cast<size_t>(image.width) * 4);
}

std::vector<uint8_t> EncodeRgbPng(const RgbaImage& image) { return EncodePngAtLevel(image, false, 9); }

std::vector<uint8_t> EncodePngAtLevel(const RgbaImage& image, bool withAlpha, int level) {
    CheckImage(image);
    // Out-of-range levels are pulled into zlib's range: 0 becomes 1 and 12 becomes 9.
    const int zlibLevel = std::clamp(level, 1, 9);
    if (withAlpha) {
        return Encode(image.width, image.height, PNG_COLOR_TYPE_RGBA, image.pixels.data(),
                      static_cast<size_t>(image.width) * 4, zlibLevel);
    }
    // Packs pixels from 4 bytes to 3, dropping alpha, so the RGB rows are 3 * width bytes apart.
    std::vector<uint8_t> rgb(image.pixels.size() / 4 * 3);
    for (size_t i = 0, j = 0; i < image.pixels.size(); i += 4, j += 3) {
        std::memcpy(&rgb[j], &image.pixels[i], 3);
    }
    return Encode(image.width, image.height, PNG_COLOR_TYPE_RGB, rgb.data(), static_cast<size_t>(image.width) * 3,
                  zlibLevel);
}

std::vector<uint8_t> EncodeGreyPng(int width, int height, const std::vector<uint8_t>& grey) {
    // The mask holds one byte per pixel; a zero side passes here and is rejected by Encode.
    if (width < 0 || height < 0 || grey.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw GameError("[PngCodec.Encode] mask buffer does not match the image size");
    }
    return Encode(width, height, PNG_COLOR_TYPE_GRAY, grey.data(), static_cast<size_t>(width));
}

}  // namespace gw
