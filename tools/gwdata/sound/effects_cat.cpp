// The cat's voice: formant synthesis (a buzzing source through vowel formants m-i-a-u).
#include "tools/gwdata/sound/effect_recipes.h"
#include "tools/gwdata/sound/synth_voices.h"

namespace gwdata::sound {
namespace {

// Fills the fields every cat sound sets; the rest, such as breath, keep MeowShape's defaults
// unless the caller changes them.
MeowShape Shape(double seconds, Curve f0, Curve vowel, Curve level, uint32_t seed) {
  MeowShape shape;
  shape.seconds = seconds;
  shape.f0 = std::move(f0);
  shape.vowel = std::move(vowel);
  shape.level = std::move(level);
  shape.seed = seed;
  return shape;
}

}  // namespace

void AddCatSounds(std::vector<EffectRecipe>& r) {
  r.push_back({"ClickTitleCat.ogg", "a friendly \"meow\": pitch 480 -> 640 -> 420 Hz, vowels m-i-a-u; 0.65 s",
               [](SoundfontRenderer&) {
                 // Vowel values 0 to 3 step through m, i, a and u as the descriptions name them;
                 // pitch, vowel and level are (seconds, value) curves.
                 return Meow(Shape(0.65, {{0, 480}, {0.25, 640}, {0.65, 420}}, {{0, 0}, {0.1, 1}, {0.3, 2}, {0.65, 3}},
                                   {{0, 0}, {0.06, 1}, {0.45, 0.8}, {0.65, 0}}, 401));
               }});
  r.push_back({"CatJump.ogg", "a short rising \"mrrp!\": pitch 420 -> 700 Hz, vowels m-a; 0.35 s",
               [](SoundfontRenderer&) {
                 // The vowel ends at 1.5, between i and a, as the level falls.
                 return Meow(Shape(0.35, {{0, 420}, {0.3, 700}}, {{0, 0}, {0.15, 2}, {0.35, 1.5}},
                                   {{0, 0}, {0.04, 1}, {0.25, 0.9}, {0.35, 0}}, 411));
               }});
  r.push_back({"CatPlay.ogg", "a trilled \"prrrt-meow\": a 25 Hz flutter on the level, pitch 500 -> 600 -> 460 Hz; 0.75 s",
               [](SoundfontRenderer&) {
                 Curve level = {{0, 0}};
                 // Points every 20 ms alternate 0.9 and 0.3 up to 0.16 s: one cycle per 40 ms,
                 // which is the 25 Hz flutter.
                 for (int k = 1; k <= 8; ++k) {
                   level.push_back({0.02 * k, k % 2 == 0 ? 0.3 : 0.9});
                 }
                 // After the flutter the level rises to 1 at 0.25 s and falls to 0 at the end.
                 level.insert(level.end(), {{0.25, 1}, {0.6, 0.8}, {0.75, 0}});
                 return Meow(Shape(0.75, {{0, 500}, {0.35, 600}, {0.75, 460}}, {{0, 0}, {0.18, 0.5}, {0.4, 2}, {0.75, 3}},
                                   level, 421));
               }});
  r.push_back({"CatScared.ogg", "a high startled \"mya!\": pitch 750 -> 950 -> 800 Hz, breathy, vowels i-a; 0.4 s",
               [](SoundfontRenderer&) {
                 MeowShape shape = Shape(0.4, {{0, 750}, {0.12, 950}, {0.4, 800}}, {{0, 1}, {0.15, 2}, {0.4, 2}},
                                         {{0, 0}, {0.02, 1}, {0.3, 0.7}, {0.4, 0}}, 431);
                 // Only this cat sound sets breath; the others keep the default.
                 shape.breath = 0.3;
                 return Meow(shape);
               }});
  r.push_back({"CatShake.ogg", "a shake (three quick band-passed noise rattles) then a small \"mew\" at 600 Hz; 0.7 s",
               [](SoundfontRenderer&) {
                 Mono out;
                 for (int k = 0; k < 3; ++k) {
                   // Three 80 ms rattles start 90 ms apart, at 0, 0.09 and 0.18 s, each with its
                   // own seed from 441 to 443.
                   MixInto(out, ShapedNoise({0.08, 441 + static_cast<uint32_t>(k), Biquad::Kind::BandPass, {{0, 2500}},
                                             {{0, 1.5}}, {{0, 0}, {0.01, 1}, {0.08, 0}}}),
                           Frames(0.09 * k), 0.5f);
                 }
                 // The mew starts at 0.32 s and lasts 0.35 s, growing the buffer to 0.67 s.
                 MixInto(out, Meow(Shape(0.35, {{0, 560}, {0.1, 640}, {0.35, 520}}, {{0, 1}, {0.15, 2}, {0.35, 3}},
                                         {{0, 0}, {0.04, 1}, {0.35, 0}}, 445)),
                         Frames(0.32), 1.0f);
                 return out;
               }});
}

}  // namespace gwdata::sound
