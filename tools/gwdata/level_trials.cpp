/*
 * Supplies the parts of the level trials that need no game run. TrialLevels reads each scene file
 * and its levels for cell, layer and new-piece figures. ParseRunReport turns a run's JSON report
 * into a RunOutcome. TrialTable formats the collected results as a Markdown table, with minimum,
 * median and maximum win times over the won seeds.
 */
#include "tools/gwdata/level_trials.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "core/xml_parser.h"
#include "tools/gwdata/check_problems.h"

namespace gwdata {
namespace {

constexpr int kLevelWon = 2;
constexpr int kSceneFinish = 13;

// Counts whitespace-separated words without parsing them: the frags 3, 5 and 7 split over two
// lines give 3.
int CountFrags(const std::string& text) {
  int count = 0;
  bool inWord = false;
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    count += (!space && !inWord) ? 1 : 0;
    inWord = !space;
  }
  return count;
}

TrialLevel ReadLevel(const ContentIndex& content, int scene, int level, const std::string& file) {
  TrialLevel t{scene, level, file, 0, 0, 0};
  gw::XmlParser parser;
  parser.LoadFromText(content.Text(file));
  const gw::XmlTag* root = parser.GetTag(0);
  if (!root) {
    return t;
  }
  if (const gw::XmlAttribute* period = root->AttributeByName("NewFishkaPeriod")) {
    ParseStrictInt(period->Value, t.period);
  }
  const gw::XmlTag* layers = root->TagByName("Layers");
  for (int k = 0; layers && k < layers->TagCount(); ++k) {
    const gw::XmlTag* frags = layers->GetTag(k)->TagByName("Frags");
    // Cells add up over all layers, so a frag in two layers counts twice: layers "1 2 3" and "2"
    // give 4 cells and 2 layers.
    t.cells += frags ? CountFrags(frags->Text) : 0;
    ++t.layers;
  }
  return t;
}

// The integer after "name": in a flat JSON object, if there is one.
std::optional<int> JsonInt(const std::string& json, const std::string& name) {
  // Matches only the exact form with no space before the colon, and takes the first match. The
  // scan starts past the name, its two quotes and the colon, and " %d" skips spaces, so "Score":
  // 120 yields 120.
  const size_t at = json.find("\"" + name + "\":");
  if (at == std::string::npos) {
    return std::nullopt;
  }
  int value = 0;
  if (std::sscanf(json.c_str() + at + name.size() + 3, " %d", &value) != 1) {
    return std::nullopt;
  }
  return value;
}

int Median(std::vector<int> values) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  // For an even count this picks the upper middle: 1, 3, 5, 7 gives 5. The vector is a copy, so
  // the caller's order is kept.
  return values[values.size() / 2];
}

}  // namespace

std::vector<TrialLevel> TrialLevels(const ContentIndex& content) {
  std::vector<TrialLevel> levels;
  for (int scene = 1; scene <= 12; ++scene) {
    const std::string file = "Scene" + std::to_string(scene) + ".xml";
    if (!content.Has(file)) {
      continue;
    }
    gw::XmlParser parser;
    parser.LoadFromText(content.Text(file));
    const gw::XmlTag* root = parser.GetTag(0);
    const gw::XmlTag* list = root ? root->TagByName("Levels") : nullptr;
    // k counts every listed level, including those whose file is missing, so level numbers stay
    // aligned with the scene file.
    for (int k = 0; list && k < list->TagCount(); ++k) {
      const gw::XmlAttribute* name = list->GetTag(k)->AttributeByName("Name");
      if (name && content.Has(name->Value)) {
        levels.push_back(ReadLevel(content, scene, k, name->Value));
      }
    }
  }
  return levels;
}

RunOutcome ParseRunReport(const std::string& json) {
  const std::optional<int> state = JsonInt(json, "GameState");
  if (!state) {
    throw std::runtime_error("the run report has no GameState");
  }
  return {*state == kLevelWon || *state == kSceneFinish, JsonInt(json, "Score").value_or(0),
          JsonInt(json, "Frames").value_or(0), JsonInt(json, "PiecesPlaced").value_or(0),
          JsonInt(json, "PiecesThrown").value_or(0)};
}

// Strictly more than half: 3 of 4 seeds passes, 2 of 4 fails, and 0 seeds fails.
bool PassesTrials(const TrialResult& result) { return result.wins * 2 > result.seeds; }

std::string TrialTable(const std::vector<TrialResult>& results, double secondsPerFrame) {
  std::string out =
      "| level | cells | layers | new piece (ms) | won | game time to win (s), median | min | max | score | placed | "
      "thrown |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const TrialResult& r : results) {
    // Frames become whole seconds by truncation toward zero.
    const auto seconds = [&](int frames) { return std::to_string(static_cast<int>(frames * secondsPerFrame)); };
    const auto [low, high] = std::minmax_element(r.winFrames.begin(), r.winFrames.end());
    // minmax_element returns end iterators for an empty list, so low and high are read only when
    // at least one seed was won.
    const bool any = !r.winFrames.empty();
    out += "| " + std::to_string(r.level.scene) + ":" + std::to_string(r.level.level) + " | " +
           std::to_string(r.level.cells) + " | " + std::to_string(r.level.layers) + " | " +
           std::to_string(r.level.period) + " | " + std::to_string(r.wins) + "/" + std::to_string(r.seeds) +
           (PassesTrials(r) ? "" : " FAILS") + " | " + (any ? seconds(Median(r.winFrames)) : "-") + " | " +
           (any ? seconds(*low) : "-") + " | " + (any ? seconds(*high) : "-") + " | " +
           std::to_string(Median(r.scores)) + " | " + std::to_string(Median(r.placed)) + " | " +
           std::to_string(Median(r.thrown)) + " |\n";
  }
  return out;
}

}  // namespace gwdata
