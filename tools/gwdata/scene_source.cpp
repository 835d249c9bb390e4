/*
 * Parses a scene file line by line into a SceneSource. SceneReader keeps the current section name
 * and the scene built so far. A [level] line appends a level, a [layer] line appends a layer to
 * the last level, and each following key = value line goes to that section's handler, which fills
 * in the last level or layer. Finish runs once after the last line, checks that the scene is
 * complete and moves it out. Any error throws std::runtime_error with the file name and, while
 * lines are being read, the line number.
 */
#include "tools/gwdata/scene_source.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace gwdata {
namespace {

std::string Trim(const std::string& text) {
  // Carriage returns are trimmed as well, so CRLF files read like LF files; a line of only blanks
  // becomes empty.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    words.push_back(w);
  }
  return words;
}

class SceneReader {
public:
  explicit SceneReader(std::string file) : file_(std::move(file)) {}

  void Line(const std::string& raw);
  SceneSource Finish();

private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(file_ + " line " + std::to_string(line_) + ": " + message);
  }
  int Number(const std::string& word) const;
  std::vector<int> Numbers(const std::string& value, size_t count) const;
  void Section(const std::string& name);
  void SceneKey(const std::string& key, const std::string& value);
  void LevelKey(const std::string& key, const std::string& value);
  void LayerKey(const std::string& key, const std::string& value);
  WeightMix Mix(const std::string& value) const;
  TimedSound Sound(const std::string& value) const;

  std::string file_;
  // Every line is counted, blank and comment lines included, so messages match the file's own line
  // numbers.
  int line_ = 0;
  std::string section_;
  SceneSource scene_;
};

int SceneReader::Number(const std::string& word) const {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars must consume the whole word, so "12x", an empty word and values outside the int
  // range all fail.
  if (error != std::errc() || end != word.data() + word.size()) {
    Fail("\"" + word + "\" is not a whole number");
  }
  return value;
}

std::vector<int> SceneReader::Numbers(const std::string& value, size_t count) const {
  const std::vector<std::string> words = Words(value);
  // The count must match exactly, so "cat = 1" and "cat = 1 2 3" both fail.
  if (words.size() != count) {
    Fail("expected " + std::to_string(count) + " numbers, found \"" + value + "\"");
  }
  std::vector<int> numbers;
  for (const std::string& w : words) {
    numbers.push_back(Number(w));
  }
  return numbers;
}

WeightMix SceneReader::Mix(const std::string& value) const {
  WeightMix mix;
  const std::pair<const char*, int WeightMix::*> kinds[] = {
      {"zero", &WeightMix::zero}, {"end", &WeightMix::end},   {"straight", &WeightMix::straight},
      {"corner", &WeightMix::corner}, {"tee", &WeightMix::tee}, {"cross", &WeightMix::cross},
      {"four", &WeightMix::four}, {"star", &WeightMix::star}, {"bomb", &WeightMix::bomb}};
  const std::vector<std::string> words = Words(value);
  if (words.size() % 2 != 0) {
    Fail("pieces are pairs of a kind and a weight");
  }
  // Kinds may come in any order, a repeated kind keeps its last weight, and kinds left out stay 0.
  // "corner 5 tee" has an odd word count and fails before any pair is read.
  for (size_t k = 0; k < words.size(); k += 2) {
    bool known = false;
    for (const auto& [name, field] : kinds) {
      if (words[k] == name) {
        mix.*field = Number(words[k + 1]);
        known = true;
      }
    }
    if (!known) {
      Fail("unknown piece kind \"" + words[k] + "\"");
    }
  }
  return mix;
}

TimedSound SceneReader::Sound(const std::string& value) const {
  const std::vector<std::string> words = Words(value);
  if (words.size() != 4) {
    Fail("ambience is a sound name, its period, its working time and its pause");
  }
  return {words[0], Number(words[1]), Number(words[2]), Number(words[3])};
}

void SceneReader::Section(const std::string& name) {
  if (name == "level") {
    // [level] and [layer] always append a new entry, while [scene] only switches the handler, so
    // [scene] may appear again later.
    scene_.levels.emplace_back();
  } else if (name == "layer") {
    if (scene_.levels.empty()) {
      Fail("a [layer] needs a [level] before it");
    }
    scene_.levels.back().layers.emplace_back();
  } else if (name != "scene") {
    Fail("unknown section [" + name + "]");
  }
  section_ = name;
}

void SceneReader::SceneKey(const std::string& key, const std::string& value) {
  if (key == "number") {
    scene_.number = Number(value);
  } else if (key == "theme") {
    scene_.theme = value;
  } else if (key == "panorama") {
    scene_.panorama = Number(value);
  } else if (key == "light") {
    scene_.light = value;
  } else if (key == "music") {
    scene_.music = value;
  } else if (key == "ambience") {
    scene_.ambience.push_back(Sound(value));
  } else {
    Fail("unknown scene key \"" + key + "\"");
  }
}

