/*
 * Builds everything the data folder receives and writes it out. BuildDataSet reads the content
 * folder, draws pictures, renders fonts and adds sounds, putting generated entries first in the
 * archive, then font files, sounds and content files, with the emblem files among the loose ones;
 * names are checked for case-insensitive clashes before and after generation. WriteDataFolder
 * saves the archive in installed form under a temporary name, converts it to the compact game.zxc
 * and removes the temporary file. It then writes each loose file through a temporary file and a
 * rename.
 */
#include "tools/gwdata/data_build.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "assets/graphics_installer.h"
#include "tools/gwdata/content_index.h"
#include "tools/gwdata/fonts/font_catalog.h"
#include "tools/gwdata/geometry_writer.h"
#include "tools/gwdata/interface_file.h"
#include "tools/gwdata/level_files.h"
#include "tools/gwdata/piece_files.h"
#include "tools/gwdata/pictures/emblem.h"
#include "tools/gwdata/sound/sound_build.h"

namespace gwdata {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // Only the tail of text is lower-cased, so `end` must already be lower case to match, as ".jpg"
  // is.
  return text.size() >= end.size() && LowerCase(text.substr(text.size() - end.size())) == end;
}

bool HasTransparency(const gw::RgbaImage& image) {
  // Alpha is every fourth byte starting at index 3; any value below 255 counts as transparency.
  for (size_t k = 3; k < image.pixels.size(); k += 4) {
    if (image.pixels[k] != 255) {
      return true;
    }
  }
  return false;
}

DataEntry EncodePicture(const Picture& picture) {
  // The game picks the decoder by the extension, so the name decides the encoding.
  if (EndsWith(picture.name, ".jpg")) {
    return {picture.name, gw::EncodeJpeg(picture.image, kJpegQuality), kTagPicture};
  }
  std::string name = picture.name;
  if (HasTransparency(picture.image)) {
    // The installation splits entries of this kind into colour and mask for the distributed
    // archive and joins them again on the player's machine; names are looked up without regard
    // to case, so the game still finds "x.png".
    name = name.substr(0, name.size() - 4) + kSplitPictureKind;
    // The renamed entry plus one more character must fit the archive's name limit, else the build
    // stops.
    if (name.size() + 1 > gw::FileFolder::kMaxNameLength) {
      throw std::runtime_error("the picture name \"" + picture.name + "\" leaves no room for its mask");
    }
  }
  // For example an opaque "Fish.png" keeps its name, while one with transparency becomes
  // "Fish.PNG"; both are PNG-encoded.
  return {name, gw::EncodePng(picture.image), kTagPicture};
}

DataEntry SurfacesFile(const std::vector<ScenePlan>& scenes, const std::vector<Picture>& pictures) {
  std::set<std::string> perLevel;
  for (const ScenePlan& scene : scenes) {
    // Level backgrounds and level pictures are collected lower-cased so the comparison below
    // ignores case.
    perLevel.insert(LowerCase(scene.backPicture));
    for (const PlanLevel& level : scene.levels) {
      for (const PlanPicture& pic : level.pictures) {
        perLevel.insert(LowerCase(pic.name));
      }
    }
  }
  std::string text;
  for (const Picture& picture : pictures) {
    const std::string lower = LowerCase(picture.name);
    // rfind with position 0 only tests the prefix, so any name starting with "cat_" is left out;
    // each kept name ends with CRLF.
    if (!perLevel.contains(lower) && lower.rfind("cat_", 0) != 0) {
      text += picture.name + "\r\n";
    }
  }
  return {"surfaces.dat", TextBytes(text)};
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path.string());
  }
  // The whole file is read as bytes through stream iterators.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  // A missing folder gives no files rather than an error.
  if (std::filesystem::is_directory(dir)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (entry.is_regular_file()) {
        files.push_back(entry.path());
      }
    }
  }
  // Sorting makes the entry order independent of the directory iteration order.
  std::sort(files.begin(), files.end());
  return files;
}

void CheckUnique(const std::vector<DataEntry>& entries, const char* where, size_t maxLength) {
  std::set<std::string> names;
  for (const DataEntry& e : entries) {
    if (e.name.empty() || e.name.size() > maxLength) {
      throw std::runtime_error("the " + std::string(where) + " name \"" + e.name + "\" is empty or too long");
    }
    // Names are compared lower-cased, so "A.png" and "a.PNG" clash, as they would in the game's
    // lookup.
    if (!names.insert(LowerCase(e.name)).second) {
      throw std::runtime_error("two " + std::string(where) + " files are named \"" + e.name + "\"");
    }
  }
}

