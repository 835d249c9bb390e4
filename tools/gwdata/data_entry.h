#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gwdata {

// Tags the archive writer gives its entries (pictures are marked like the installer marks them).
inline constexpr uint16_t kTagFile = 0;
inline constexpr uint16_t kTagPicture = 2;

// One produced file: an archive entry (a plain name) or a loose file of the data folder (a
// path relative to it, "/" separated).
struct DataEntry {
  std::string name;
  std::vector<uint8_t> bytes;
  uint16_t tag = kTagFile;
};

inline std::vector<uint8_t> TextBytes(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace gwdata
