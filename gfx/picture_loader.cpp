/*
 * Turns PNG and JPEG bytes, taken from a FileFolder archive or from disk, into surfaces of the
 * engine. Every load path ends in AddDecoded, which decodes the bytes. It logs and skips a picture
 * whose decoder throws GameError, and otherwise hands the image to the engine. The codec follows
 * the name's extension, or the last three letters when a directory is scanned. LoadPictureSet
 * drives start-up loading with progress, and ReloadAll rebuilds surfaces whose pixels were lost.
 */
#include "gfx/picture_loader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"

namespace gw {
namespace {

// Returns the last `count` characters lowercased, or the whole name when it is shorter. The cast
// to unsigned char keeps tolower defined for bytes above 127.
std::string LowerTail(const std::string& name, size_t count) {
    std::string tail = name.size() >= count ? name.substr(name.size() - count) : name;
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail;
}

bool HasPngExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    // name.size() - dot is the length from the last dot to the end, so only the last extension is
    // compared: "Map.PNG" gives 7 - 3 = 4 and the tail ".png".
    return dot != std::string::npos && LowerTail(name, name.size() - dot) == ".png";
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A file that opens but is empty yields true with no bytes; only a stream error counts as
    // failure.
    return !file.bad();
}

}  // namespace

void ReportProgress(const std::function<void(int)>& progress, size_t index, size_t count) {
    // Index 0 is never reported, nor is any index of a list with fewer than two items.
    if (!progress || index == 0 || count < 2) return;
    const size_t step = count / 20;
    if (step > 1 && index % step != 0) return;
    // With 100 items the step is 5, and index 95 reports round(9500 / 99) = 96. With 10 items the
    // step is 0, so every index reports and index 9 gives 100.
    progress(static_cast<int>(std::lround(static_cast<double>(index) * 100.0 / static_cast<double>(count - 1))));
}

std::vector<std::string> PictureLoader::ParseSurfaceList(std::string_view text) {
    std::vector<std::string> names;
    size_t start = 0;
    // The <= lets a last line with no trailing newline be read. A text ending in '\n' gives one
    // final empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (!line.empty()) names.emplace_back(line);
        start = end + 1;
    }
    return names;
}

bool PictureLoader::AddDecoded(const std::string& name, const std::string& fileName, const uint8_t* data,
                                size_t size, bool png) {
    RgbaImage image;
    try {
        // Only GameError is caught here; anything thrown by AddPictureSurface below reaches the
        // caller.
        image = png ? DecodePng(data, size) : DecodeJpeg(data, size);
    } catch (const GameError& error) {
        WriteLog("Picture " + name + " skipped: " + error.what());
        return false;
    }
    // Every PNG gets an alpha map: its own alpha, or 255 where the file has none.
    engine_.AddPictureSurface(name, fileName, image, png);
    return true;
}

bool PictureLoader::LoadPngFromFolder(const std::string& name, FileFolder& folder) {
    const int index = folder.IndexOf(name);
    if (index < 0) return false;
    const MemoryStream& stream = FindFileInFolder(folder, name);
    // The folder entry's own name is stored as the surface's file name, which ReloadRecord later
    // looks up.
    return AddDecoded(name, folder.Entry(index).Name, stream.Data(), stream.Size(), true);
}

bool PictureLoader::LoadJpegFromFolder(const std::string& name, FileFolder& folder) {
    const int index = folder.IndexOf(name);
    if (index < 0) return false;
    const MemoryStream& stream = FindFileInFolder(folder, name);
    return AddDecoded(name, folder.Entry(index).Name, stream.Data(), stream.Size(), false);
}

bool PictureLoader::LoadPngFromFile(const std::string& name, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) return false;
    return AddDecoded(name, path, bytes.data(), bytes.size(), true);
}

bool PictureLoader::LoadJpegFromFile(const std::string& name, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) return false;
    return AddDecoded(name, path, bytes.data(), bytes.size(), false);
}

bool PictureLoader::LoadPictureFromFolder(const std::string& name, FileFolder& folder) {
    return HasPngExtension(name) ? LoadPngFromFolder(name, folder) : LoadJpegFromFolder(name, folder);
}

