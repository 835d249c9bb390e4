/*
 * Loads a module file with libopenmpt and records its order count and the length of one pass. It
 * then measures the RMS level on both sides of the loop point and, if asked, renders one full pass
 * in stereo. Any exception from the library is caught and kept in `error`. If construction itself
 * failed, `loaded` stays false.
 */
#include "tools/gwdata/sound/module_probe.h"

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/gwdata/sound/dsp.h"

namespace gwdata::sound {
namespace {

constexpr double kAroundLoop = 0.5;

// Computes the root mean square of `count` floats, and zero when there are none.
double Rms(const float* samples, size_t count) {
  double sum = 0;
  for (size_t k = 0; k < count; ++k) {
    sum += static_cast<double>(samples[k]) * samples[k];
  }
  return count == 0 ? 0 : std::sqrt(sum / static_cast<double>(count));
}

// Plays the last half second of the song and on into its loop, as the game plays it.
void ListenAcrossLoop(openmpt::module& module, double seconds, ModuleProbe& probe) {
  // A repeat count of -1 loops forever, so reading past the end wraps to the start instead of
  // stopping.
  module.set_repeat_count(-1);
  module.set_position_seconds(std::max(0.0, seconds - kAroundLoop));
  const size_t frames = Frames(kAroundLoop);
  std::vector<float> block(4 * frames);
  // Asks for 2 × frames stereo frames, one second in all: the half second before the end and the
  // half second after the wrap. `block` holds 4 × frames floats, two per frame.
  const size_t got = module.read_interleaved_stereo(kRate, 2 * frames, block.data());
  // The first `frames` frames come before the loop and the rest after it. A short read shrinks or
  // empties the after part, whose RMS is then 0.
  const size_t before = std::min(got, frames);
  probe.rmsBeforeLoop = Rms(block.data(), 2 * before);
  probe.rmsAfterLoop = Rms(block.data() + 2 * before, 2 * (got - before));
}

}  // namespace

ModuleProbe ProbeModule(const std::vector<uint8_t>& file, bool render) {
  ModuleProbe probe;
  std::ostringstream libraryLog;
  try {
    openmpt::module module(file.data(), file.size(), libraryLog);
    probe.loaded = true;
    probe.orders = module.get_num_orders();
    probe.seconds = module.get_duration_seconds();
    ListenAcrossLoop(module, probe.seconds, probe);
    // Rewinds so that the render below starts at the top of the song.
    module.set_position_seconds(0);
    if (render) {
      // A repeat count of 0 stops after one pass, so the loop below ends when a read returns no
      // frames.
      module.set_repeat_count(0);
      std::vector<float> block(2 * 4096);
      while (const size_t got = module.read_interleaved_stereo(kRate, 4096, block.data())) {
        probe.stereo.insert(probe.stereo.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * got));
      }
    }
  } catch (const std::exception& e) {
    // Any exception, from loading or from rendering, is stored as text, and fields already set
    // keep their values.
    probe.error = e.what();
  }
  return probe;
}

}  // namespace gwdata::sound
