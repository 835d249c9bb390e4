/*
 * Keeps the engine's surfaces as a list of owned records. Each record is a pixel buffer in the
 * current pixel format, with rows padded to 16 bytes, plus an optional alpha map of one byte per
 * pixel. Lookups by name are linear searches, and the drawing and filling calls return quietly
 * when a surface is missing or has no pixels. Pictures are converted from RGBA into the format
 * when they are added. ChangeFormat frees every buffer but keeps the records, so
 * RestoreBlankSurface has to give each record a new buffer before it is drawn on again.
 */
#include "gfx/surface_engine.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/game_error.h"
#include "gfx/blit_clip.h"

namespace gw {
namespace {

// Rows start on 16-byte boundaries, as the display's own surfaces do.
int PitchFor(int width, int bytesPerPixel) { return (width * bytesPerPixel + 15) & ~15; }

bool DrawablePair(const SurfaceRecord* a, const SurfaceRecord* b) {
    return a && b && a->HasPixels() && b->HasPixels();
}

}  // namespace

// channels16_ caches the 16-bit channel layout of the format and kernels_ starts at BestKernels;
// ChangeFormat refreshes the first and UseKernels replaces the second.
SurfaceEngine::SurfaceEngine(const SurfPixelFormat& format, int width, int height)
    : format_(format), channels16_(format.Channels16()), width_(width), height_(height), kernels_(&BestKernels()) {}

SurfaceEngine::~SurfaceEngine() = default;

// When KernelsFor gives null, the current kernels stay in place and the call returns false.
bool SurfaceEngine::UseKernels(KernelLevel level) {
    const BlendKernels* kernels = KernelsFor(level);
    if (!kernels) return false;
    kernels_ = kernels;
    return true;
}

int SurfaceEngine::IndexOfSurface(const std::string& name) const {
    for (size_t i = 0; i < surfaces_.size(); ++i) {
        if (surfaces_[i]->Name == name) return static_cast<int>(i);
    }
    return -1;
}

// Records are held by unique_ptr, so this pointer stays valid while more surfaces are added, until
// DeleteSurface removes that record or the engine is destroyed.
SurfaceRecord* SurfaceEngine::FindSurface(const std::string& name) {
    const int index = IndexOfSurface(name);
    return index < 0 ? nullptr : surfaces_[static_cast<size_t>(index)].get();
}

const SurfaceRecord* SurfaceEngine::FindSurface(const std::string& name) const {
    const int index = IndexOfSurface(name);
    return index < 0 ? nullptr : surfaces_[static_cast<size_t>(index)].get();
}

bool SurfaceEngine::CreateSurface(SurfaceRecord& record) {
    // Each side must be 1 to kMaxImageSide; any other size fails without touching the record.
    if (record.Width < 1 || record.Height < 1 || record.Width > kMaxImageSide || record.Height > kMaxImageSide) {
        return false;
    }
    // Every format that is not 16-bit gets 4 bytes a pixel.
    const int bytes = format_.Is16() ? 2 : 4;
    // Rows are padded to 16 bytes: 10 pixels at 4 bytes give 40, rounded up to 48.
    const int pitch = PitchFor(record.Width, bytes);
    try {
        // Array make_unique value-initialises, so a new buffer starts all zero and replaces any
        // buffer the record held; running out of memory becomes a GameError.
        record.Pixels = std::make_unique<uint8_t[]>(static_cast<size_t>(pitch) * static_cast<size_t>(record.Height));
    } catch (const std::bad_alloc&) {
        throw GameError("Exception Error in TSurfEngine.CreateSurface.");
    }
    record.Bits = record.Pixels.get();
    record.Pitch = pitch;
    return true;
}

bool SurfaceEngine::AddEmptySurface(const std::string& name, int width, int height) {
    auto record = std::make_unique<SurfaceRecord>();
    record->Name = name;
    record->Width = width;
    record->Height = height;
    // A name already in use is not refused; FindSurface keeps returning the first record with that
    // name.
    if (!CreateSurface(*record)) return false;
    surfaces_.push_back(std::move(record));
    return true;
}

void SurfaceEngine::DeleteSurface(const std::string& name) {
    const int index = IndexOfSurface(name);
    // Destroys the record, so pointers to it from FindSurface must not be used afterwards.
    if (index >= 0) surfaces_.erase(surfaces_.begin() + index);
}

SurfaceSize SurfaceEngine::GetSurfaceSize(const std::string& name) const {
    const SurfaceRecord* record = FindSurface(name);
    return record ? SurfaceSize{record->Width, record->Height} : SurfaceSize{};
}

void SurfaceEngine::CreateAlphaChannel(const std::string& name, uint8_t fill) {
    SurfaceRecord* record = FindSurface(name);
    // An existing alpha map is kept as it is. The new map has no row padding, so AlphaWidth equals
    // the width.
    if (!record || record->HasAlpha()) return;
    record->Alpha.assign(static_cast<size_t>(record->Width) * static_cast<size_t>(record->Height), fill);
    record->AlphaWidth = record->Width;
}

void SurfaceEngine::ClearSurface(const std::string& name, uint8_t fill) {
    SurfaceRecord* record = FindSurface(name);
    if (!record || !record->HasPixels()) return;
    // Sets every byte, padding included, so a 16-bit pixel gets fill in both bytes: 0x12 gives
    // 0x1212.
    std::memset(record->Bits, fill, static_cast<size_t>(record->Pitch) * static_cast<size_t>(record->Height));
}

void SurfaceEngine::FillSurfaceRect(const std::string& name, const Rect& rect, uint8_t fill) {
    SurfaceRecord* record = FindSurface(name);
    if (!record || !record->HasPixels()) return;
    // The rect is inclusive and is widened by one before clipping to the exclusive surface bounds.
    const Rect area = Intersect(Rect{rect.left, rect.top, rect.right + 1, rect.bottom + 1},
                                Rect{0, 0, record->Width, record->Height});
    if (IsEmpty(area)) return;
    const int bytes = format_.BytesPerPixel();
    for (int y = area.top; y < area.bottom; ++y) {
        std::memset(record->Row(y) + area.left * bytes, fill, static_cast<size_t>(area.Width() * bytes));
    }
}

void SurfaceEngine::ConvertImage(const RgbaImage& image, SurfaceRecord& record) const {
    // The record must be at least as large as the image; only the low 16 bits of FromRgb are kept
    // in 16-bit formats.
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4;
        uint8_t* out = record.Row(y);
        for (int x = 0; x < image.width; ++x, in += 4) {
            const uint32_t pixel = format_.FromRgb(in[0], in[1], in[2]);
            if (format_.Is16()) {
                const auto word = static_cast<uint16_t>(pixel);
                std::memcpy(out + x * 2, &word, 2);
            } else {
                std::memcpy(out + x * 4, &pixel, 4);
            }
        }
    }
}

