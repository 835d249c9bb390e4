/*
 * Keeps bytes in a vector with one position shared by Read and Write. Read copies at most what
 * lies between the position and the end. Write overwrites from the position and extends the vector
 * when the data runs past the end.
 */
#include "assets/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace gw {

size_t MemoryStream::Read(void* destination, size_t count) {
    const size_t available = bytes_.size() - position_;
    const size_t copied = std::min(count, available);
    if (copied > 0) {
        std::memcpy(destination, bytes_.data() + position_, copied);
        position_ += copied;
    }
    return copied;
}

void MemoryStream::Write(const void* source, size_t count) {
    if (count == 0) {
        return;
    }
    // With 10 bytes, position 8 and 5 to write, the vector grows to 13.
    if (bytes_.size() - position_ < count) {
        bytes_.resize(position_ + count);
    }
    std::memcpy(bytes_.data() + position_, source, count);
    position_ += count;
}

void MemoryStream::Assign(std::vector<uint8_t> bytes) {
    bytes_ = std::move(bytes);
    position_ = 0;
}

void MemoryStream::Clear() {
    bytes_.clear();
    position_ = 0;
}

}  // namespace gw
