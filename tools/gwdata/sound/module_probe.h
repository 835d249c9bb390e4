#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gwdata::sound {

// What libopenmpt makes of a module file, as the game's sound layer will load it.
struct ModuleProbe {
  bool loaded = false;
  std::string error;
  int orders = 0;
  double seconds = 0;         // one pass through the orders
  std::vector<float> stereo;  // the first pass rendered at 44100 Hz, interleaved (if asked)
  // RMS level of the half second before and after the song loops back to its start: a loop
  // with a seam falls silent there.
  double rmsBeforeLoop = 0;
  double rmsAfterLoop = 0;
};

ModuleProbe ProbeModule(const std::vector<uint8_t>& file, bool render);

}  // namespace gwdata::sound
