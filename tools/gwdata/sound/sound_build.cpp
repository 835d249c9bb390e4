/*
 * Produces the sound entries of the data archive. Each effect recipe is rendered through one
 * shared SoundfontRenderer, faded at its ends, normalised and encoded with the next serial number.
 * Then each score in content/music is parsed and arranged into a module. Serials are handed out in
 * recipe order, so adding or reordering a recipe changes the bytes of every later sample.
 */
#include "tools/gwdata/sound/sound_build.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/gwdata/sound/effect_recipes.h"
#include "tools/gwdata/sound/loudness.h"
#include "tools/gwdata/sound/music_arranger.h"
#include "tools/gwdata/sound/music_score.h"
#include "tools/gwdata/sound/ogg_encoder.h"

namespace gwdata {
namespace {

// Ogg stream serial numbers: fixed, one per sample, so every build gives the same bytes.
constexpr int kFirstSerial = 0x47570001;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path.string());
  }
  // The file is opened in binary mode so no newline translation happens and the parser gets the
  // file byte for byte.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> Scores(const std::filesystem::path& musicDir) {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(musicDir)) {
    for (const auto& entry : std::filesystem::directory_iterator(musicDir)) {
      if (entry.is_regular_file() && entry.path().extension() == ".txt") {
        files.push_back(entry.path());
      }
    }
  }
  // Directory iteration order is unspecified, so sorting keeps the module order, and with it the
  // archive, the same on every build. A missing music folder gives no modules instead of an error.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<DataEntry> SoundEntries(const std::filesystem::path& contentDir) {
  sound::SoundfontRenderer renderer;
  std::vector<DataEntry> entries;
  int serial = kFirstSerial;
  for (const sound::EffectRecipe& recipe : sound::AllEffectRecipes()) {
    sound::Mono samples = recipe.make(renderer);
    sound::FadeEnds(samples, 0.001, 0.01);
    // The target is the common sample loudness shifted by the recipe's offset: an offset of -6
    // aims 6 LU lower.
    sound::Normalize(samples, sound::kSampleLufs + recipe.loudnessOffset);
    entries.push_back({recipe.name, sound::EncodeOggVorbis(samples, serial++), kTagFile});
  }
  for (const auto& path : Scores(contentDir / "music")) {
    const sound::Score score = sound::ParseScore(ReadText(path), path.filename().string());
    entries.push_back({score.module, sound::ArrangeModule(score, renderer), kTagFile});
  }
  return entries;
}

std::vector<std::pair<std::string, std::string>> SampleRecipeList() {
  std::vector<std::pair<std::string, std::string>> list;
  for (const sound::EffectRecipe& recipe : sound::AllEffectRecipes()) {
    std::string how = recipe.how;
    if (recipe.loudnessOffset != 0) {
      // The offset is negated and truncated: -6 reads as "6 LU under", -2.5 as "2 LU under".
      how += "; " + std::to_string(static_cast<int>(-recipe.loudnessOffset)) + " LU under the other samples";
    }
    list.emplace_back(recipe.name, how);
  }
  return list;
}

}  // namespace gwdata
