/*
 * Scrambles bytes in 8-byte blocks with a key spread over one block, and tells plain text from
 * scrambled data. A full block is XOR-ed with the key, has its bits transposed, then is XOR-ed
 * again. Transposing twice restores a block, so applying the transform twice gives back the input.
 */
#include "core/scramble_stream.h"

#include <array>

namespace gw {

namespace {

using Block = std::array<uint8_t, 8>;

// An empty key is replaced by a fixed one-character key. Any key is repeated cyclically over the 8
// bytes, so "abc" gives a b c a b c a b, and key bytes past the eighth are ignored.
Block KeyBlock(std::string_view key) {
    if (key.empty()) {
        key = "7";
    }
    Block k{};
    for (std::size_t i = 0; i < k.size(); ++i) {
        k[i] = static_cast<uint8_t>(key[i % key.size()]);
    }
    return k;
}

// Bit c of out[r] is bit r of in[c].
Block Transpose(const Block& in) {
    Block out{};
    // For example, if in[0] is 0x02, its bit 1 becomes bit 0 of out[1], so out[1] is 0x01.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if ((in[static_cast<std::size_t>(c)] >> r) & 1) {
                out[static_cast<std::size_t>(r)] = static_cast<uint8_t>(out[static_cast<std::size_t>(r)] | (1 << c));
            }
        }
    }
    return out;
}

}  // namespace

std::vector<uint8_t> ScrambleStream(std::span<const uint8_t> source, std::string_view key) {
    const Block k = KeyBlock(key);
    std::vector<uint8_t> dest;
    dest.reserve(source.size());
    std::size_t at = 0;
    for (; at + 8 <= source.size(); at += 8) {
        Block b{};
        for (std::size_t i = 0; i < 8; ++i) {
            b[i] = static_cast<uint8_t>(source[at + i] ^ k[i]);
        }
        for (std::size_t i = 0; const uint8_t c : Transpose(b)) {
            dest.push_back(static_cast<uint8_t>(c ^ k[i++]));
        }
    }
    // The leftover bytes, fewer than 8, are XOR-ed with key bytes counted from the start: 11 input
    // bytes give one full block plus 3 bytes XOR-ed with k[0..2].
    for (std::size_t i = 0; at + i < source.size(); ++i) {
        dest.push_back(static_cast<uint8_t>(source[at + i] ^ k[i]));
    }
    return dest;
}

bool IsPlainText(std::span<const uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t c = bytes[i];
        // A lone LF fails this test, so text with bare LF line ends counts as not plain.
        const bool lfAfterCr = c == '\n' && i > 0 && bytes[i - 1] == '\r';
        if (c < 32 && c != '\t' && c != '\r' && !lfAfterCr) {
            return false;
        }
    }
    return true;
}

}  // namespace gw
