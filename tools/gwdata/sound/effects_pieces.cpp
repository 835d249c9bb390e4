// Taps of the pieces, errors and alerts, and the interface's clicks.
#include "tools/gwdata/sound/effect_recipes.h"
#include "tools/gwdata/sound/synth_voices.h"

namespace gwdata::sound {
namespace {

// Sums every part from frame 0; the result is as long as the longest part, since MixInto grows the
// empty buffer.
Mono Mixed(std::vector<std::pair<Mono, float>> parts) {
  Mono out;
  for (const auto& [part, gain] : parts) {
    MixInto(out, part, 0, gain);
  }
  return out;
}

// A short bright tick of filtered noise: the "glaze" on top of a tap.
Mono Tick(double hz, double seconds, uint32_t seed) {
  // Band-pass with Q 2.5; the level peaks in 2 ms, drops to a quarter by 40% of the length and
  // ends at 0.
  return ShapedNoise({seconds, seed, Biquad::Kind::BandPass, {{0, hz}}, {{0, 2.5}},
                      {{0, 0}, {0.002, 1}, {seconds * 0.4, 0.25}, {seconds, 0}}});
}

}  // namespace

void AddPieceSounds(std::vector<EffectRecipe>& r) {
  r.push_back({"PutFishka.ogg", "marimba C6 (soundfont), 20% band-passed noise tick at 3.5 kHz on top; 0.15 s",
               [](SoundfontRenderer& sf) {
                 // Key 84 is C6 when 60 is middle C; the 80 ms note is rendered over 0.15 s so its
                 // ring is kept.
                 return Mixed({{sf.Render(Notes(gm::kMarimba, {{0, 0.08, 84, 100}}), 0.15), 1.0f},
                               {Tick(3500, 0.03, 11), 0.2f}});
               }});
  r.push_back({"PutBigFishka.ogg", "marimba G4 + C4 together with a 90->55 Hz sine thump underneath; 0.3 s",
               [](SoundfontRenderer& sf) {
                 // The thump sits at a quarter of the marimba's gain.
                 return Mixed({{sf.Render(Notes(gm::kMarimba, {{0, 0.15, 67, 105}, {0, 0.15, 60, 90}}), 0.3), 1.0f},
                               {Thump(90, 55, 0.3, 0.05), 0.25f}});
               }});
  r.push_back({"GetFishka.ogg", "wood block (GM 116) at key 79, soft; 0.12 s",
               [](SoundfontRenderer& sf) { return sf.Render(Notes(gm::kWoodblock, {{0, 0.06, 79, 85}}), 0.12); }});
  r.push_back({"RotateFishka.ogg", "two band-passed noise ticks 45 ms apart (4.5 then 3.2 kHz); 0.1 s",
               [](SoundfontRenderer&) {
                 Mono out = Tick(4500, 0.03, 21);
                 // The first tick lasts 30 ms and the second starts at 45 ms, so they do not
                 // overlap; the buffer grows to 85 ms.
                 MixInto(out, Tick(3200, 0.04, 22), Frames(0.045), 0.8f);
                 return out;
               }});
  r.push_back({"FishkaContact.ogg", "glockenspiel G6, soft and cut short (glassy tink); 0.2 s",
               [](SoundfontRenderer& sf) {
                 Mono out = sf.Render(Notes(gm::kGlockenspiel, {{0, 0.05, 91, 70}}), 0.2);
                 // No fade-in; the 0.1 s fade-out over the second half of the 0.2 s render cuts
                 // the ring short.
                 FadeEnds(out, 0, 0.1);
                 return out;
               }});
  r.push_back({"PutStar.ogg", "celesta C6-E6-G6-C7 in 40 ms steps; 0.7 s",
               [](SoundfontRenderer& sf) {
                 // Each note starts 40 ms after the one before, so the four overlap as a rising
                 // arpeggio.
                 return sf.Render(Notes(gm::kCelesta, {{0, 0.3, 84, 90}, {0.04, 0.3, 88, 90}, {0.08, 0.3, 91, 90},
                                                       {0.12, 0.4, 96, 95}}),
                                  0.7);
               }});
  r.push_back({"Error.ogg", "marimba D3 then C#3, low and soft; 0.45 s",
               [](SoundfontRenderer& sf) {
                 return sf.Render(Notes(gm::kMarimba, {{0, 0.12, 50, 95}, {0.12, 0.2, 49, 90}}), 0.45);
               }});
  r.push_back({"Alert.ogg", "vibraphone G5 then E5, a polite two-note call; 0.7 s",
               [](SoundfontRenderer& sf) {
                 return sf.Render(Notes(gm::kVibraphone, {{0, 0.18, 79, 90}, {0.2, 0.3, 76, 85}}), 0.7);
               }});
  // The trailing -3 is the loudnessOffset, so the click sits 3 LU under the common target.
  r.push_back({"Click.ogg", "wood block key 84, short, plus a 2.5 kHz noise tick; 0.08 s",
               [](SoundfontRenderer& sf) {
                 Mono out = Mixed({{sf.Render(Notes(gm::kWoodblock, {{0, 0.03, 84, 80}}), 0.08), 1.0f},
                                   {Tick(2500, 0.02, 31), 0.15f}});
                 // The 30 ms fade-out brings the end of the 80 ms buffer to silence.
                 FadeEnds(out, 0, 0.03);
                 return out;
               },
               -3});
  // An offset of -10 LU keeps the hover tick well under the other sounds.
  r.push_back({"Hover.ogg", "a very soft band-passed noise tick at 5 kHz; 0.04 s",
               [](SoundfontRenderer&) { return Tick(5000, 0.04, 41); }, -10});
  r.push_back({"WindowOpen.ogg", "band-passed noise (Q 2) swept 500 -> 1800 Hz (paper swish) + low wood block; 0.35 s",
               [](SoundfontRenderer& sf) {
                 Mono swish = ShapedNoise({0.35, 51, Biquad::Kind::BandPass, {{0, 500}, {0.3, 1800}}, {{0, 2}},
                                           {{0, 0}, {0.12, 1}, {0.35, 0}}});
                 // The wood block lands 0.2 s in, inside the 0.35 s swish, at 0.4 gain.
                 MixInto(swish, sf.Render(Notes(gm::kWoodblock, {{0, 0.05, 67, 60}}), 0.15), Frames(0.2), 0.4f);
                 return swish;
               }});
}

}  // namespace gwdata::sound
