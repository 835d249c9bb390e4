#pragma once

#include <cstdint>
#include <vector>

#include "tools/gwdata/sound/dsp.h"

namespace gwdata::sound {

// Encodes mono PCM (kRate) as Ogg Vorbis at a quality of 0.4 (about 100 kbit/s, clean for
// soft sounds). The stream's serial number is given, so the same samples always give the same
// bytes.
std::vector<uint8_t> EncodeOggVorbis(const Mono& samples, int serial);

}  // namespace gwdata::sound
