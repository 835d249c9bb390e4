#pragma once

#include "tools/gwdata/sound/dsp.h"

namespace gwdata::sound {

// Loudness targets: every sample at one level, the music a few LU below it, so nothing jumps
// out; peaks stay under the ceiling even after the lossy encoding.
inline constexpr double kSampleLufs = -18.0;
inline constexpr double kMusicLufs = -23.0;
inline constexpr double kPeakCeilingDb = -1.5;

struct Loudness {
  double lufs = -200;  // integrated loudness
  double peakDb = -200;  // true peak, dBFS
};

// Integrated loudness (EBU R 128) and true peak. Sounds shorter than one 400 ms gating block
// are measured padded with silence to that length, as the ear hears a short tap.
Loudness Measure(const Mono& samples);
// The same for interleaved samples of `channels` channels (the music, rendered in stereo).
Loudness MeasureInterleaved(const std::vector<float>& samples, int channels);

// Scales `samples` to `targetLufs`, or lower when the peak would pass `kPeakCeilingDb`.
// Returns the loudness afterwards.
Loudness Normalize(Mono& samples, double targetLufs);

}  // namespace gwdata::sound
