/*
 * Measures loudness with libebur128 and scales mono sounds to a loudness target.
 * MeasureInterleaved does the metering for any channel count, and Measure is its one-channel form.
 * Normalize measures once, applies a single gain to every sample and reports the levels that gain
 * predicts, without metering again.
 */
#include "tools/gwdata/sound/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace gwdata::sound {
namespace {

constexpr double kSilent = -200;
constexpr double kGatingBlock = 0.4;

// Zero or negative linear values map to kSilent, -200 dB, instead of the -infinity or NaN that
// log10 would give.
double ToDb(double linear) { return linear > 0 ? 20 * std::log10(linear) : kSilent; }

}  // namespace

Loudness Measure(const Mono& samples) { return MeasureInterleaved(samples, 1); }

Loudness MeasureInterleaved(const std::vector<float>& samples, int channels) {
  // The meter is created in integrated and true-peak modes, the two readings taken below, and the
  // unique_ptr frees it on every path, including the throw.
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
      ebur128_init(static_cast<unsigned>(channels), kRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
      [](ebur128_state* s) { ebur128_destroy(&s); });
  if (!state) {
    throw std::runtime_error("cannot start the loudness meter");
  }
  std::vector<float> padded = samples;
  // Short input is padded with silence to one 400 ms gating block plus a frame, so a 0.1 s tap is
  // measured as 0.1 s of sound followed by silence.
  const size_t frames = std::max(padded.size() / static_cast<size_t>(channels), Frames(kGatingBlock) + 1);
  padded.resize(frames * static_cast<size_t>(channels), 0.0f);
  ebur128_add_frames_float(state.get(), padded.data(), frames);
  Loudness result;
  double lufs = kSilent;
  // A failed or non-finite reading, as for all-silent input, leaves lufs at its default of -200.
  if (ebur128_loudness_global(state.get(), &lufs) == EBUR128_SUCCESS && std::isfinite(lufs)) {
    result.lufs = lufs;
  }
  double peak = 0;
  for (unsigned c = 0; c < static_cast<unsigned>(channels); ++c) {
    double channelPeak = 0;
    if (ebur128_true_peak(state.get(), c, &channelPeak) == EBUR128_SUCCESS) {
      peak = std::max(peak, channelPeak);
    }
  }
  result.peakDb = ToDb(peak);
  return result;
}

Loudness Normalize(Mono& samples, double targetLufs) {
  const Loudness before = Measure(samples);
  if (before.lufs <= kSilent) {
    throw std::runtime_error("a generated sound is silent");
  }
  // The smaller gain wins. At -30 LUFS with a -6 dB peak, a -18 target asks for +12 dB, but the
  // ceiling allows only +4.5 dB, so the sound ends at -25.5 LUFS.
  const double gainDb = std::min(targetLufs - before.lufs, kPeakCeilingDb - before.peakDb);
  const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
  for (float& s : samples) {
    s *= gain;
  }
  return {before.lufs + gainDb, before.peakDb + gainDb};
}

}  // namespace gwdata::sound
