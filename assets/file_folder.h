#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/memory_stream.h"

namespace gw {

// One directory entry of an archive.
struct FileFolderEntry {
    std::string Name;     // at most 32 single-byte characters
    uint32_t Offset = 0;  // relative to the start of the data
    uint32_t Size = 0;
    uint16_t Tag = 0;     // writer's mark: 2 pictures, 1 image scripts, else free
};

// The game's data archive ("file folder"): an 8-byte header, a directory of 48-byte entries and
// the files' bytes back to back, uncompressed, all integers little-endian. Entries are read
// into memory streams on demand; the archive owns those streams (their addresses stay valid
// while it lives). Every error is a GameError; a failing call leaves the archive as it was.
class FileFolder {
public:
    static constexpr uint16_t kLabel = 12345;
    static constexpr uint16_t kVersion = 0;
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kEntrySize = 48;
    static constexpr size_t kMaxNameLength = 32;
    // Entry states.
    static constexpr int kLoaded = 0;     // bytes read from the archive file
    static constexpr int kNotLoaded = 1;  // stream still empty
    static constexpr int kAdded = 2;      // added in memory, not yet in the file

    // Opens an archive: reads and checks the header and the directory.
    explicit FileFolder(std::string fileName);
    // Marks the constructor of a new empty archive (see CreateEmpty).
    struct Empty {};
    FileFolder(Empty, std::string fileName) : fileName_(std::move(fileName)) {}
    // A new empty archive in memory that Save will write to `fileName`.
    static std::unique_ptr<FileFolder> CreateEmpty(std::string fileName);

    const std::string& FileName() const { return fileName_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // Where the data begins in the archive file as it is on disk (entries added since the last
    // open or save do not move it until the next save).
    uint64_t DataStart() const { return dataStart_; }
    const FileFolderEntry& Entry(int index) const { return items_.at(static_cast<size_t>(index)).entry; }
    int State(int index) const { return items_.at(static_cast<size_t>(index)).state; }
    MemoryStream& Stream(int index) { return *items_.at(static_cast<size_t>(index)).stream; }

    // First entry whose name equals `name` ignoring the case of A-Z, or -1.
    int IndexOf(std::string_view name) const;
    // Reads the named entry's bytes from the archive file into its stream (state kLoaded).
    void LoadFile(std::string_view name);
    void LoadIndex(int index);
    // Loads every entry still in state kNotLoaded.
    void LoadAll();
    // Appends an entry holding a copy of `bytes` (state kAdded); the name is cut to 32 characters.
    void AddFile(std::string_view name, uint16_t tag, const std::vector<uint8_t>& bytes);
    void AddFile(std::string_view name, uint16_t tag, const MemoryStream& source);
    // Writes the whole archive through a temporary file renamed over `FileName()`.
    void Save();

private:
    struct Item {
        FileFolderEntry entry;
        int state = kNotLoaded;
        std::unique_ptr<MemoryStream> stream = std::make_unique<MemoryStream>();
    };

    void ReadDirectory(std::istream& file, uint16_t count);
    std::vector<uint8_t> BuildDirectory(const std::vector<uint32_t>& offsets) const;
    void WriteArchive(const std::string& path, const std::vector<uint32_t>& offsets) const;

    std::string fileName_;
    uint64_t dataStart_ = kHeaderSize;
    std::vector<Item> items_;
};

// The game's look-up: the named entry's stream, loaded unless it was added in memory, rewound.
// Throws GameError "Can not find <name>in file folder" when there is no such entry.
MemoryStream& FindFileInFolder(FileFolder& folder, std::string_view name);

}  // namespace gw
