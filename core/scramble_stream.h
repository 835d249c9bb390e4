#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace gw {

// The key that protects "players.dat" and a scrambled "GameParams.xml".
inline constexpr std::string_view kPlayersKey = "bxrom29]";

// The 8-byte block scrambling of the players file: each full block is XOR-ed with the key,
// transposed as an 8 x 8 bit matrix and XOR-ed again; a short final block is only XOR-ed.
// The transform is its own inverse. An empty key stands for a fixed one-digit key.
std::vector<uint8_t> ScrambleStream(std::span<const uint8_t> source, std::string_view key);

// True when every byte is 32 or above, a TAB, a CR, or an LF that directly follows a CR.
// An empty text is plain. Only text that is not plain is unscrambled when read.
bool IsPlainText(std::span<const uint8_t> bytes);

}  // namespace gw
