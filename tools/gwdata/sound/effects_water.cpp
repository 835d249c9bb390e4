// Water and air: filtered noise shaped by envelopes.
#include "tools/gwdata/sound/effect_recipes.h"
#include "tools/gwdata/sound/synth_voices.h"

namespace gwdata::sound {

// Each recipe here ignores the soundfont renderer and is built only from ShapedNoise, Thump and
// Droplets layers.
void AddWaterSounds(std::vector<EffectRecipe>& r) {
  r.push_back({"ThrowFishka.ogg", "noise band-passed (Q 2) and swept 350 -> 1800 -> 600 Hz, soft swell; 0.4 s",
               [](SoundfontRenderer&) {
                 // The band climbs to 1800 Hz at 0.2 s and falls to 600 Hz by 0.4 s, while the
                 // level peaks at 0.18 s.
                 return ShapedNoise({0.4, 101, Biquad::Kind::BandPass, {{0, 350}, {0.2, 1800}, {0.4, 600}},
                                     {{0, 2}}, {{0, 0}, {0.18, 1}, {0.4, 0}}});
               }});
  r.push_back({"Bomb.ogg", "muffled splash-blast: 70->40 Hz sine boom + noise low-passed 1.2 kHz -> 300 Hz + droplets; 1.1 s",
               [](SoundfontRenderer&) {
                 Mono out = Thump(70, 40, 1.1, 0.12);
                 // The noise reaches full level within 10 ms, decays to 0.35 by 0.3 s and fades
                 // out at 1.1 s, mixed at 0.8 over the boom.
                 MixInto(out, ShapedNoise({1.1, 111, Biquad::Kind::LowPass, {{0, 1200}, {1.1, 300}}, {{0, 0.7}},
                                           {{0, 0}, {0.01, 1}, {0.3, 0.35}, {1.1, 0}}}),
                         0, 0.8f);
                 // The droplets enter 0.12 s in, after the blast's attack.
                 MixInto(out, Droplets(0.7, 40, 1500, 4000, 112), Frames(0.12), 0.2f);
                 return out;
               }});
  r.push_back({"DropBlast.ogg", "smaller splash: noise low-passed 2 kHz -> 400 Hz + 90->50 Hz thump + droplets; 0.7 s",
               [](SoundfontRenderer&) {
                 Mono out = ShapedNoise({0.7, 121, Biquad::Kind::LowPass, {{0, 2000}, {0.7, 400}}, {{0, 0.7}},
                                         {{0, 0}, {0.01, 1}, {0.2, 0.3}, {0.7, 0}}});
                 // Here the noise is the base layer, and the thump goes under it at 0.6.
                 MixInto(out, Thump(90, 50, 0.5, 0.07), 0, 0.6f);
                 MixInto(out, Droplets(0.5, 25, 1800, 4500, 122), Frames(0.08), 0.2f);
                 return out;
               }});
  r.push_back({"BlockDown.ogg", "muffled thump: 95->50 Hz sine + noise low-passed at 300 Hz; 0.45 s",
               [](SoundfontRenderer&) {
                 Mono out = Thump(95, 50, 0.45, 0.08);
                 // A single cutoff breakpoint holds the filter at 300 Hz throughout; the noise
                 // peaks within 5 ms and drops to 0.2 by 0.15 s.
                 MixInto(out, ShapedNoise({0.45, 131, Biquad::Kind::LowPass, {{0, 300}}, {{0, 0.7}},
                                           {{0, 0}, {0.005, 1}, {0.15, 0.2}, {0.45, 0}}}),
                         0, 0.7f);
                 return out;
               }});
}

}  // namespace gwdata::sound