void SceneReader::LevelKey(const std::string& key, const std::string& value) {
  // back() exists here because section_ only becomes "level" after Section has appended a level.
  SourceLevel& level = scene_.levels.back();
  if (key == "theme") {
    level.theme = value;
  } else if (key == "view") {
    level.view = Number(value);
  } else if (key == "cat") {
    const std::vector<int> at = Numbers(value, 2);
    level.cat = {at[0], at[1]};
  } else if (key == "period") {
    level.period = Number(value);
  } else if (key == "drop") {
    level.drop = Number(value);
  } else if (key == "pieces") {
    level.mix = Mix(value);
  } else if (key == "colours") {
    const std::vector<int> c = Numbers(value, 3);
    level.colours = {c[0], c[1], c[2]};
  } else if (key == "bonuses") {
    const std::vector<int> b = Numbers(value, 4);
    level.bonuses = {b[0], b[1], b[2], b[3]};
  } else if (key == "ambience") {
    level.ambience.push_back(Sound(value));
  } else if (key == "effect") {
    const std::vector<std::string> words = Words(value);
    if (words.size() != 3) {
      Fail("an effect is a file name and a board position x y");
    }
    level.effects.push_back({words[0], Number(words[1]), Number(words[2])});
  } else {
    Fail("unknown level key \"" + key + "\"");
  }
}

void SceneReader::LayerKey(const std::string& key, const std::string& value) {
  // In the same way, a [layer] line always appended a layer to the last level before these keys
  // arrive.
  SourceLayer& layer = scene_.levels.back().layers.back();
  if (key == "altitude") {
    layer.altitude = Number(value);
  } else if (key == "at") {
    const std::vector<int> at = Numbers(value, 2);
    layer.i = at[0];
    layer.j = at[1];
  } else if (key == "part") {
    layer.part = value;
  } else if (key == "rise") {
    layer.rise = Number(value);
  } else if (key == "row") {
    // Every character must be '#' or '.', and an empty row fails.
    if (value.empty() || value.find_first_not_of("#.") != std::string::npos) {
      Fail("a row is made of '#' (a cell) and '.' (no cell)");
    }
    layer.rows.push_back(value);
  } else {
    Fail("unknown layer key \"" + key + "\"");
  }
}

void SceneReader::Line(const std::string& raw) {
  ++line_;
  const std::string text = Trim(raw);
  // '#' only starts a comment as the first character of a trimmed line, so "row = ##." is
  // unaffected because it begins with the key.
  if (text.empty() || text[0] == '#') {
    return;
  }
  // The brackets must be the line's first and last characters, and the name is used as it stands,
  // so "[ level ]" is an unknown section.
  if (text.front() == '[' && text.back() == ']') {
    Section(text.substr(1, text.size() - 2));
    return;
  }
  // The line is split at the first '=', so a value may itself contain '='.
  const size_t equals = text.find('=');
  if (equals == std::string::npos) {
    Fail("expected \"key = value\"");
  }
  const std::string key = Trim(text.substr(0, equals));
  const std::string value = Trim(text.substr(equals + 1));
  if (section_ == "scene") {
    SceneKey(key, value);
  } else if (section_ == "level") {
    LevelKey(key, value);
  } else if (section_ == "layer") {
    LayerKey(key, value);
  } else {
    Fail("\"" + key + "\" comes before any section");
  }
}

SceneSource SceneReader::Finish() {
  // These checks need the whole file: a number and panorama width above zero, at least one level,
  // a layer in every level and rows in every layer.
  if (scene_.number <= 0 || scene_.panorama <= 0 || scene_.levels.empty()) {
    throw std::runtime_error(file_ + ": a scene needs a number, a panorama width and a level");
  }
  for (size_t k = 0; k < scene_.levels.size(); ++k) {
    for (const SourceLayer& layer : scene_.levels[k].layers) {
      if (layer.rows.empty()) {
        throw std::runtime_error(file_ + ": level " + std::to_string(k) + " has a layer without rows");
      }
    }
    if (scene_.levels[k].layers.empty()) {
      throw std::runtime_error(file_ + ": level " + std::to_string(k) + " has no layers");
    }
  }
  // The scene is moved out, so the reader holds no usable scene afterwards.
  return std::move(scene_);
}

}  // namespace

SceneSource ParseSceneSource(const std::string& text, const std::string& file) {
  SceneReader reader(file);
  std::istringstream in(text);
  // getline splits only on '\n', and Trim then removes any trailing '\r'.
  for (std::string line; std::getline(in, line);) {
    reader.Line(line);
  }
  return reader.Finish();
}

}  // namespace gwdata
