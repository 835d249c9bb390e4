/*
 * Converts whole archives between their distributed and working forms, entry by entry, driven by
 * Source/Dest job lines. Run checks each job and calls ConvertArchive, which opens the source
 * FileFolder, creates an empty destination, passes every entry through ConvertEntry, then runs the
 * image scripts now in the destination and saves last. ConvertEntry picks the conversion by the
 * entry's kind and pulls partner halves from the source by base name. RunScripts looks pictures up
 * in the destination, so scripts see only what the conversion put there.
 */
#include "assets/graphics_installer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "assets/file_folder.h"
#include "assets/image_script.h"
#include "assets/picture_ops.h"
#include "core/game_error.h"
#include "core/log.h"
#include "core/text_helpers.h"

namespace gw {

namespace {

constexpr uint16_t kPictureTag = 2;
constexpr uint16_t kScriptTag = 1;

struct EntryName {
    std::string base;  // up to the first "."
    std::string kind;  // after the first "."
};

// The kind is everything after the first dot: "hero.PNG" gives base "hero" and kind "PNG", while
// "a.b.PNG" gives kind "b.PNG" and falls through to the plain copy. A name without a dot has an
// empty kind.
EntryName SplitName(const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) {
        return {name, ""};
    }
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Entries not in the kAdded state are loaded from their archive first. The reference points into
// that entry's stream.
const std::vector<uint8_t>& EntryBytes(FileFolder& folder, int index) {
    if (folder.State(index) != FileFolder::kAdded) {
        folder.LoadIndex(index);
    }
    return folder.Stream(index).Bytes();
}

// Without its partner half the entry cannot be rebuilt, so the whole conversion stops.
const std::vector<uint8_t>& Partner(FileFolder& folder, const std::string& base, const std::string& extension) {
    const int index = folder.IndexOf(base + extension);
    if (index < 0) {
        throw GameError("File " + base + extension + " does not exist!");
    }
    return EntryBytes(folder, index);
}

// Names made by the conversion are longer than their source's; one that no longer fits the
// directory would be cut and lose its kind, so the picture would silently go missing.
void AddMade(FileFolder& dest, const std::string& name, uint16_t tag, const std::vector<uint8_t>& bytes) {
    if (name.size() > FileFolder::kMaxNameLength) {
        throw GameError("File name " + name + " is too long for the File Folder!");
    }
    dest.AddFile(name, tag, bytes);
}

// A copy whose name the destination already holds (a colour picture that is both an entry of
// its own and the partner of a mask) is the same file; it is stored once.
void AddOnce(FileFolder& dest, const std::string& name, uint16_t tag, const std::vector<uint8_t>& bytes) {
    if (dest.IndexOf(name) < 0) {
        dest.AddFile(name, tag, bytes);
    }
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// Precision 4 in general format drops trailing zeros: 33.333… gives "33.33", 50.0 gives "50",
// 100.0 gives "100".
std::string FormatPercent(double percent) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::general, 4);
    return std::string(buffer, result.ptr);
}

GraphicsInstaller::GraphicsInstaller(int quality) : quality_(std::clamp(quality, 0, 100)) {}

void GraphicsInstaller::Run() {
    for (const std::string& job : Jobs) {
        const std::string source = GetAttrValue(job, "Source");
        if (!std::filesystem::exists(source)) {
            throw GameError("Can not find file " + source + "!");
        }
        const std::string dest = GetAttrValue(job, "Dest");
        // An existing destination counts as done, so running the jobs again converts only what is
        // still missing.
        if (std::filesystem::exists(dest)) {
            continue;
        }
        const std::filesystem::path folder = std::filesystem::path(dest).parent_path();
        if (!folder.empty()) {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            if (error) {
                throw GameError("Can not create folder " + folder.string() + "!");
            }
        }
        ConvertArchive(source, dest);
    }
}

void GraphicsInstaller::ConvertArchive(const std::string& source, const std::string& dest) {
    if (!std::filesystem::exists(source)) {
        return;
    }
    FileFolder from(source);
    std::unique_ptr<FileFolder> to = FileFolder::CreateEmpty(dest);
    const int count = from.Count();
    for (int i = 0; i < count; ++i) {
        // Entry i reports i of count-1, so with 5 entries the steps are 0, 25, 50, 75 and 100. A
        // single entry reports nothing, which also keeps the divisor above zero.
        if (count > 1) {
            Report(i, count - 1, from.Entry(i).Name);
        }
        ConvertEntry(from, i, *to);
    }
    // Scripts run after every entry is in place, because their pictures are looked up in the
    // destination. Save comes last, so a thrown GameError means Save is never called.
    RunScripts(*to);
    to->Save();
}

void GraphicsInstaller::ConvertEntry(FileFolder& source, int index, FileFolder& dest) {
    const std::string& name = source.Entry(index).Name;
    const EntryName parts = SplitName(name);
    const std::string& kind = parts.kind;
    const std::string& base = parts.base;
    try {
        // A PNG with transparency is split into a JPEG colour half "._JPG" and a grey mask "._PNG"
        // of its alpha.
        if (kind == "PNG") {
            const std::vector<uint8_t>& png = EntryBytes(source, index);
            AddMade(dest, base + "._JPG", kPictureTag, PngToJpeg(png, quality_));
            AddMade(dest, base + "._PNG", kPictureTag, PngToMask(png));
        } else if (kind == "_PNG") {
            const std::vector<uint8_t>& jpeg = Partner(source, base, "._JPG");
            AddMade(dest, base + ".PNG", kPictureTag, JpegMaskToPng(jpeg, EntryBytes(source, index)));
        } else if (kind == "PnG") {
            const std::vector<uint8_t>& jpeg = Partner(source, base, ".jpg");
            AddMade(dest, base + "._PnG", kPictureTag, PngToMask(EntryBytes(source, index)));
            AddOnce(dest, base + ".jpg", kPictureTag, jpeg);
        } else if (kind == "_PnG") {
            const std::vector<uint8_t>& jpeg = Partner(source, base, "._jpg");
            AddMade(dest, base + ".PnG", kPictureTag, JpegMaskToPng(jpeg, EntryBytes(source, index)));
        } else if (kind == "aim") {
            AddMade(dest, base + "._aim", kScriptTag, EntryBytes(source, index));
        } else if (kind == "_aim") {
            AddMade(dest, base + ".aim", kScriptTag, EntryBytes(source, index));
        } else if (kind != "_jpg" && kind != "_JPG" && kind != "pNg") {
            AddOnce(dest, name, source.Entry(index).Tag, EntryBytes(source, index));
        }
    } catch (const GameError&) {
        // The entry's name makes a damaged archive easy to track down.
        WriteLog("Graphics installation failed at " + name);
        throw;
    }
}

void GraphicsInstaller::RunScripts(FileFolder& dest) {
    std::vector<int> scripts;
    for (int i = 0; i < dest.Count(); ++i) {
        if (EndsWith(dest.Entry(i).Name, ".aim")) {
            scripts.push_back(i);
        }
    }
    // A script can draw any picture the conversion or an earlier script stored. An unknown name
    // gives nullptr, which RunImageScript turns into its missing-file error.
    const ScriptPictureLookup lookup = [&dest](std::string_view name) -> const std::vector<uint8_t>* {
        const int index = dest.IndexOf(name);
        return index < 0 ? nullptr : &EntryBytes(dest, index);
    };
    for (size_t k = 0; k < scripts.size(); ++k) {
        const std::string scriptName = dest.Entry(scripts[k]).Name;
        try {
            ScriptPicture result = RunImageScript(dest.Stream(scripts[k]).Text(), lookup);
            // A script that never reached AutoImage makes nothing. A made picture is stored as
            // "<name>.pNg", so that name must fit the folder's limit too.
            if (result.made) {
                AddMade(dest, result.name + ".pNg", kPictureTag, EncodePicturePng(result.picture));
            }
        } catch (const GameError&) {
            WriteLog("Graphics installation failed in script " + scriptName);
            throw;
        }
        // Steps count from 1 here: with 3 scripts the reports are 33.33, 66.67 and 100.
        Report(static_cast<int>(k + 1), static_cast<int>(scripts.size()), scriptName);
    }
}

void GraphicsInstaller::Report(int step, int steps, const std::string& name) {
    if (!OnProgress) {
        return;
    }
    const double percent = step * 100.0 / steps;
    OnProgress("Done: " + FormatPercent(percent) + "% ( " + name + ")", static_cast<int>(percent));
}

}  // namespace gw