bool PictureLoader::LoadPictureFromFile(const std::string& name, const std::string& path) {
    return HasPngExtension(name) ? LoadPngFromFile(name, path) : LoadJpegFromFile(name, path);
}

void PictureLoader::LoadFolder(const std::string& directory) {
    std::error_code error;
    // The constructor and is_regular_file report through `error` instead of throwing, and a
    // directory that cannot be opened gives an empty loop.
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        if (!item.is_regular_file(error)) continue;
        const std::string name = item.path().filename().string();
        // Only the last three letters are compared, so "a.PNG" matches while "a.jpeg" does not.
        // The file name becomes the surface name.
        const std::string tail = LowerTail(name, 3);
        if (tail == "png") {
            LoadPngFromFile(name, item.path().string());
        } else if (tail == "jpg") {
            LoadJpegFromFile(name, item.path().string());
        }
    }
}

void PictureLoader::LoadPictures(const std::vector<std::string>& names, FileFolder& folder) {
    for (const std::string& name : names) {
        if (engine_.IndexOfSurface(name) < 0) LoadPictureFromFolder(name, folder);
    }
}

void PictureLoader::LoadNamesWithProgress(const std::vector<std::string>& names, FileFolder& folder,
                                           bool appendToList) {
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        // Appends only a name this call actually loaded, when asked and when it is not already
        // listed, so the list gains no duplicates.
        if (engine_.IndexOfSurface(name) < 0 && LoadPictureFromFolder(name, folder) && appendToList &&
            std::find(surfaceList_.begin(), surfaceList_.end(), name) == surfaceList_.end()) {
            surfaceList_.push_back(name);
        }
        // Progress is reported for every name, loaded or skipped, so the percentage follows the
        // position in `names`.
        ReportProgress(engine_.Progress, i, names.size());
    }
}

void PictureLoader::LoadPictureSet(FileFolder& folder, const std::vector<std::string>& interfacePictures) {
    // The list starts empty, so a folder without "surfaces.dat" loads only the interface pictures.
    surfaceList_.clear();
    if (folder.IndexOf("surfaces.dat") >= 0) {
        surfaceList_ = ParseSurfaceList(FindFileInFolder(folder, "surfaces.dat").Text());
    }
    const std::vector<std::string> listed = surfaceList_;
    LoadNamesWithProgress(listed, folder, false);
    LoadNamesWithProgress(interfacePictures, folder, true);
}

bool PictureLoader::ReloadRecord(const std::string& name, const std::string& fileName, FileFolder& folder) {
    const bool png = HasPngExtension(fileName);
    if (folder.IndexOf(fileName) >= 0) {
        // The old surface is deleted only once the new bytes are at hand. A file missing from both
        // the folder and the disk leaves the old surface in place.
        engine_.DeleteSurface(name);
        const MemoryStream& stream = FindFileInFolder(folder, fileName);
        return AddDecoded(name, fileName, stream.Data(), stream.Size(), png);
    }
    std::vector<uint8_t> bytes;
    if (!ReadFile(fileName, bytes)) return false;
    engine_.DeleteSurface(name);
    return AddDecoded(name, fileName, bytes.data(), bytes.size(), png);
}

void PictureLoader::ReloadAll(FileFolder& folder, const std::vector<std::string>& first) {
    for (const std::string& name : first) {
        if (engine_.IndexOfSurface(name) >= 0 && folder.IndexOf(name) >= 0) {
            engine_.DeleteSurface(name);
            LoadPictureFromFolder(name, folder);
        }
    }
    std::vector<std::pair<std::string, std::string>> lost;
    // The loop below deletes and adds surfaces, so it works from this snapshot of name pairs
    // rather than from Surfaces() itself.
    for (const auto& record : engine_.Surfaces()) {
        if (!record->HasPixels()) lost.emplace_back(record->Name, record->FileName);
    }
    for (size_t i = 0; i < lost.size(); ++i) {
        const auto& [name, fileName] = lost[i];
        // A record with no file name has nothing to reload from and gets a blank surface instead;
        // a name no longer found is skipped.
        if (fileName.empty()) {
            if (SurfaceRecord* record = engine_.FindSurface(name)) engine_.RestoreBlankSurface(*record);
        } else {
            ReloadRecord(name, fileName, folder);
        }
        ReportProgress(engine_.Progress, i, lost.size());
    }
}

}  // namespace gw
