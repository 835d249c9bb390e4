#include "tools/gwdata/sound/module_probe.h"

#include <libopenmpt/libopenmpt.hpp>

#include <sstream>

#include "tools/gwdata/sound/dsp.h"

namespace gwdata::sound {

ModuleProbe ProbeModule(const std::vector<uint8_t>& file, bool render) {
  ModuleProbe probe;
  std::ostringstream libraryLog;
  try {
    openmpt::module module(file.data(), file.size(), libraryLog);
    probe.loaded = true;
    probe.orders = module.get_num_orders();
    probe.seconds = module.get_duration_seconds();
    if (render) {
      module.set_repeat_count(0);
      std::vector<float> block(2 * 4096);
      while (const size_t got = module.read_interleaved_stereo(kRate, 4096, block.data())) {
        probe.stereo.insert(probe.stereo.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(2 * got));
      }
    }
  } catch (const std::exception& e) {
    probe.error = e.what();
  }
  return probe;
}

}  // namespace gwdata::sound
