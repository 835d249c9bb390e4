/*
 * Turns a parsed scene into the plan that both generators use. For each level it sets file names,
 * drawing weights and sounds, and for each layer its sorted frags and one picture. The picture's
 * size and anchor come from the bounding box of the layer's cells. LoadScenePlans parses every
 * scene file in a directory and checks that the scene numbers follow file-name order. MapPath lays
 * out the levels of all scenes as points on the level map.
 */
#include "tools/gwdata/scene_plan.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/gwdata/piece_catalog.h"

namespace gwdata {
namespace {

// The weights follow SimpleTypes order, then every four-cell type with mix.four, then Star and
// Bomb.
std::vector<FishWeight> Weights(const WeightMix& mix) {
  std::vector<FishWeight> weights;
  for (const OneCellType& type : SimpleTypes()) {
    const std::string& n = type.name;
    // mix.tee is the fallback, and it only remains for names with three digits, since every other
    // length is matched below.
    int w = mix.tee;
    if (n == "0") {
      w = mix.zero;
    } else if (n == "1234") {
      w = mix.cross;
    } else if (n.size() == 1) {
      w = mix.end;
    } else if (n == "13" || n == "24") {
      w = mix.straight;
    } else if (n.size() == 2) {
      w = mix.corner;
    }
    weights.push_back({n, w});
  }
  for (const FourCellType& type : ComplexTypes()) {
    weights.push_back({type.name, mix.four});
  }
  weights.push_back({"Star", mix.star});
  weights.push_back({"Bomb", mix.bomb});
  return weights;
}

std::vector<Cell> LayerCells(const SourceLayer& layer) {
  std::vector<Cell> cells;
  for (size_t r = 0; r < layer.rows.size(); ++r) {
    for (size_t c = 0; c < layer.rows[r].size(); ++c) {
      if (layer.rows[r][c] == '#') {
        // Column c of row r becomes cell (i + c, j + r): with at = 3 5, a '#' at column 2 of row 1
        // gives cell (5, 6).
        cells.push_back({layer.i + static_cast<int>(c), layer.j + static_cast<int>(r)});
      }
    }
  }
  return cells;
}

std::vector<int> CellFrags(const std::vector<Cell>& cells) {
  std::vector<int> frags;
  for (const Cell& c : cells) {
    if (c.i < 0 || c.j < 0 || c.i >= Lattice::kWidth || c.j >= Lattice::kHeight) {
      throw std::runtime_error("the cell (" + std::to_string(c.i) + ", " + std::to_string(c.j) +
                               ") lies outside the lattice");
    }
    frags.push_back(Lattice::FragNumber(c.i, c.j));
  }
  std::sort(frags.begin(), frags.end());
  return frags;
}

PlanPicture LayerPicture(const SourceLayer& item, const std::vector<Cell>& cells, int frag) {
  constexpr int kMargin = 4;
  // cells must not be empty; MakeLevel throws on an empty layer before calling here. i1 and j1 end
  // one past the last cell, so the box covers whole cells.
  int i0 = cells.front().i, i1 = i0, j0 = cells.front().j, j1 = j0;
  for (const Cell& c : cells) {
    i0 = std::min(i0, c.i);
    i1 = std::max(i1, c.i + 1);
    j0 = std::min(j0, c.j);
    j1 = std::max(j1, c.j + 1);
  }
  // The top face sits one altitude step above the layer's own altitude, so altitude 0 raises it by
  // 25 pixels.
  const int raise = kAltitudeStep * (item.altitude + 1);
  PlanPicture pic;
  pic.part = item.part;
  pic.altitude = item.altitude;
  pic.rise = item.rise;
  pic.cells = cells;
  pic.frag = frag;
  pic.reference = Lattice::Reference(frag);
  const ScreenPoint corners[4] = {Lattice::Vertex(i0, j0), Lattice::Vertex(i1, j0),
                                  Lattice::Vertex(i1, j1), Lattice::Vertex(i0, j1)};
  for (int k = 0; k < 4; ++k) {
    pic.topFace[static_cast<size_t>(k)] = {corners[k].x, corners[k].y - raise};
  }
  const int left = pic.topFace[0].x - kMargin;
  const int right = pic.topFace[2].x + kMargin;
  // The picture leaves rise pixels above the top face for tall parts and kAltitudeStep pixels
  // below it for the slab's sides, plus a 4-pixel margin on each edge.
  const int top = pic.topFace[1].y - item.rise - kMargin;
  const int bottom = pic.topFace[3].y + kAltitudeStep + kMargin;
  pic.topLeft = {left, top};
  pic.width = right - left;
  pic.height = bottom - top;
  // dx and dy are chosen so that reference.x - dx gives left and reference.y - raise - dy gives
  // top. With reference (300, 200), raise 25 and top-left (250, 150), dx is 50 and dy is 25.
  pic.dx = pic.reference.x - left;
  pic.dy = pic.reference.y - raise - top;
  return pic;
}

PlanLevel MakeLevel(const SceneSource& scene, int number, const SourceLevel& item) {
  // Level numbers start at 0, so scene 2's first level is Scene2_Level0.xml and its pictures are
  // S2L0Map0.png and onward.
  const std::string prefix = "S" + std::to_string(scene.number) + "L" + std::to_string(number);
  PlanLevel level;
  level.file = "Scene" + std::to_string(scene.number) + "_Level" + std::to_string(number) + ".xml";
  level.theme = item.theme;
  level.backX = item.view;
  level.cat = {item.cat[0], item.cat[1]};
  level.newPiecePeriod = item.period;
  level.dropRegeneration = item.drop;
  level.weights = Weights(item.mix);
  level.colourWeights = item.colours;
  level.bonusWeights = item.bonuses;
  level.music = scene.music;
  level.sounds = item.ambience.empty() ? scene.ambience : item.ambience;
  level.effects = item.effects;
  for (const SourceLayer& source : item.layers) {
    const int index = static_cast<int>(level.layers.size());
    const std::vector<Cell> cells = LayerCells(source);
    if (cells.empty()) {
      throw std::runtime_error(level.file + ": layer " + std::to_string(index) + " has no cells");
    }
    PlanLayer layer;
    layer.altitude = source.altitude;
    layer.frags = CellFrags(cells);
    // Each layer appends exactly one picture at the same time, so layer k's picture index is k.
    // The picture hangs on the layer's smallest frag.
    layer.pictures.push_back(static_cast<int>(level.pictures.size()));
    PlanPicture pic = LayerPicture(source, cells, layer.frags.front());
    pic.name = prefix + "Map" + std::to_string(index) + ".png";
    pic.layer = index;
    level.pictures.push_back(std::move(pic));
    level.layers.push_back(std::move(layer));
  }
  return level;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

ScenePlan MakeScenePlan(const SceneSource& source) {
  ScenePlan scene;
  scene.scene = source.number;
  scene.theme = source.theme;
  scene.light = source.light;
  scene.backPicture = "Scene" + std::to_string(source.number) + "Back.jpg";
  scene.backWidth = source.panorama;
  scene.sceneFile = "Scene" + std::to_string(source.number) + ".xml";
  int number = 0;
  for (const SourceLevel& item : source.levels) {
    scene.levels.push_back(MakeLevel(source, number++, item));
  }
  return scene;
}

std::vector<ScenePlan> LoadScenePlans(const std::filesystem::path& sceneDir) {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(sceneDir)) {
    for (const auto& entry : std::filesystem::directory_iterator(sceneDir)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.starts_with("Scene") && name.ends_with(".txt")) {
        files.push_back(entry.path());
      }
    }
  }
  // Paths sort as text, so file names must sort in scene order; two-digit numbers, for example,
  // keep Scene10 after Scene09. Each scene's number must equal its 1-based position.
  std::sort(files.begin(), files.end());
  std::vector<ScenePlan> scenes;
  for (const auto& path : files) {
    scenes.push_back(MakeScenePlan(ParseSceneSource(ReadText(path), path.filename().string())));
    if (scenes.back().scene != static_cast<int>(scenes.size())) {
      throw std::runtime_error(path.filename().string() + ": expected scene number " +
                               std::to_string(scenes.size()));
    }
  }
  // A missing directory also ends up here, because it yields no files.
  if (scenes.empty()) {
    throw std::runtime_error("no scene files in " + sceneDir.string());
  }
  return scenes;
}

std::vector<PathPoint> MapPath(const std::vector<ScenePlan>& scenes) {
  // Two scenes to a row, the road winding up the map from the harbour at the bottom; each
  // scene's levels spread evenly over its half of the row, its last level a big point.
  constexpr int kLeft = 70;
  constexpr int kHalf = 330;
  constexpr int kWobble[4] = {0, -10, -3, 7};
  std::vector<PathPoint> points;
  for (size_t s = 0; s < scenes.size(); ++s) {
    const int row = static_cast<int>(s / 2);
    const bool leftward = row % 2 == 1;
    const int half = static_cast<int>(s % 2);
    const int n = static_cast<int>(scenes[s].levels.size());
    for (int k = 0; k < n; ++k) {
      // Levels spread over 290 of the half's 330 pixels, and the right half starts 20 pixels
      // further in. With five levels, k = 2 in the left half gives along = 145, which is x = 215
      // on an even row and 585 on an odd one. A single level divides by max(1, 0) = 1 and sits at
      // the start of its half.
      const int along = half * kHalf + (kHalf - 40) * k / std::max(1, n - 1) + 20 * half;
      const int x = leftward ? 800 - kLeft - along : kLeft + along;
      // Rows climb 84 pixels each, from y = 540 at row 0, nudged by the wobble.
      points.push_back({x, 540 - row * 84 + kWobble[k % 4], k == n - 1});
    }
  }
  return points;
}

}  // namespace gwdata
