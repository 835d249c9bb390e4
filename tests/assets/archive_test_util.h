/*
 * Helpers for archive tests: a temporary folder that lasts as long as its object, whole-file byte
 * reads and writes, and an archive writer. The writer lays out the header, fixed-size entry
 * records and the data byte by byte, so tests can build valid or deliberately broken archives.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gw::test {

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("gw_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Raw archive writer for hand-made (also broken) archives.
struct RawEntry {
    std::string name;
    uint32_t offset;
    uint32_t size;
    uint16_t tag;
    // Any value other than 255 is written as given, so a test can make the stored length disagree
    // with the name.
    uint8_t nameLength = 255;  // 255: the name's own length
};

// Little-endian, low byte first: 0x1234 written in 2 bytes gives 0x34, 0x12.
inline void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

inline std::vector<uint8_t> RawArchive(const std::vector<RawEntry>& entries, const std::string& data,
                                       uint16_t label = 12345, uint16_t version = 0) {
    std::vector<uint8_t> out;
    const auto count = static_cast<uint16_t>(entries.size());
    PutLe(out, label, 2);
    PutLe(out, version, 2);
    PutLe(out, count, 2);
    // The header is 8 bytes: label, version, count and the count's complement. For example, count
    // 3 gives 0xFFFC.
    PutLe(out, static_cast<uint16_t>(count ^ 0xFFFF), 2);
    for (const RawEntry& e : entries) {
        // Each record takes 1+32+3+4+4+2+2 = 48 bytes, so the data begins at 8+48n; with two
        // entries that is byte 104.
        out.push_back(e.nameLength == 255 ? static_cast<uint8_t>(e.name.size()) : e.nameLength);
        std::string name = e.name;
        // The name is padded with zeros to 32 bytes, and a longer name is cut to 32.
        name.resize(32, '\0');
        out.insert(out.end(), name.begin(), name.end());
        PutLe(out, 0, 3);
        PutLe(out, e.offset, 4);
        PutLe(out, e.size, 4);
        PutLe(out, e.tag, 2);
        PutLe(out, 0, 2);
    }
    // The data is appended as given; offsets and sizes are not checked against it.
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace gw::test
