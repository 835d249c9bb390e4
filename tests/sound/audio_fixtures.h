#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gw::test {

// An Ogg Vorbis file of a sine tone, encoded here so no binary sound file is committed.
std::vector<uint8_t> EncodeVorbisTone(double hz, double seconds, int rate, int channels,
                                      float amplitude);

// A minimal four-channel ProTracker module with one looped 8-bit sample and two orders:
// order 0 plays the sample on channel 1 (left), order 1 on channel 2 (right). `constant` makes
// the sample a steady level (so the output follows the channel's volume exactly), otherwise it
// is a square wave. `voices` > 1 starts the note on that many channels at once (for load).
std::vector<uint8_t> MakeModule(bool constant, int voices = 1);

// Root mean square of every `step`-th float of `data` from `first` on (step 2 picks one side of
// interleaved stereo).
double Rms(const std::vector<float>& data, size_t first = 0, size_t step = 1, size_t count = 0);

}  // namespace gw::test
