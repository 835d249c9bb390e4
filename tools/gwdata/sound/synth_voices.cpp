/*
 * Synthesises sound sources sample by sample at kRate. Time-varying curves read through At drive
 * filtered noise, a falling sine, inharmonic partials and a formant-filtered buzz. Larger sounds
 * are built from these: a gull call from Meow, and surf from shaped noise mixed with Droplets.
 * Every random value comes from a Noise seeded by the caller, so the same arguments give the same
 * samples.
 */
#include "tools/gwdata/sound/synth_voices.h"

#include <cmath>
#include <numbers>

namespace gwdata::sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A band-limited buzz (harmonics falling off 1/k) at the phase's pitch.
float Buzz(double phase, double hz) {
  // Only harmonics up to about 7 kHz are summed: 440 Hz gives 15, the highest at 6600 Hz. Any
  // pitch above 7 kHz keeps the fundamental alone.
  const int harmonics = std::max(1, static_cast<int>(7000 / hz));
  double sum = 0;
  for (int k = 1; k <= harmonics; ++k) {
    sum += std::sin(k * phase) / k;
  }
  return static_cast<float>(sum * 0.5);
}

}  // namespace

double At(const Curve& curve, double t) {
  // Piecewise-linear lookup that holds the first and last values outside the curve. Points must
  // rise in time and the curve must not be empty: {{0,300},{1,420}} at 0.5 gives 360. Two points
  // at the same time act as a step, since reaching k means t already lies past curve[k-1].
  if (t <= curve.front().first) {
    return curve.front().second;
  }
  for (size_t k = 1; k < curve.size(); ++k) {
    if (t <= curve[k].first) {
      const auto& [t0, v0] = curve[k - 1];
      const auto& [t1, v1] = curve[k];
      return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
    }
  }
  return curve.back().second;
}

Mono ShapedNoise(const NoiseShape& shape) {
  Noise noise(shape.seed);
  Biquad filter(shape.filter, At(shape.hz, 0), At(shape.q, 0));
  Mono out(Frames(shape.seconds));
  for (size_t k = 0; k < out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    if (k % 32 == 0) {
      filter.Set(At(shape.hz, t), At(shape.q, t));
    }
    out[k] = filter.Process(noise.Next()) * static_cast<float>(At(shape.level, t));
  }
  return out;
}

Mono Thump(double fromHz, double toHz, double seconds, double halfLife) {
  Mono out(Frames(seconds));
  double phase = 0;
  for (size_t k = 0; k < out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    // The pitch falls from fromHz toward toHz with a 50 ms time constant; for 120 to 50 Hz it is
    // about 76 Hz at 0.05 s.
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / 0.05);
    // Pitch is accumulated as phase instead of being computed from t, so the wave stays continuous
    // while the frequency changes.
    phase += kTwoPi * hz / kRate;
    out[k] = static_cast<float>(std::sin(phase)) * AttackDecay(t, 0.004, halfLife);
  }
  return out;
}

Mono Clink(double hz, double seconds, double halfLife) {
  static const double kRatios[] = {1.0, 2.76, 5.40, 8.93};
  static const double kGains[] = {1.0, 0.6, 0.35, 0.2};
  Mono out(Frames(seconds));
  for (size_t k = 0; k < out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    double sum = 0;
    for (size_t p = 0; p < 4; ++p) {
      // Partial p halves every halfLife / (1 + 0.5p) seconds, so higher partials fade first: with
      // halfLife 0.2 the fourth halves every 0.08 s.
      sum += kGains[p] * std::sin(kTwoPi * hz * kRatios[p] * t) * std::exp2(-t / (halfLife / (1 + static_cast<double>(p) * 0.5)));
    }
    out[k] = static_cast<float>(sum * 0.4) * AttackDecay(t, 0.001, 10);
  }
  return out;
}

