/*
 * Reads, extends and writes the game's archive format. The constructor checks the 8-byte header
 * and reads the directory into items. Each item holds an entry, a load state and an owned
 * MemoryStream. Loading reads one entry's bytes from disk into its stream. AddFile appends entries
 * held only in memory. Save loads whatever is still unloaded, lays the streams out back to back,
 * writes a temporary file and renames it over the archive. FindFileInFolder is the game's way in:
 * it looks an entry up by name ignoring case, loads it and rewinds it.
 */
#include "assets/file_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/game_error.h"

namespace gw {

namespace {

// Little-endian: the bytes 0x39 0x30 read as 0x3039, which is kLabel 12345.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

// Only A-Z are folded; every other byte, including non-ASCII, must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Reads up to `count` bytes; returns how many arrived.
size_t ReadBytes(std::istream& file, uint8_t* destination, size_t count) {
    file.read(reinterpret_cast<char*>(destination), static_cast<std::streamsize>(count));
    // gcount gives the bytes actually read, so a short count marks a truncated file.
    return static_cast<size_t>(file.gcount());
}

std::ifstream OpenForReading(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        throw GameError("Cannot open file " + fileName);
    }
    return file;
}

}  // namespace

// Header layout: label at byte 0, version at 2, entry count at 4, and at 6 the count with all bits
// inverted.
FileFolder::FileFolder(std::string fileName) : fileName_(std::move(fileName)) {
    std::ifstream file = OpenForReading(fileName_);
    uint8_t header[kHeaderSize];
    if (ReadBytes(file, header, kHeaderSize) < kHeaderSize) {
        throw GameError("Cannot open FileFolder (wrong file size)");
    }
    const uint16_t count = ReadU16(header + 4);
    if (ReadU16(header) != kLabel) {
        throw GameError("Cannot open FileFolder (broked label)");
    }
    // Versions up to kVersion are accepted; newer ones are refused.
    if (ReadU16(header + 2) > kVersion) {
        throw GameError("Cannot open FileFolder (wrong version)");
    }
    // The complement guards the count: for 3 entries the next field must be 0xFFFC.
    if (count != static_cast<uint16_t>(ReadU16(header + 6) ^ 0xFFFF)) {
        throw GameError("Cannot open FileFolder (wrong sizing)");
    }
    ReadDirectory(file, count);
}

void FileFolder::ReadDirectory(std::istream& file, uint16_t count) {
    // At most 65535 entries of 48 bytes, about 3 MB, so a damaged count cannot ask for much.
    std::vector<uint8_t> directory(count * kEntrySize);
    if (ReadBytes(file, directory.data(), directory.size()) < directory.size()) {
        throw GameError("Cannot open Dir (wrong size)");
    }
    // New items start as kNotLoaded with empty streams of their own.
    items_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* raw = directory.data() + i * kEntrySize;
        // A name longer than its 32-byte field would read the next fields as characters.
        if (raw[0] > kMaxNameLength) {
            items_.clear();
            throw GameError("Cannot open Dir (wrong size)");
        }
        FileFolderEntry& entry = items_[i].entry;
        // Entry layout: the name length at byte 0, the name from byte 1, the offset at 36, the
        // size at 40 and the tag at 44; the other bytes are not read.
        entry.Name.assign(reinterpret_cast<const char*>(raw + 1), raw[0]);
        entry.Offset = ReadU32(raw + 36);
        entry.Size = ReadU32(raw + 40);
        entry.Tag = ReadU16(raw + 44);
    }
    // Data follows the directory: with 3 entries it begins at 8 + 3 * 48 = 152.
    dataStart_ = kHeaderSize + items_.size() * kEntrySize;
}

std::unique_ptr<FileFolder> FileFolder::CreateEmpty(std::string fileName) {
    return std::make_unique<FileFolder>(Empty{}, std::move(fileName));
}

// Linear scan, so with duplicate names the first one wins.
int FileFolder::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (SameNameIgnoringCase(items_[i].entry.Name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void FileFolder::LoadFile(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        throw GameError("Cannot load file (wrong file name)");
    }
    LoadIndex(index);
}

void FileFolder::LoadIndex(int index) {
    // A bad index throws std::out_of_range from at(), not a GameError.
    Item& item = items_.at(static_cast<size_t>(index));
    std::ifstream file = OpenForReading(fileName_);
    file.seekg(0, std::ios::end);
    // tellg gives -1 on failure; clamping it to 0 makes the size check below reject the entry.
    const auto fileSize = static_cast<uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
    const uint64_t start = DataStart() + item.entry.Offset;
    // Checked before allocating, so a damaged size cannot ask for gigabytes.
    if (start > fileSize || fileSize - start < item.entry.Size) {
        throw GameError("Cannot load file (wrong file size)");
    }
    std::vector<uint8_t> bytes(item.entry.Size);
    file.seekg(static_cast<std::streamoff>(start));
    if (ReadBytes(file, bytes.data(), bytes.size()) < bytes.size()) {
        throw GameError("Cannot load file (wrong file size)");
    }
    // The stream and state change only after the whole read succeeded, so a failed load leaves the
    // item as it was.
    item.stream->Assign(std::move(bytes));
    item.state = kLoaded;
}

void FileFolder::LoadAll() {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].state == kNotLoaded) {
            LoadIndex(static_cast<int>(i));
        }
    }
}

