#pragma once

#include <filesystem>
#include <vector>

#include "tools/gwdata/data_entry.h"
#include "tools/gwdata/pictures/picture_catalog.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {

// Everything the data folder receives: the archive's entries in archive order, and the loose
// files beside it (paths relative to the data folder).
struct DataSet {
  std::vector<DataEntry> archive;
  std::vector<DataEntry> loose;
};

// JPEG quality of the opaque pictures and of the colour part of split pictures.
inline constexpr int kJpegQuality = 90;
// The entry kind of a picture with transparency in the installed form, which the installation
// splits into "._JPG" colour and "._PNG" mask for the distributed archive.
inline constexpr const char* kSplitPictureKind = ".PNG";

// The generated entries: geometry, piece catalogue, scenes and levels, the map path, the
// pictures and "surfaces.dat" (every picture loaded at start-up: all but the levels' own
// backgrounds and picture maps and the cat, which are loaded per level).
std::vector<DataEntry> GeneratedEntries(const std::vector<ScenePlan>& scenes,
                                        const std::vector<Picture>& pictures);

// Files of `content/archive` (archive entries, named by their file name), the interface file
// assembled from `content/interface`, and `content/data` (loose files), in path order.
// Anything else in the content folder is not data.
void AddContentFiles(const std::filesystem::path& contentDir, DataSet& data);

// Generates and gathers everything; throws std::runtime_error on a name used twice.
DataSet BuildDataSet(const std::filesystem::path& contentDir);

// Writes the compact "game.zxc" and the loose files into the data folder, each through a
// temporary file.
void WriteDataFolder(const DataSet& data, const std::filesystem::path& dataDir);

}  // namespace gwdata