Mono Meow(const MeowShape& shape) {
  // Formant pairs (Hz) of the vowels "m", "i", "a", "u".
  static const Curve kF1 = {{0, 300}, {1, 420}, {2, 850}, {3, 450}};
  static const Curve kF2 = {{0, 1100}, {1, 2300}, {2, 1500}, {3, 950}};
  Noise noise(shape.seed);
  Biquad f1(Biquad::Kind::BandPass, 300, 5), f2(Biquad::Kind::BandPass, 1100, 6);
  Biquad f3(Biquad::Kind::BandPass, 3200, 4);
  Mono out(Frames(shape.seconds));
  double phase = 0;
  for (size_t k = 0; k < out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double hz = At(shape.f0, t);
    // A slight wobble makes the voice alive rather than a synthesiser.
    phase += kTwoPi * hz * (1 + 0.012 * std::sin(kTwoPi * 6 * t)) / kRate;
    const double vowel = At(shape.vowel, t);
    // The vowel value is a position along kF1 and kF2; 1.5 lies halfway between the second and
    // third pairs. The filters follow it every 16 samples.
    if (k % 16 == 0) {
      f1.Set(At(kF1, vowel), 5);
      f2.Set(At(kF2, vowel), 6);
    }
    const float source = Buzz(phase, hz) + static_cast<float>(shape.breath) * noise.Next();
    const float voiced = 1.0f * f1.Process(source) + 0.7f * f2.Process(source) + 0.25f * f3.Process(source);
    out[k] = voiced * static_cast<float>(At(shape.level, t));
  }
  return out;
}

Mono GullCall(double seconds, double peakHz, uint32_t seed) {
  MeowShape call;
  call.seconds = seconds;
  // With seconds 0.6 and peakHz 1000, the call starts at 700 Hz, peaks at 0.18 s and ends at 750
  // Hz.
  call.f0 = {{0, peakHz * 0.7}, {seconds * 0.3, peakHz}, {seconds, peakHz * 0.75}};
  call.vowel = {{0, 1}, {seconds * 0.4, 2}, {seconds, 1.6}};
  call.level = {{0, 0}, {seconds * 0.15, 1}, {seconds * 0.7, 0.8}, {seconds, 0}};
  call.breath = 0.3;
  call.seed = seed;
  Mono voice = Meow(call);
  // Distance takes the highs and the body away.
  Biquad low(Biquad::Kind::LowPass, 3500, 0.7), high(Biquad::Kind::HighPass, 700, 0.7);
  for (float& s : voice) {
    s = high.Process(low.Process(s));
  }
  return voice;
}

// Droplets: short band-passed bursts at scattered times and pitches.
Mono Droplets(double seconds, int count, double lowHz, double highHz, uint32_t seed) {
  Noise dice(seed);
  Mono out(Frames(seconds));
  for (int k = 0; k < count; ++k) {
    // Each drop takes its three draws (time, pitch, gain) in a fixed order from one seed, so
    // changing that order changes every later drop.
    const double at = dice.Uniform() * (seconds - 0.05);
    const double hz = lowHz + dice.Uniform() * (highHz - lowHz);
    // Each drop is 40 ms of band-passed noise sweeping up to 1.4 times its pitch after a 2 ms
    // rise, with seed + k + 1 as its own seed.
    const Mono drop = ShapedNoise({0.04, seed + static_cast<uint32_t>(k) + 1, Biquad::Kind::BandPass,
                                   {{0, hz}, {0.04, hz * 1.4}}, {{0, 6}}, {{0, 0}, {0.002, 1}, {0.04, 0}}});
    MixInto(out, drop, Frames(at), static_cast<float>(0.4 + 0.6 * dice.Uniform()));
  }
  return out;
}

Mono SurfWave(double seconds, uint32_t seed) {
  // The wave rises, breaks (the filter opens) and draws back over the stones.
  const double s = seconds;
  Mono wave = ShapedNoise({s, seed, Biquad::Kind::LowPass,
                           {{0, 300}, {s * 0.35, 1400}, {s * 0.5, 2200}, {s, 500}}, {{0, 0.8}},
                           {{0, 0}, {s * 0.35, 0.6}, {s * 0.45, 1}, {s * 0.7, 0.5}, {s, 0}}});
  // Sixty droplets at 1800 to 5000 Hz cover the wave from 40% of its length to the end, at a gain
  // of 0.12. They are seeded with seed + 100, a seed other than the wave's.
  MixInto(wave, Droplets(s * 0.6, 60, 1800, 5000, seed + 100), Frames(s * 0.4), 0.12f);
  return wave;
}

}  // namespace gwdata::sound
