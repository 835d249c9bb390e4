/*
 * Holds the building blocks the sound recipes share: a seeded xorshift noise source, second-order
 * filters, envelope shapes, and helpers that mix, fade and measure mono buffers. Noise and Biquad
 * carry state between calls, so the order in which samples are drawn or filtered fixes the result.
 */
#include "tools/gwdata/sound/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gwdata::sound {

float Noise::Next() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

double Noise::Uniform() {
  // Xorshift with shifts 13, 17 and 5. A zero state would stay zero, which the constructor avoids.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_ / 4294967296.0;
}

void Biquad::Set(double hz, double q) {
  // Clamping to 10 Hz .. 0.45 * kRate keeps the frequency below Nyquist.
  const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
      break;
    case Kind::HighPass:
      b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
      break;
    case Kind::BandPass:
      // The band-pass form with unit gain at its centre.
      b0_ = alpha, b1_ = 0, b2_ = -alpha;
      break;
  }
  b0_ /= a0, b1_ /= a0, b2_ /= a0;
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x;
  y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

float AttackDecay(double t, double attack, double halfLife) {
  if (t < 0) {
    return 0;
  }
  if (t < attack) {
    return static_cast<float>(t / attack);
  }
  // Halves every halfLife after the attack: attack 0.01, halfLife 0.1 and t 0.21 give 2^-2 = 0.25.
  return static_cast<float>(std::exp2(-(t - attack) / halfLife));
}

float Swell(double t, double attack, double release, double length) {
  if (t < 0 || t >= length) {
    return 0;
  }
  const auto smooth = [](double x) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x)); };
  if (t < attack) {
    return smooth(t / attack);
  }
  if (t > length - release) {
    return smooth((length - t) / release);
  }
  return 1;
}

void MixInto(Mono& target, const Mono& source, size_t at, float gain) {
  if (target.size() < at + source.size()) {
    target.resize(at + source.size(), 0.0f);
  }
  for (size_t k = 0; k < source.size(); ++k) {
    target[at + k] += source[k] * gain;
  }
}

void FadeEnds(Mono& samples, double fadeIn, double fadeOut) {
  const size_t in = std::min(samples.size(), Frames(fadeIn));
  for (size_t k = 0; k < in; ++k) {
    samples[k] *= static_cast<float>(k) / static_cast<float>(in);
  }
  const size_t out = std::min(samples.size(), Frames(fadeOut));
  for (size_t k = 0; k < out; ++k) {
    // k counts back from the last sample, so the last sample becomes 0, as the first one does in
    // the fade-in.
    samples[samples.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(out);
  }
}

float Peak(const Mono& samples) {
  float peak = 0;
  for (float s : samples) {
    peak = std::max(peak, std::fabs(s));
  }
  return peak;
}

}  // namespace gwdata::sound
