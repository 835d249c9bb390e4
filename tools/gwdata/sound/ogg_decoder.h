#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gwdata::sound {

// An Ogg Vorbis file decoded with libvorbisfile, as the game's sound back end reads it.
struct DecodedOgg {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;  // interleaved
};

// Empty when the bytes are not a readable Ogg Vorbis stream; `error` then says why.
std::optional<DecodedOgg> DecodeOgg(const std::vector<uint8_t>& file, std::string& error);

}  // namespace gwdata::sound
