#pragma once

#include <string>
#include <vector>

#include "gfx/surface_engine.h"

namespace gw {

class FileFolder;

// Turns PNG and JPEG pictures into surfaces of the engine. A PNG gets an alpha map (its
// alpha, or 255 where it has none); a JPEG none, so it is drawn opaque. A picture that fails
// to decode is logged and skipped; a surface that cannot be created throws GameError.
class PictureLoader {
public:
    explicit PictureLoader(SurfaceEngine& engine) : engine_(engine) {}

    // Nothing happens when the folder has no such entry. True when a surface was added.
    bool LoadPngFromFolder(const std::string& name, FileFolder& folder);
    bool LoadJpegFromFolder(const std::string& name, FileFolder& folder);
    bool LoadPngFromFile(const std::string& name, const std::string& path);
    bool LoadJpegFromFile(const std::string& name, const std::string& path);
    // PNG when the name's extension is "png" (any case), JPEG otherwise.
    bool LoadPictureFromFolder(const std::string& name, FileFolder& folder);
    bool LoadPictureFromFile(const std::string& name, const std::string& path);

    // Every file of `directory` ending in "png" or "jpg", in listing order, under its file name.
    void LoadFolder(const std::string& directory);

    // Loads the names that are not surfaces yet, without progress (the loading window's own
    // pictures, before the window can be drawn).
    void LoadPictures(const std::vector<std::string>& names, FileFolder& folder);

    // Start-up: the names of "surfaces.dat", then the interface's pictures, reporting progress
    // through the engine's callback. Interface pictures missing from "surfaces.dat" are
    // appended to SurfaceList().
    void LoadPictureSet(FileFolder& folder, const std::vector<std::string>& interfacePictures);
    const std::vector<std::string>& SurfaceList() const { return surfaceList_; }

    // After the engine changed format: reloads `first` (when the folder has them), then every
    // surface that lost its pixels, from the folder or else from disk; run-time buffers get a
    // new blank surface of their size.
    void ReloadAll(FileFolder& folder, const std::vector<std::string>& first = {});

    // The picture names of "surfaces.dat": one a line, blank lines skipped.
    static std::vector<std::string> ParseSurfaceList(std::string_view text);

private:
    void LoadNamesWithProgress(const std::vector<std::string>& names, FileFolder& folder, bool appendToList);
    bool ReloadRecord(const std::string& name, const std::string& fileName, FileFolder& folder);
    bool AddDecoded(const std::string& name, const std::string& fileName, const uint8_t* data, size_t size, bool png);

    SurfaceEngine& engine_;
    std::vector<std::string> surfaceList_;
};

// Reports loading progress after item `index` of `count`: every count / 20 items (every item
// from the second on when that is 0 or 1), as round(index * 100 / (count - 1)).
void ReportProgress(const std::function<void(int)>& progress, size_t index, size_t count);

}  // namespace gw
