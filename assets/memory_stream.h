#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gw {

// Bytes in memory with a read/write position, as the archive hands them out. Reads never go
// past the end; writes grow the buffer.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    const uint8_t* Data() const { return bytes_.data(); }
    size_t Size() const { return bytes_.size(); }
    // The whole content as 8-bit text, whatever the position.
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }

    size_t Position() const { return position_; }
    // Positions past the end are clamped to the end.
    void Seek(size_t position) { position_ = position < bytes_.size() ? position : bytes_.size(); }
    void Rewind() { position_ = 0; }

    // Copies up to `count` bytes from the position on; returns how many were copied.
    size_t Read(void* destination, size_t count);
    // Writes at the position, overwriting and growing as needed.
    void Write(const void* source, size_t count);
    // Replaces the content and rewinds.
    void Assign(std::vector<uint8_t> bytes);
    void Clear();

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace gw
