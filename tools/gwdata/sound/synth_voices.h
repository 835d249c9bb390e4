#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/gwdata/sound/dsp.h"

namespace gwdata::sound {

// A value over time: straight lines between (seconds, value) points, held past both ends.
using Curve = std::vector<std::pair<double, double>>;
double At(const Curve& curve, double t);

// Noise through a filter whose centre and Q follow curves, shaped by a loudness curve (0..1):
// surf, whoosh, splash, wind, rain hiss.
struct NoiseShape {
  double seconds = 1;
  uint32_t seed = 1;
  Biquad::Kind filter = Biquad::Kind::LowPass;
  Curve hz = {{0, 1000}};
  Curve q = {{0, 0.7}};
  Curve level = {{0, 1}};
};
Mono ShapedNoise(const NoiseShape& shape);

// A sine whose pitch glides from `fromHz` to `toHz` with an exponential decay: thumps and booms.
Mono Thump(double fromHz, double toHz, double seconds, double halfLife);

// Inharmonic partials of a small struck metal piece (halyard on a mast, coins): fast decay.
Mono Clink(double hz, double seconds, double halfLife);

// A cartoon cat's voice: a buzzing source at pitch `f0` through two formants that move from a
// closed "m" through "i" and "a" to "u", as `vowel` goes 0 -> 1 -> 2 -> 3.
struct MeowShape {
  double seconds = 0.6;
  Curve f0 = {{0, 500}};
  Curve vowel = {{0, 0}, {0.6, 3}};
  Curve level = {{0, 0}, {0.05, 1}, {0.6, 0}};
  double breath = 0.08;  // share of noise in the source
  uint32_t seed = 7;
};
Mono Meow(const MeowShape& shape);

// A herring gull's "kyow", heard from some way off.
Mono GullCall(double seconds, double peakHz, uint32_t seed);

// Droplets: `count` short band-passed bursts at scattered times and pitches.
Mono Droplets(double seconds, int count, double lowHz, double highHz, uint32_t seed);

// One wave on the shore: it rises, breaks (the filter opens) and draws back over the stones.
Mono SurfWave(double seconds, uint32_t seed);

}  // namespace gwdata::sound
