// The sea ambience of the title and the levels' ambience; each fades in and out, because the
// levels repeat them with pauses.
#include "tools/gwdata/sound/effect_recipes.h"
#include "tools/gwdata/sound/synth_voices.h"

namespace gwdata::sound {
namespace {

// Loudness offset in LU given to every recipe that AddAmbienceSounds adds.
constexpr double kAmbienceOffset = -4;

Mono Gulls(double seconds, int calls, uint32_t seed) {
  Noise dice(seed);
  Mono out(Frames(seconds));
  double at = 0.2;
  for (int k = 0; k < calls && at < seconds - 0.5; ++k) {
    const double length = 0.22 + 0.12 * dice.Uniform();
    MixInto(out, GullCall(length, 1150 + 250 * dice.Uniform(), seed + static_cast<uint32_t>(k)), Frames(at),
            static_cast<float>(0.6 + 0.4 * dice.Uniform()));
    at += length + 0.05 + (k % 3 == 2 ? 0.8 : 0.12) * (0.5 + dice.Uniform());
  }
  return out;
}

// Band-passed noise whose centre drifts from hz to 1.3, 0.9 and 1.1 times hz, with a level that
// rises, dips and falls to 0 at the end; each curve is a list of (seconds, value) pairs.
Mono Wind(double seconds, uint32_t seed, double hz, double q) {
  return ShapedNoise({seconds, seed, Biquad::Kind::BandPass,
                      {{0, hz}, {seconds * 0.3, hz * 1.3}, {seconds * 0.6, hz * 0.9}, {seconds, hz * 1.1}}, {{0, q}},
                      {{0, 0}, {seconds * 0.3, 1}, {seconds * 0.5, 0.6}, {seconds * 0.8, 0.9}, {seconds, 0}}});
}

// The fades act on the finished mix, so every layer mixed in before is faded with it.
Mono Finished(Mono sound) {
  FadeEnds(sound, 0.3, 0.5);
  return sound;
}

}  // namespace

void AddAmbienceSounds(std::vector<EffectRecipe>& r) {
  // Marks where this function's recipes begin, so the closing loop changes only their offset.
  const size_t first = r.size();
  r.push_back({"SeaShore.ogg", "one surf wave (low-passed noise opening to 2.2 kHz, droplets) + three distant gull calls (formant synthesis); 5.8 s",
               [](SoundfontRenderer&) {
                 Mono out = SurfWave(5.8, 201);
                 // The 3 s of gulls start at 1.8 s and end at 4.8 s, inside the 5.8 s wave.
                 MixInto(out, Gulls(3.0, 3, 202), Frames(1.8), 0.25f);
                 return Finished(out);
               }});
  r.push_back({"AmbGulls.ogg", "six distant gull calls in two groups of three (formant synthesis, low-passed 3.5 kHz); 4.5 s",
               [](SoundfontRenderer&) { return Finished(Gulls(4.5, 6, 211)); }});
  r.push_back({"AmbSurf.ogg", "two overlapping surf waves on stones (low-passed noise + droplets); 7 s",
               [](SoundfontRenderer&) {
                 Mono out = SurfWave(4.5, 221);
                 // The second wave starts at 3 s and lasts 4 s, so MixInto grows the 4.5 s buffer
                 // to 7 s.
                 MixInto(out, SurfWave(4.0, 222), Frames(3.0), 0.8f);
                 return Finished(out);
               }});
  r.push_back({"AmbRigging.ogg", "wind whistling in the rigging (noise band-passed near 700 and 1400 Hz, Q 6 and 10) + low wood-block knocks (A2-Bb2, G#2) as creaking timber; 5 s",
               [](SoundfontRenderer& sf) {
                 Mono out = Wind(5.0, 231, 700, 6);
                 MixInto(out, Wind(5.0, 232, 1400, 10), 0, 0.4f);
                 // Two knocks 90 ms apart at 1.7 s, and a third at 3.6 s.
                 MixInto(out, sf.Render(Notes(gm::kWoodblock, {{0, 0.1, 45, 50}, {0.09, 0.1, 46, 40}}), 0.4),
                         Frames(1.7), 0.5f);
                 MixInto(out, sf.Render(Notes(gm::kWoodblock, {{0, 0.1, 44, 45}}), 0.4), Frames(3.6), 0.5f);
                 return Finished(out);
               }});
  r.push_back({"AmbBell.ogg", "a distant harbour bell: tubular bells F3 twice, low-passed; 5 s",
               [](SoundfontRenderer& sf) {
                 Mono out = sf.Render(Notes(gm::kTubularBells, {{0.1, 1.5, 53, 80}, {2.2, 2.0, 53, 70}}), 5.0);
                 // Only the bell passes the low-pass; the wind is mixed in afterwards and stays
                 // unfiltered.
                 Biquad distance(Biquad::Kind::LowPass, 1800, 0.7);
                 for (float& s : out) {
                   s = distance.Process(s);
                 }
                 MixInto(out, Wind(5.0, 241, 400, 1), 0, 0.05f);
                 return Finished(out);
               }});
  r.push_back({"AmbHalyards.ogg", "halyards tapping the mast: five inharmonic metal clinks at 1.1-1.5 kHz over soft wind; 4.5 s",
               [](SoundfontRenderer&) {
                 Mono out = Wind(4.5, 251, 500, 1.5);
                 for (float& s : out) {
                   // The wind bed is scaled to 0.15 before the clinks go on top.
                   s *= 0.15f;
                 }
                 const double times[] = {0.4, 0.7, 1.9, 2.15, 3.4};
                 for (size_t k = 0; k < 5; ++k) {
                   // k % 4 gives 1100, 1200, 1300, 1400 and again 1100 Hz; even clinks get 0.8,
                   // odd ones 0.5.
                   MixInto(out, Clink(1100 + 100.0 * static_cast<double>(k % 4), 0.5, 0.09), Frames(times[k]),
                           k % 2 == 0 ? 0.8f : 0.5f);
                 }
                 return Finished(out);
               }});
  r.push_back({"AmbFestival.ogg", "festival crowd (noise through moving vowel formants) + far accordion phrase and glockenspiel lantern tinkles; 6 s",
               [](SoundfontRenderer& sf) {
                 Mono out;
                 // Six murmuring voices, each with its own pitch offset, starting vowel (k % 3),
                 // staggered swells and seed.
                 for (uint32_t k = 0; k < 6; ++k) {
                   MeowShape murmur;
                   murmur.seconds = 6.0;
                   murmur.f0 = {{0, 140.0 + 40 * k}, {3, 170.0 + 30 * k}, {6, 150.0 + 35 * k}};
                   murmur.vowel = {{0, k % 3 * 1.0}, {1.3, 2}, {2.1, 1}, {3.4, 3}, {4.6, 2}, {6, 1}};
                   murmur.level = {{0, 0}, {0.8 + 0.3 * k, 0.8}, {2.5, 0.4}, {3.5 + 0.2 * k, 1}, {5.5, 0.5}, {6, 0}};
                   murmur.breath = 2.0;
                   murmur.seed = 261 + k;
                   MixInto(out, Meow(murmur), 0, 0.12f);
                 }
                 // Filtering the crowd before the accordion and glockenspiel go in keeps those two
                 // brighter than the crowd.
                 Biquad far(Biquad::Kind::LowPass, 1200, 0.7);
                 for (float& s : out) {
                   s = far.Process(s);
                 }
                 MixInto(out, sf.Render(Notes(gm::kAccordion, {{0, 0.3, 72, 60}, {0.35, 0.3, 76, 60}, {0.7, 0.6, 79, 60},
                                                               {1.4, 0.3, 77, 55}, {1.75, 0.8, 76, 55}}),
                                        3.0),
                         Frames(1.0), 0.25f);
                 MixInto(out, sf.Render(Notes(gm::kGlockenspiel, {{0, 0.2, 96, 40}, {1.1, 0.2, 100, 35},
                                                                  {2.9, 0.2, 103, 40}}), 4.0),
                         Frames(1.5), 0.3f);
                 return Finished(out);
               }});
  r.push_back({"AmbRain.ogg", "steady rain: high-passed noise hiss + 500 scattered droplets; 6 s",
               [](SoundfontRenderer&) {
                 Mono out = ShapedNoise({6.0, 271, Biquad::Kind::HighPass, {{0, 1500}}, {{0, 0.7}}, {{0, 0.3}}});
                 Noise dice(272);
                 for (int k = 0; k < 500; ++k) {
                   const double hz = 2000 + 4000 * dice.Uniform();
                   // Each droplet is a 30 ms band-passed burst with its own seed. Starts stay
                   // below 5.9 s, so 5.9 + 0.03 s still fits the 6 s hiss and the buffer never
                   // grows.
                   MixInto(out, ShapedNoise({0.03, 273 + static_cast<uint32_t>(k), Biquad::Kind::BandPass, {{0, hz}},
                                             {{0, 5}}, {{0, 0}, {0.002, 1}, {0.03, 0}}}),
                           Frames(dice.Uniform() * 5.9), static_cast<float>(0.3 + 0.5 * dice.Uniform()));
                 }
                 return Finished(out);
               }});
  r.push_back({"AmbThunder.ogg", "distant thunder: a low-passed crack then a rumble of noise low-passed at 120-200 Hz; 6 s",
               [](SoundfontRenderer&) {
                 // The rumble's cutoff falls from 200 through 120 to 90 Hz while its level swells
                 // twice and dies out.
                 Mono out = ShapedNoise({6.0, 281, Biquad::Kind::LowPass, {{0, 200}, {3, 120}, {6, 90}}, {{0, 0.9}},
                                         {{0, 0}, {0.3, 1}, {0.9, 0.6}, {1.6, 0.9}, {3.0, 0.4}, {6.0, 0}}});
                 // The crack is a half-second burst whose cutoff falls from 2.5 kHz to 600 Hz, set
                 // 0.15 s in.
                 MixInto(out, ShapedNoise({0.5, 282, Biquad::Kind::LowPass, {{0, 2500}, {0.5, 600}}, {{0, 0.7}},
                                           {{0, 0}, {0.01, 1}, {0.5, 0}}}),
                         Frames(0.15), 0.35f);
                 return Finished(out);
               }});
  // The ambience is background under the music and the player's own sounds: it sits at the
  // music's level rather than at the sound effects'.
  for (size_t k = first; k < r.size(); ++k) {
    r[k].loudnessOffset = kAmbienceOffset;
  }
}

}  // namespace gwdata::sound
