// The 24-bit bitmap cache of single surfaces (generated pictures kept between runs).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <cstring>

#include "core/game_error.h"
#include "gfx/bitmap_file.h"
#include "gfx/surface_engine.h"

namespace gw {
namespace {

// Each pixel's BytesPerPixel bytes are copied into a zeroed word for ToRgb, and alpha is set to
// 255 because the bitmap keeps no alpha.
RgbaImage SurfaceToImage(const SurfaceRecord& record, const SurfPixelFormat& format) {
    RgbaImage image;
    image.width = record.Width;
    image.height = record.Height;
    image.pixels.resize(static_cast<size_t>(record.Width) * static_cast<size_t>(record.Height) * 4);
    const int bytes = format.BytesPerPixel();
    uint8_t* out = image.pixels.data();
    for (int y = 0; y < record.Height; ++y) {
        for (int x = 0; x < record.Width; ++x, out += 4) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, record.Row(y) + x * bytes, static_cast<size_t>(bytes));
            format.ToRgb(pixel, out[0], out[1], out[2]);
            out[3] = 255;
        }
    }
    return image;
}

}  // namespace

bool SurfaceEngine::SaveSurfaceToFile(const std::string& name, const std::string& path) const {
    const SurfaceRecord* record = FindSurface(name);
    // Fails for a missing surface, a surface without pixels, or a format other than 16 or 32 bits.
    if (!record || !record->HasPixels() || (!format_.Is16() && !format_.Is32())) return false;
    const std::vector<uint8_t> bytes = EncodeBmp24(SurfaceToImage(*record, format_));
    // Written beside the target and renamed over it, so a crash never leaves half a file.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed write or flush returns false before the rename, leaving the target untouched
        // and the temporary file behind.
        if (!file.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

bool SurfaceEngine::LoadSurfaceFromFile(const std::string& name, const std::string& path) {
    SurfaceRecord* record = FindSurface(name);
    if (!record || !record->HasPixels()) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // The whole file is read into memory before decoding.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
        const RgbaImage image = DecodeBmp24(bytes.data(), bytes.size());
        // The picture must match the surface size exactly, since ConvertImage writes image rows
        // straight into the record's rows.
        if (image.width != record->Width || image.height != record->Height) return false;
        ConvertImage(image, *record);
        return true;
    } catch (const GameError&) {
        // Decoding failures of the GameError kind become a false result.
        return false;
    }
}

}  // namespace gw
