#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/gwdata/sound/dsp.h"
#include "tools/gwdata/sound/soundfont_renderer.h"

namespace gwdata::sound {

// How one sample of the archive is made. `how` says it in a line, for whoever changes a sound.
struct EffectRecipe {
  std::string name;  // archive name, e.g. "PutFishka.ogg"
  std::string how;
  std::function<Mono(SoundfontRenderer&)> make;
  // LU from the common loudness target: only for sounds meant to sit under the others.
  double loudnessOffset = 0;
};

// Every sample, in archive order: pieces and interface, water and air, rewards, the cat, the
// level ambience.
std::vector<EffectRecipe> AllEffectRecipes();

void AddPieceSounds(std::vector<EffectRecipe>& recipes);
void AddWaterSounds(std::vector<EffectRecipe>& recipes);
void AddRewardSounds(std::vector<EffectRecipe>& recipes);
void AddCatSounds(std::vector<EffectRecipe>& recipes);
void AddAmbienceSounds(std::vector<EffectRecipe>& recipes);

// Notes of one instrument: (start s, length s, MIDI key, velocity) each.
struct Hit {
  double start;
  double length;
  int key;
  int velocity;
};
std::vector<Note> Notes(int program, const std::vector<Hit>& hits);

}  // namespace gwdata::sound