void FileFolder::AddFile(std::string_view name, uint16_t tag, const std::vector<uint8_t>& bytes) {
    // Names are cut to the 32-byte directory field.
    const std::string_view stored = name.substr(0, kMaxNameLength);
    // Compared after cutting: two long names sharing their first 32 characters would otherwise
    // give two entries of one name, the second never reachable.
    if (IndexOf(stored) >= 0) {
        throw GameError("Cannot add file (dublicate)");
    }
    // The count field is 16-bit, so 65535 entries is the limit.
    if (items_.size() >= std::numeric_limits<uint16_t>::max()) {
        throw GameError("Cannot add file (too many files)");
    }
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
        throw GameError("Cannot add file (wrong file size)");
    }
    Item item;
    item.entry.Name = std::string(stored);
    item.entry.Tag = tag;
    item.entry.Size = static_cast<uint32_t>(bytes.size());
    // Offset stays 0 until Save places the entry.
    item.state = kAdded;
    item.stream->Assign(bytes);
    items_.push_back(std::move(item));
}

void FileFolder::AddFile(std::string_view name, uint16_t tag, const MemoryStream& source) {
    AddFile(name, tag, source.Bytes());
}

// offsets[i] belongs to items_[i]; Save builds them in that order.
std::vector<uint8_t> FileFolder::BuildDirectory(const std::vector<uint32_t>& offsets) const {
    // Sizes come from the streams, which callers may have written to since adding.
    const auto count = static_cast<uint16_t>(items_.size());
    // Zero-filled, so name padding and the unused entry bytes are written as zero.
    std::vector<uint8_t> out(kHeaderSize + items_.size() * kEntrySize, 0);
    PutU16(out.data(), kLabel);
    PutU16(out.data() + 2, kVersion);
    PutU16(out.data() + 4, count);
    PutU16(out.data() + 6, static_cast<uint16_t>(count ^ 0xFFFF));
    for (size_t i = 0; i < items_.size(); ++i) {
        uint8_t* raw = out.data() + kHeaderSize + i * kEntrySize;
        const FileFolderEntry& entry = items_[i].entry;
        raw[0] = static_cast<uint8_t>(entry.Name.size());
        std::copy(entry.Name.begin(), entry.Name.end(), raw + 1);
        PutU32(raw + 36, offsets[i]);
        PutU32(raw + 40, static_cast<uint32_t>(items_[i].stream->Size()));
        PutU16(raw + 44, entry.Tag);
    }
    return out;
}

// Writes the directory, then every stream in item order, matching the offsets Save computed.
void FileFolder::WriteArchive(const std::string& path, const std::vector<uint32_t>& offsets) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::vector<uint8_t> head = BuildDirectory(offsets);
    file.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    for (const Item& item : items_) {
        const std::vector<uint8_t>& bytes = item.stream->Bytes();
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Closing flushes the file before its state is checked, so a late write error is caught, and
    // the partial file is removed.
    file.close();
    if (!file) {
        std::remove(path.c_str());
        throw GameError("Cannot save FileFolder (write error)");
    }
}

void FileFolder::Save() {
    // Streams never loaded are empty, and the write copies stream bytes, so everything is loaded
    // first.
    LoadAll();
    std::vector<uint32_t> offsets;
    offsets.reserve(items_.size());
    uint64_t offset = 0;
    for (const Item& item : items_) {
        // Offsets run on from the sizes: streams of 10, 20 and 5 bytes start at 0, 10 and 30.
        offsets.push_back(static_cast<uint32_t>(offset));
        offset += item.stream->Size();
        // Offsets and sizes are 32-bit in the directory; a bigger archive cannot be written.
        if (offset > std::numeric_limits<uint32_t>::max()) {
            throw GameError("Cannot save FileFolder (too big)");
        }
    }
    const std::string tempName = fileName_ + ".tmp";
    // The old archive stays untouched until the new one is complete and renamed over it.
    WriteArchive(tempName, offsets);
    std::error_code error;
    std::filesystem::rename(tempName, fileName_, error);
    if (error) {
        std::remove(tempName.c_str());
        throw GameError("Cannot save FileFolder (write error)");
    }
    // After the rename the in-memory directory matches the file on disk; the entry states are not
    // changed.
    dataStart_ = kHeaderSize + items_.size() * kEntrySize;
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i].entry.Offset = offsets[i];
        items_[i].entry.Size = static_cast<uint32_t>(items_[i].stream->Size());
    }
}

MemoryStream& FindFileInFolder(FileFolder& folder, std::string_view name) {
    const int index = folder.IndexOf(name);
    if (index < 0) {
        throw GameError("Can not find " + std::string(name) + "in file folder");
    }
    // An entry not in state kAdded is read from disk again on every call, replacing what its
    // stream held.
    if (folder.State(index) != FileFolder::kAdded) {
        folder.LoadIndex(index);
    }
    MemoryStream& stream = folder.Stream(index);
    // Rewound so each caller reads from the first byte.
    stream.Rewind();
    return stream;
}

}  // namespace gw