void SurfaceEngine::AddPictureSurface(const std::string& name, const std::string& fileName, const RgbaImage& image,
                                    bool withAlpha) {
    auto record = std::make_unique<SurfaceRecord>();
    record->Name = name;
    record->FileName = fileName;
    record->Width = image.width;
    record->Height = image.height;
    // The pixel data must hold exactly four bytes per pixel; a wrong length or a refused size
    // throws instead of adding a record.
    if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4 ||
        !CreateSurface(*record)) {
        throw GameError("Exception Error in TSurfEngine.CreateSurface.");
    }
    ConvertImage(image, *record);
    if (withAlpha) {
        record->Alpha.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
        // The alpha map takes byte 3 of each RGBA pixel.
        for (size_t i = 0; i < record->Alpha.size(); ++i) record->Alpha[i] = image.pixels[i * 4 + 3];
        record->AlphaWidth = image.width;
    }
    surfaces_.push_back(std::move(record));
}

void SurfaceEngine::ChangeFormat(const SurfPixelFormat& format) {
    format_ = format;
    channels16_ = format.Channels16();
    // Records and alpha maps stay, but each pixel buffer is freed; RestoreBlankSurface must then
    // allocate a new one in the new format.
    for (auto& record : surfaces_) {
        record->Pixels.reset();
        record->Bits = nullptr;
        record->Pitch = 0;
    }
}

void SurfaceEngine::RestoreBlankSurface(SurfaceRecord& record) {
    // Gives the record a fresh zeroed buffer at its current size in the current format; a size
    // CreateSurface refuses throws.
    if (!CreateSurface(record)) throw GameError("Exception Error in TSurfEngine.CreateSurface.");
}

void SurfaceEngine::DrawSurface(const std::string& source, const std::string& dest, int x, int y,
                              const std::optional<Rect>& rect) {
    const SurfaceRecord* src = FindSurface(source);
    SurfaceRecord* dst = FindSurface(dest);
    if (!DrawablePair(src, dst) || (!format_.Is16() && !format_.Is32())) return;
    // Here the rect is exclusive and is turned inclusive for ClipBlit; without one, the whole
    // source is copied.
    const Rect inclusive = rect ? Rect{rect->left, rect->top, rect->right - 1, rect->bottom - 1}
                                : Rect{0, 0, src->Width - 1, src->Height - 1};
    // Opaque copies stay inside the screen as well as inside the destination.
    const std::optional<BlitArea> area = ClipBlit(inclusive, x, y, src->Width, src->Height,
                                                  std::min(dst->Width, width_), std::min(dst->Height, height_));
    if (!area) return;
    const int bytes = format_.BytesPerPixel();
    const bool wholeRows = area->srcLeft == 0 && area->dstX == 0 && area->width * bytes == src->Pitch &&
                           src->Pitch == dst->Pitch;
    // The single long copy needs two different surfaces; copies within one surface go row by row
    // through memmove.
    if (wholeRows && src != dst) {
        // Gap-free rows of two buffers (the background under every frame): one long copy.
        std::memcpy(dst->Row(area->dstY), src->Row(area->srcTop),
                    static_cast<size_t>(area->height) * static_cast<size_t>(src->Pitch));
        return;
    }
    for (int row = 0; row < area->height; ++row) {
        std::memmove(dst->Row(area->dstY + row) + area->dstX * bytes,
                     src->Row(area->srcTop + row) + area->srcLeft * bytes, static_cast<size_t>(area->width * bytes));
    }
}

}  // namespace gw
