/*
 * Checks the sounds of a content archive. Every name in kGameSounds must be present. Each .ogg
 * entry is decoded and tested for silence and clipping. Each .mo3 entry is probed for loading,
 * length and silence at its loop point. Each .xml, .li or .txt entry is scanned for sound names
 * that must exist. Every finding is added under the entry it concerns, and checking carries on.
 */
#include "tools/gwdata/sound/sound_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "tools/gwdata/sound/module_probe.h"
#include "tools/gwdata/sound/ogg_decoder.h"

namespace gwdata {
namespace {

constexpr const char* kGameSounds[] = {
    "PutFishka.ogg", "PutBigFishka.ogg", "PutStar.ogg", "GetFishka.ogg", "RotateFishka.ogg",
    "FishkaContact.ogg", "ThrowFishka.ogg", "Error.ogg", "Bomb.ogg", "ColorBonus.ogg", "Alert.ogg",
    "BlockDown.ogg", "LayerComplete.ogg", "LevelComplete.ogg", "GameOver.ogg", "ClickTitleCat.ogg",
    "SeaShore.ogg", "DropBlast.ogg", "CatBonus.ogg", "CatJump.ogg", "CatPlay.ogg", "CatScared.ogg",
    "CatShake.ogg", "CatMagicBomb.ogg", "CatMagicColor.ogg", "CatMagicMoney.ogg", "CatMagicPortal.ogg",
    "CatMagicRain.ogg", "CatMagicStar.ogg", "Click.ogg", "vibe-bgm.mo3"};

constexpr const char* kTitleMusic = "vibe-bgm.mo3";
constexpr int kTitleStartOrders = 24;
constexpr double kMinMusicSeconds = 120;
constexpr double kSilentRms = 0.001;    // -60 dBFS
// A decoded peak of 0.999 or more counts as clipped, so samples that only touch full scale are
// caught too.
constexpr float kClipLevel = 0.999f;

bool EndsWith(const std::string& text, const std::string& end) {
  // Only the text's tail is lower-cased, so `end` must be given in lower case; "Click.OGG" then
  // matches ".ogg".
  return text.size() >= end.size() && LowerCase(text.substr(text.size() - end.size())) == end;
}

bool IsSoundName(const std::string& name) { return EndsWith(name, ".ogg") || EndsWith(name, ".mo3"); }

// Names such as "AmbGulls.ogg" or "harbour.mo3" inside a text file of the archive.
std::set<std::string> SoundNamesIn(const std::string& text) {
  std::set<std::string> names;
  const auto isNameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
  };
  for (const std::string ending : {".ogg", ".mo3"}) {
    // Visits every occurrence, starting each search one past the last match. The set keeps each
    // name once, however often it appears.
    for (size_t at = text.find(ending); at != std::string::npos; at = text.find(ending, at + 1)) {
      size_t start = at;
      // Walks back over name characters. In <sound file="AmbGulls.ogg"/> it stops at the quote and
      // yields AmbGulls.ogg; a bare ".ogg" with nothing before it is skipped.
      while (start > 0 && isNameChar(text[start - 1])) {
        --start;
      }
      if (start < at) {
        names.insert(text.substr(start, at + ending.size() - start));
      }
    }
  }
  return names;
}

void CheckSample(const std::string& name, const std::vector<uint8_t>& bytes, CheckProblems& problems) {
  std::string error;
  const auto decoded = sound::DecodeOgg(bytes, error);
  if (!decoded) {
    problems.Add(name, "does not decode: " + error);
    return;
  }
  double sum = 0;
  float peak = 0;
  for (float s : decoded->samples) {
    sum += static_cast<double>(s) * s;
    peak = std::max(peak, std::fabs(s));
  }
  // The RMS runs over all interleaved values of every channel. An empty stream gets 0 and is
  // therefore reported as silent.
  const double rms = decoded->samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(decoded->samples.size()));
  if (rms < kSilentRms) {
    problems.Add(name, "is silent");
  }
  if (peak >= kClipLevel) {
    problems.Add(name, "is clipped (its peak reaches full scale)");
  }
}

void CheckModule(const std::string& name, const std::vector<uint8_t>& bytes, CheckProblems& problems) {
  const sound::ModuleProbe probe = sound::ProbeModule(bytes, false);
  // A module that fails to load or has no orders gets this one problem and no further checks.
  if (!probe.loaded || probe.orders <= 0) {
    problems.Add(name, "does not load as a music module" + (probe.error.empty() ? "" : ": " + probe.error));
    return;
  }
  if (probe.seconds < kMinMusicSeconds) {
    problems.Add(name, "lasts " + std::to_string(static_cast<int>(probe.seconds)) + " s, less than two minutes");
  }
  // Only a fall from sound to silence across the loop is reported; a module quiet on both sides of
  // its loop point is not.
  if (probe.rmsBeforeLoop >= kSilentRms && probe.rmsAfterLoop < kSilentRms) {
    problems.Add(name, "falls silent where it loops back to its start");
  }
  // The name is compared in lower case, so any capitalisation of the title music's name is held to
  // the order count.
  if (LowerCase(name) == kTitleMusic && probe.orders < kTitleStartOrders) {
    problems.Add(name, "has " + std::to_string(probe.orders) + " orders; the title music starts at any of the first " +
                           std::to_string(kTitleStartOrders));
  }
}

}  // namespace

const std::vector<std::string>& GameSoundNames() {
  static const std::vector<std::string> names(std::begin(kGameSounds), std::end(kGameSounds));
  return names;
}

void CheckSounds(const ContentIndex& content, CheckProblems& problems) {
  for (const std::string& name : GameSoundNames()) {
    if (!content.Has(name)) {
      problems.Add(name, "the game plays this sound, but it is missing");
    }
  }
  for (const std::string& file : content.Names()) {
    if (IsSoundName(file)) {
      const std::vector<uint8_t>& bytes = *content.Find(file);
      EndsWith(file, ".ogg") ? CheckSample(file, bytes, problems) : CheckModule(file, bytes, problems);
    } else if (EndsWith(file, ".xml") || EndsWith(file, ".li") || EndsWith(file, ".txt")) {
      // A missing name is reported once per text file that mentions it.
      for (const std::string& named : SoundNamesIn(content.Text(file))) {
        if (!content.Has(named)) {
          problems.Add(file, "names the missing sound \"" + named + "\"");
        }
      }
    }
  }
}

}  // namespace gwdata
