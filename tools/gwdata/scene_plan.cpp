#include "tools/gwdata/scene_plan.h"

#include <algorithm>

#include "tools/gwdata/piece_catalog.h"

namespace gwdata {
namespace {

// How often each kind of one-cell piece comes, by the number of borders it opens.
struct WeightMix {
  int zero = 0;      // "0"
  int end = 0;       // "1" .. "4"
  int straight = 0;  // "13", "24"
  int corner = 0;    // "12", "23", "34", "14"
  int tee = 0;       // three borders
  int cross = 0;     // "1234"
  int complex = 0;   // each four-cell type
  int star = 0;
  int bomb = 0;
};

struct LayerPlan {
  int altitude = 0;
  CellBlock block;
  const char* part = "";
  int rise = 0;
};

struct LevelPlan {
  const char* theme;
  ScreenPoint cat;
  int newPiecePeriod;
  WeightMix mix;
  std::array<int, 3> colours;
  std::array<int, 4> bonuses;
  std::vector<LayerPlan> layers;
};

// Scene 1, the harbour at dawn. Every level shares the background offset 0: a finished
// picture map is kept in the panorama at the board position where it was built, so levels of
// one scene build in different parts of the board and stay where the player saw them rise.
// Level 0 carries the tutorial: its first two pieces ("13" and "134") go to (382, 250) and
// (382, 295), the cells (13, 10) and (12, 11), and the bonus of its last step lies on the last
// cell of layer 2 near (409, 228). Levels 1 and 2 need layers 1 and 2 to activate in turn.
const std::vector<LevelPlan>& SceneOneLevels() {
  static const std::vector<LevelPlan> levels = {
      {"Crates on the quay, stacked for the morning boat",
       {150, 450}, 9000, {3, 3, 4, 3, 1, 1, 0, 0, 0}, {1, 0, 0}, {1, 1, 1, 1},
       {{0, {11, 10, 4, 2}, "bottom tier of wooden crates on the quay stones", 0},
        {1, {12, 10, 2, 2}, "second tier of crates", 0},
        {2, {12, 11, 2, 1}, "a coil of rope and a lantern on the top crates", 24}}},
      {"The net shed",
       {520, 280}, 8500, {2, 3, 4, 3, 1, 1, 0, 1, 1}, {8, 1, 1}, {1, 1, 1, 1},
       {{0, {5, 7, 4, 3}, "plank floor and low stone wall of the net shed", 0},
        {1, {6, 7, 2, 3}, "timber walls with a window and drying nets", 0},
        {2, {6, 8, 2, 1}, "the pitched shingle roof", 30}}},
      {"Harbour wall with stone steps down to the water",
       {150, 450}, 8000, {2, 3, 4, 3, 2, 1, 1, 1, 1}, {6, 2, 2}, {1, 1, 1, 1},
       {{0, {17, 10, 5, 2}, "the foot of the harbour wall in the water", 0},
        {1, {18, 10, 3, 2}, "the wall with its stone steps", 0},
        {2, {19, 11, 2, 1}, "the parapet with a bollard and a gull", 24}}},
      {"The boathouse with its slipway",
       {540, 260}, 7500, {1, 3, 4, 3, 2, 1, 2, 1, 1}, {6, 2, 2}, {2, 1, 1, 1},
       {{0, {5, 13, 5, 3}, "the slipway and the boathouse floor", 0},
        {1, {6, 13, 3, 3}, "boathouse walls and the wide door", 0},
        {2, {6, 14, 3, 1}, "the roof", 0},
        {3, {7, 14, 1, 1}, "a small cupola with a weather vane", 36}}},
      {"The harbour master's house",
       {540, 260}, 7000, {1, 3, 4, 3, 2, 1, 2, 1, 1}, {5, 3, 3}, {1, 1, 1, 2},
       {{0, {9, 3, 5, 3}, "the stone ground floor with the office door", 0},
        {1, {10, 3, 3, 3}, "the upper floor with shutters", 0},
        {2, {10, 4, 3, 1}, "the tiled roof", 0},
        {3, {11, 4, 1, 1}, "the lookout with a flagpole", 40}}},
  };
  return levels;
}

std::vector<FishWeight> Weights(const WeightMix& mix) {
  std::vector<FishWeight> weights;
  for (const OneCellType& type : SimpleTypes()) {
    const std::string& n = type.name;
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
    weights.push_back({type.name, mix.complex});
  }
  weights.push_back({"Star", mix.star});
  weights.push_back({"Bomb", mix.bomb});
  return weights;
}

std::vector<int> BlockFrags(const CellBlock& block) {
  std::vector<int> frags;
  for (int j = block.j; j < block.j + block.nj; ++j) {
    for (int i = block.i; i < block.i + block.ni; ++i) {
      frags.push_back(Lattice::FragNumber(i, j));
    }
  }
  std::sort(frags.begin(), frags.end());
  return frags;
}

PlanPicture BlockPicture(const LayerPlan& item, int layer, const std::string& name) {
  constexpr int kMargin = 4;
  const CellBlock& b = item.block;
  const int raise = kAltitudeStep * (item.altitude + 1);
  PlanPicture pic;
  pic.name = name;
  pic.part = item.part;
  pic.layer = layer;
  pic.altitude = item.altitude;
  pic.rise = item.rise;
  pic.frag = Lattice::FragNumber(b.i, b.j);
  pic.reference = Lattice::Reference(pic.frag);
  const ScreenPoint corners[4] = {Lattice::Vertex(b.i, b.j), Lattice::Vertex(b.i + b.ni, b.j),
                                  Lattice::Vertex(b.i + b.ni, b.j + b.nj),
                                  Lattice::Vertex(b.i, b.j + b.nj)};
  for (int k = 0; k < 4; ++k) {
    pic.topFace[static_cast<size_t>(k)] = {corners[k].x, corners[k].y - raise};
  }
  const int left = pic.topFace[0].x - kMargin;
  const int right = pic.topFace[2].x + kMargin;
  const int top = pic.topFace[1].y - item.rise - kMargin;
  const int bottom = pic.topFace[3].y + kAltitudeStep + kMargin;
  pic.topLeft = {left, top};
  pic.width = right - left;
  pic.height = bottom - top;
  pic.dx = pic.reference.x - left;
  pic.dy = pic.reference.y - raise - top;
  return pic;
}

PlanLevel MakeLevel(int scene, int number, const LevelPlan& item) {
  const std::string prefix = "S" + std::to_string(scene) + "L" + std::to_string(number);
  PlanLevel level;
  level.file = "Scene" + std::to_string(scene) + "_Level" + std::to_string(number) + ".xml";
  level.theme = item.theme;
  level.cat = item.cat;
  level.newPiecePeriod = item.newPiecePeriod;
  level.weights = Weights(item.mix);
  level.colourWeights = item.colours;
  level.bonusWeights = item.bonuses;
  for (const LayerPlan& layerSpec : item.layers) {
    const int index = static_cast<int>(level.layers.size());
    PlanLayer layer;
    layer.altitude = layerSpec.altitude;
    layer.frags = BlockFrags(layerSpec.block);
    layer.pictures.push_back(static_cast<int>(level.pictures.size()));
    level.pictures.push_back(
        BlockPicture(layerSpec, index, prefix + "Map" + std::to_string(index) + ".png"));
    level.layers.push_back(std::move(layer));
  }
  return level;
}

}  // namespace

std::vector<ScenePlan> AllScenePlans() {
  ScenePlan scene;
  scene.scene = 1;
  scene.theme = "Harbour at dawn";
  scene.backPicture = "Scene1Back.jpg";
  scene.backWidth = 1600;
  scene.sceneFile = "Scene1.xml";
  int number = 0;
  for (const LevelPlan& item : SceneOneLevels()) {
    scene.levels.push_back(MakeLevel(scene.scene, number++, item));
  }
  return {scene};
}

std::vector<PathPoint> MapPath() {
  // Twelve scenes of five levels, a path winding up the map in rows of ten.
  constexpr int kLevels = 60;
  constexpr int kWobble[4] = {0, -12, -4, 8};
  std::vector<PathPoint> points;
  for (int k = 0; k < kLevels; ++k) {
    const int row = k / 10;
    const int col = row % 2 == 0 ? k % 10 : 9 - k % 10;
    points.push_back({85 + col * 70, 545 - row * 88 + kWobble[k % 4], k % 5 == 4});
  }
  return points;
}

}  // namespace gwdata
