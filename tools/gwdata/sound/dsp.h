#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gwdata::sound {

// Every generated sound is mono float PCM at this rate, -1..1.
inline constexpr int kRate = 44100;
using Mono = std::vector<float>;

inline size_t Frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

// White noise from a fixed seed, so the same recipe always gives the same samples.
class Noise {
public:
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  float Next();
  // Uniform in [0, 1).
  double Uniform();

private:
  uint32_t state_;
};

// A second-order filter (the usual cookbook forms); coefficients may be changed per sample
// for sweeps.
class Biquad {
public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double hz, double q) : kind_(kind) { Set(hz, q); }
  void Set(double hz, double q);
  float Process(float x);

private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack (linear), then an exponential decay with the given half-life; 0 after `length`.
float AttackDecay(double t, double attack, double halfLife);
// A smooth bump: rises over `attack`, holds, falls over `release` to end at `length`.
float Swell(double t, double attack, double release, double length);

// Adds `source` times `gain` into `target` from frame `at`, growing `target` as needed.
void MixInto(Mono& target, const Mono& source, size_t at, float gain);
// Short fades at both ends so no sample starts or stops with a click.
void FadeEnds(Mono& samples, double fadeIn, double fadeOut);
float Peak(const Mono& samples);

}  // namespace gwdata::sound
