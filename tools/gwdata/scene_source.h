#pragma once

#include <array>
#include <string>
#include <vector>

namespace gwdata {

// A scene as a designer writes it in content/scenes (the format is described in
// content/scenes/README.md): the scene's look and sound, and for each level its drawing
// odds and its layers drawn as grids of cells.

// How often each kind of piece comes, by the number of borders a one-cell piece opens.
struct WeightMix {
  int zero = 0;      // "0"
  int end = 0;       // "1" .. "4"
  int straight = 0;  // "13", "24"
  int corner = 0;    // "12", "23", "34", "14"
  int tee = 0;       // three borders
  int cross = 0;     // "1234"
  int four = 0;      // each four-cell type
  int star = 0;
  int bomb = 0;
};

// A repeating sound of a level ("SoundEffect").
struct TimedSound {
  std::string name;
  int period = 0;
  int work = 0;
  int pause = 0;
};

// A level effect ("Effect") at a board position.
struct PlacedEffect {
  std::string file;
  int x = 0;
  int y = 0;
};

struct SourceLayer {
  int altitude = 0;
  int i = 0;  // the lattice cell of the grid's first character
  int j = 0;
  std::vector<std::string> rows;  // row r is lattice row j + r; '#' is a cell, '.' none
  std::string part;               // what its picture shows
  int rise = 0;                   // room above the layer for roofs, masts, lamps
};

struct SourceLevel {
  std::string theme;
  int view = 0;  // background offset
  std::array<int, 2> cat{};
  int period = 0;
  int drop = 3000;
  WeightMix mix;
  std::array<int, 3> colours{1, 0, 0};
  std::array<int, 4> bonuses{};
  std::vector<TimedSound> ambience;  // empty: the scene's
  std::vector<PlacedEffect> effects;
  std::vector<SourceLayer> layers;
};

struct SceneSource {
  int number = 0;
  std::string theme;
  int panorama = 0;  // width of the panorama
  std::string light;
  std::string music;
  std::vector<TimedSound> ambience;
  std::vector<SourceLevel> levels;
};

// Reads a scene file; a malformed line raises std::runtime_error naming `file` and the line.
SceneSource ParseSceneSource(const std::string& text, const std::string& file);

}  // namespace gwdata