void WriteFileSafely(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      throw std::runtime_error("cannot write " + temp.string());
    }
  }
  std::filesystem::rename(temp, path);
}

}  // namespace

std::vector<DataEntry> GeneratedEntries(const std::vector<ScenePlan>& scenes,
                                        const std::vector<Picture>& pictures) {
  // Order matters for the archive: geometry, catalogue, combinations, scenes, map path,
  // surfaces.dat, then the encoded pictures.
  std::vector<DataEntry> entries = GeometryFiles();
  entries.push_back(ComplexTypesFile());
  entries.push_back(FishCombinationsFile());
  for (const ScenePlan& scene : scenes) {
    for (DataEntry& file : SceneFiles(scene)) {
      entries.push_back(std::move(file));
    }
  }
  entries.push_back(PathPointsFile(MapPath(scenes)));
  entries.push_back(SurfacesFile(scenes, pictures));
  for (const Picture& picture : pictures) {
    entries.push_back(EncodePicture(picture));
  }
  return entries;
}

void AddContentFiles(const std::filesystem::path& contentDir, DataSet& data) {
  for (const auto& path : FilesBelow(contentDir / "archive")) {
    // Entries are named by file name alone, so files in different subfolders can clash;
    // CheckUnique reports that.
    data.archive.push_back({path.filename().string(), ReadFile(path), kTagFile});
  }
  if (std::filesystem::is_directory(contentDir / kInterfaceFolder)) {
    data.archive.push_back(AssembleInterfaceFile(contentDir / kInterfaceFolder));
  }
  for (const auto& path : FilesBelow(contentDir / "data")) {
    // Loose files keep their path below content/data with "/" separators.
    data.loose.push_back({std::filesystem::relative(path, contentDir / "data").generic_string(),
                          ReadFile(path), kTagFile});
  }
}

DataSet BuildDataSet(const std::filesystem::path& contentDir) {
  // The content files first: a clash among them is found before the pictures are drawn.
  DataSet content;
  AddContentFiles(contentDir, content);
  CheckUnique(content.archive, "archive", gw::FileFolder::kMaxNameLength);
  CheckUnique(content.loose, "data folder", 255);
  const std::vector<ScenePlan> scenes = LoadScenePlans(contentDir / "scenes");
  DataSet data;
  std::vector<Picture> pictures = DrawAllPictures(scenes);
  std::vector<FontFiles> fonts = RenderAllFonts();
  // Font sheets join the pictures, so they are encoded and listed in surfaces.dat like any
  // start-up picture.
  for (FontFiles& font : fonts) {
    pictures.push_back(std::move(font.sheet));
  }
  data.archive = GeneratedEntries(scenes, pictures);
  for (FontFiles& font : fonts) {
    data.archive.push_back(std::move(font.file));
  }
  for (DataEntry& sound : SoundEntries(contentDir)) {
    data.archive.push_back(std::move(sound));
  }
  for (DataEntry& entry : content.archive) {
    data.archive.push_back(std::move(entry));
  }
  data.loose = std::move(content.loose);
  for (DataEntry& icon : EmblemFiles()) {
    data.loose.push_back(std::move(icon));
  }
  // The full set is checked again, since generated names can clash with content names.
  CheckUnique(data.archive, "archive", gw::FileFolder::kMaxNameLength);
  CheckUnique(data.loose, "data folder", 255);
  return data;
}

void WriteDataFolder(const DataSet& data, const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path installed = dataDir / "game-installed.zxc.tmp";
  auto folder = gw::FileFolder::CreateEmpty(installed.string());
  for (const DataEntry& entry : data.archive) {
    folder->AddFile(entry.name, entry.tag, entry.bytes);
  }
  folder->Save();
  // The folder object is destroyed before the conversion reads the file it saved.
  folder.reset();
  // The distributed archive is the compact form, made by the same conversion the game's first
  // start reverses.
  gw::GraphicsInstaller compact(kJpegQuality);
  compact.ConvertArchive(installed.string(), (dataDir / "game.zxc").string());
  std::filesystem::remove(installed);
  for (const DataEntry& entry : data.loose) {
    WriteFileSafely(dataDir / entry.name, entry.bytes);
  }
}

}  // namespace gwdata
