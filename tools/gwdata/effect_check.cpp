/*
 * Finds each effect file in the index, loads it with the game's own ParticleEffect and checks that
 * every particle system's resource is a picture or a font. It then checks that every effect the
 * game starts by name is present.
 */
#include "tools/gwdata/effect_check.h"

#include "core/game_error.h"
#include "core/random_source.h"
#include "fx/effect_catalog.h"
#include "fx/particle_effect.h"

namespace gwdata {
namespace {

bool IsEffectFile(const std::string& name) {
  const std::string lower = LowerCase(name);
  // The length test needs at least one character between "ef" and ".xml": "ef.xml" is rejected,
  // "ef1.xml" accepted.
  return lower.size() > 6 && lower.starts_with("ef") && lower.ends_with(".xml");
}

// A picture, or a font (its file is the font's name with ".xml") for the text of a font effect.
bool HasResource(const ContentIndex& content, const std::string& resource) {
  // For example the resource "Artistik" passes if "Artistik.xml" exists.
  return content.HasPicture(resource) || content.Has(resource + ".xml");
}

void CheckEffectFile(const ContentIndex& content, const std::string& file, CheckProblems& problems) {
  gw::RandomSource random;
  gw::ParticleEffect effect(random);
  try {
    effect.LoadFromText(content.Text(file), file);
  } catch (const gw::GameError& e) {
    problems.Add(file, std::string("does not load: ") + e.what());
    return;
  }
  for (int s = 0; s < effect.Systems().Count(); ++s) {
    const gw::ParticleSystem& system = *effect.Systems().At(s);
    if (!HasResource(content, system.Resource)) {
      problems.Add(file, "particle system \"" + system.Name + "\" draws \"" + system.Resource +
                             "\", which is neither a picture nor a font of the archive");
    }
  }
}

}  // namespace

void CheckEffects(const ContentIndex& content, CheckProblems& problems) {
  for (const std::string& name : content.Names()) {
    if (IsEffectFile(name)) {
      CheckEffectFile(content, name, problems);
    }
  }
  for (const std::string& file : gw::GameEffectFiles()) {
    if (!content.Has(file)) {
      problems.Add(file, "the game starts this effect, but the file is missing");
    }
  }
}

}  // namespace gwdata
