/*
 * Builds the full list of sound recipes and the note lists they hand to the soundfont renderer.
 */
#include "tools/gwdata/sound/effect_recipes.h"

namespace gwdata::sound {

std::vector<Note> Notes(int program, const std::vector<Hit>& hits) {
  std::vector<Note> notes;
  for (const Hit& h : hits) {
    notes.push_back({h.start, h.length, h.key, h.velocity, program});
  }
  return notes;
}

std::vector<EffectRecipe> AllEffectRecipes() {
  std::vector<EffectRecipe> recipes;
  // The call order sets the archive order.
  AddPieceSounds(recipes);
  AddWaterSounds(recipes);
  AddRewardSounds(recipes);
  AddCatSounds(recipes);
  AddAmbienceSounds(recipes);
  return recipes;
}

}  // namespace gwdata::sound
