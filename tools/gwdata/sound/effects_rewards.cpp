// Rewards: chimes, glockenspiel, celesta, harp; the level fanfare and the game-over phrase, in C.
#include "tools/gwdata/sound/effect_recipes.h"
#include "tools/gwdata/sound/synth_voices.h"

namespace gwdata::sound {
namespace {

// Notes `step` seconds apart, each ringing `ring` seconds.
std::vector<Hit> Run(const std::vector<int>& keys, double step, double ring, int velocity) {
  // Builds evenly spaced hits in the order of `keys`, all with the same ring and velocity; an
  // empty key list gives no hits.
  std::vector<Hit> hits;
  for (size_t k = 0; k < keys.size(); ++k) {
    // The k-th key starts at k × step, so keys {84, 88, 91, 96} with step 0.07 start at 0, 0.07,
    // 0.14 and 0.21 s.
    hits.push_back({step * static_cast<double>(k), ring, keys[k], velocity});
  }
  return hits;
}

// Only forwards to Render; the notes are taken by value, so a temporary from Join can be passed
// straight in.
Mono Layered(SoundfontRenderer& sf, std::vector<Note> notes, double seconds) { return sf.Render(notes, seconds); }

// Returns the notes of `a` followed by those of `b`; `a` is a by-value copy extended in place.
std::vector<Note> Join(std::vector<Note> a, const std::vector<Note>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// Appends one recipe per reward sound: an output file name, a description, and a function that
// renders the sound into a Mono buffer.
void AddRewardSounds(std::vector<EffectRecipe>& r) {
  r.push_back({"ColorBonus.ogg", "glockenspiel C6 E6 G6 C7 rising, 70 ms apart; 1.0 s",
               [](SoundfontRenderer& sf) {
                 // The last note starts at 0.21 s and rings 0.4 s, ending at 0.61 s, inside the
                 // 1.0 s render.
                 return sf.Render(Notes(gm::kGlockenspiel, Run({84, 88, 91, 96}, 0.07, 0.4, 85)), 1.0);
               }});
  r.push_back({"LayerComplete.ogg", "harp glissando C4 to C6 (C major, 35 ms a note) landing on a celesta C6+E6 chime; 1.6 s",
               [](SoundfontRenderer& sf) {
                 // Fifteen C major keys 35 ms apart, so the last, C6, starts at 14 × 0.035 = 0.49
                 // s.
                 std::vector<Note> notes = Notes(gm::kHarp, Run({60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84},
                                                                0.035, 0.6, 80));
                 // The celesta C6 and E6 enter at 0.52 s, just after the glissando's top note.
                 return Layered(sf, Join(notes, Notes(gm::kCelesta, {{0.52, 0.8, 84, 95}, {0.52, 0.8, 88, 85}})), 1.6);
               }});
  r.push_back({"LevelComplete.ogg", "fanfare in C: vibraphone + marimba G4 C5 E5 (triplet) G5 ... E5 G5, then a C major chord on vibraphone, harp and glockenspiel; 2.8 s",
               [](SoundfontRenderer& sf) {
                 // Each hit is {start, ring, key, velocity}, so the triplet steps 0.15 s apart
                 // before G5 is held 0.35 s.
                 const std::vector<Hit> tune = {{0, 0.14, 67, 90},    {0.15, 0.14, 72, 90}, {0.3, 0.14, 76, 95},
                                                {0.45, 0.35, 79, 100}, {0.9, 0.14, 76, 90}, {1.05, 0.5, 79, 100}};
                 // Both instruments play the same hit list, so their notes start together.
                 std::vector<Note> notes = Join(Notes(gm::kVibraphone, tune), Notes(gm::kMarimba, tune));
                 // The chord enters at 1.5 s, as the final G5, which started at 1.05 s with a 0.5
                 // s ring, is ending.
                 const std::vector<Hit> chord = {{1.5, 1.0, 60, 85}, {1.5, 1.0, 64, 85}, {1.5, 1.0, 67, 85}, {1.5, 1.0, 72, 95}};
                 notes = Join(notes, Notes(gm::kVibraphone, chord));
                 notes = Join(notes, Notes(gm::kHarp, {{1.5, 1.0, 48, 90}, {1.5, 1.0, 55, 80}}));
                 // The longest notes end at 2.5 s, inside the 2.8 s render.
                 return Layered(sf, Join(notes, Notes(gm::kGlockenspiel, {{1.5, 0.6, 96, 75}})), 2.8);
               }});
  r.push_back({"GameOver.ogg", "warm descending phrase: vibraphone G5 E5 D5 C5 over nylon guitar C3-G3-E4, ending on F/C to C; 2.8 s",
               [](SoundfontRenderer& sf) {
                 std::vector<Note> notes = Notes(gm::kVibraphone, {{0, 0.3, 79, 85}, {0.35, 0.3, 76, 80}, {0.7, 0.4, 74, 78},
                                                                   {1.2, 1.2, 72, 80}});
                 // All three notes of the second guitar chord ring until 2.6 s, under the
                 // vibraphone's last note.
                 notes = Join(notes, Notes(gm::kNylonGuitar, {{0, 1.1, 48, 70}, {0.12, 1.0, 57, 65}, {0.24, 0.9, 65, 65},
                                                             {1.2, 1.4, 48, 75}, {1.3, 1.3, 55, 70}, {1.4, 1.2, 64, 70}}));
                 return sf.Render(notes, 2.8);
               }});
  r.push_back({"CatBonus.ogg", "music box G5 B5 D6 G6 rising, 90 ms apart; 1.0 s",
               [](SoundfontRenderer& sf) {
                 return sf.Render(Notes(gm::kMusicBox, Run({79, 83, 86, 91}, 0.09, 0.5, 90)), 1.0);
               }});
  r.push_back({"CatMagicBomb.ogg", "celesta C7 down to C6 quickly, then a soft 80->45 Hz thump; 1.0 s",
               [](SoundfontRenderer& sf) {
                 // Five falling keys 50 ms apart, so the last, C6, starts at 0.2 s.
                 Mono out = sf.Render(Notes(gm::kCelesta, Run({96, 93, 91, 88, 84}, 0.05, 0.3, 85)), 1.0);
                 // The thump is mixed in 0.3 s after the start at 0.6 gain, after the celesta's
                 // last key has begun.
                 MixInto(out, Thump(80, 45, 0.6, 0.08), Frames(0.3), 0.6f);
                 return out;
               }});
  r.push_back({"CatMagicColor.ogg", "glockenspiel twinkle on the C pentatonic (E6 A6 G6 C7 D7 A6 C7); 1.1 s",
               [](SoundfontRenderer& sf) {
                 return sf.Render(Notes(gm::kGlockenspiel, Run({88, 93, 91, 96, 98, 93, 96}, 0.06, 0.3, 75)), 1.1);
               }});
  r.push_back({"CatMagicMoney.ogg", "coins: four inharmonic metal clinks at 2.6-3.4 kHz + glockenspiel E7 G7; 0.9 s",
               [](SoundfontRenderer& sf) {
                 // The two glockenspiel notes come at 0.2 and 0.3 s, after all four clinks have
                 // started, the last at 0.17 s.
                 Mono out = sf.Render(Notes(gm::kGlockenspiel, {{0.2, 0.3, 100, 70}, {0.3, 0.4, 103, 75}}), 0.9);
                 const double times[] = {0, 0.06, 0.13, 0.17};
                 for (size_t k = 0; k < 4; ++k) {
                   // Clink k sits 250 Hz above the one before: 2600, 2850, 3100 and 3350 Hz, each
                   // starting at its entry in `times`.
                   MixInto(out, Clink(2600 + 250.0 * static_cast<double>(k), 0.3, 0.04), Frames(times[k]), 0.35f);
                 }
                 return out;
               }});
  r.push_back({"CatMagicPortal.ogg", "whoosh (noise swept 300 -> 3 kHz) under vibraphone rising whole tones C5 to C6; 1.2 s",
               [](SoundfontRenderer& sf) {
                 Mono out = sf.Render(Notes(gm::kVibraphone, Run({72, 74, 76, 78, 80, 82, 84}, 0.07, 0.5, 80)), 1.2);
                 // Breakpoints are (time, value) pairs. The band rises from 300 Hz to 3 kHz by 0.8
                 // s, the level swells to full at 0.5 s and falls to nothing at 1.0 s, and the
                 // whoosh is mixed at 0.2.
                 MixInto(out, ShapedNoise({1.0, 301, Biquad::Kind::BandPass, {{0, 300}, {0.8, 3000}}, {{0, 2}},
                                           {{0, 0}, {0.5, 1}, {1.0, 0}}}),
                         0, 0.2f);
                 return out;
               }});
  r.push_back({"CatMagicRain.ogg", "glockenspiel drizzle falling through the C pentatonic + soft rain droplets; 1.4 s",
               [](SoundfontRenderer& sf) {
                 // Eight keys fall from E7 to C6, 80 ms apart, so the last starts at 0.56 s.
                 Mono out = sf.Render(Notes(gm::kGlockenspiel, Run({100, 98, 96, 93, 91, 88, 86, 84}, 0.08, 0.3, 70)), 1.4);
                 MixInto(out, Droplets(1.2, 60, 2000, 6000, 311), 0, 0.25f);
                 return out;
               }});
  r.push_back({"CatMagicStar.ogg", "celesta sparkle G6 C7 E7 G7 + tubular bell C6; 1.2 s",
               [](SoundfontRenderer& sf) {
                 std::vector<Note> notes = Notes(gm::kCelesta, Run({91, 96, 100, 103}, 0.05, 0.4, 85));
                 // The bell enters at 0.2 s while the celesta's last key, started at 0.15 s, is
                 // still ringing.
                 return sf.Render(Join(notes, Notes(gm::kTubularBells, {{0.2, 0.6, 84, 60}})), 1.2);
               }});
}

}  // namespace gwdata::sound
