#pragma once

#include <array>
#include <string>
#include <vector>

#include <filesystem>

#include "tools/gwdata/lattice.h"
#include "tools/gwdata/scene_source.h"

namespace gwdata {

// The plan of a scene: the levels the level generator writes and the pictures the art
// generator draws for them. Everything here is derived from the scene files in
// content/scenes, so the level files and the pictures always agree.

// A layer of altitude a is drawn this many pixels higher per step of altitude.
inline constexpr int kAltitudeStep = 25;

// A cell of the lattice.
struct Cell {
  int i = 0;
  int j = 0;
};

// One picture of a level's picture map. A completed layer shows it as a slab: its top face is
// the layer's cells raised to altitude + 1, its sides run kAltitudeStep pixels down to the
// layer's own altitude. The game draws it with its top-left at
// (reference.x - dx, reference.y - kAltitudeStep * (altitude + 1) - dy) = topLeft, in screen
// coordinates; the finished picture then stays at that place in the scene background.
struct PlanPicture {
  std::string name;  // archive file name, PNG with transparency
  std::string part;  // what it shows, for the artist
  int width = 0;
  int height = 0;
  int dx = 0;  // anchor offset written to the level file
  int dy = 0;
  int layer = 0;     // layer index in the level
  int altitude = 0;  // that layer's altitude
  int frag = 0;      // the frag it hangs on (the layer's first cell)
  ScreenPoint reference;  // that frag's reference point
  ScreenPoint topLeft;    // where the picture is drawn
  std::vector<Cell> cells;  // the layer's cells
  // Left, top, right, bottom corners of the top face of the layer's bounding block.
  std::array<ScreenPoint, 4> topFace;
  int rise = 0;  // free room above the top face for things that stick up (masts, roofs)
};

struct PlanLayer {
  int altitude = 0;
  std::vector<int> frags;     // ascending, so a four-cell piece finds its two first cells in order
  std::vector<int> pictures;  // indices into PlanLevel::pictures hung on this layer
};

// Weight of a piece type ("Star" and "Bomb" included) as written in the level file.
struct FishWeight {
  std::string name;
  int weight = 0;
};

struct PlanLevel {
  std::string file;   // archive file name of the level
  std::string theme;  // what the level builds, for the artist
  int backX = 0;      // background offset
  ScreenPoint cat;    // the cat's point (screen)
  int newPiecePeriod = 0;
  int dropRegeneration = 3000;
  std::vector<FishWeight> weights;
  std::array<int, 3> colourWeights{};  // Normal, Yellow, Green
  std::array<int, 4> bonusWeights{};   // Flake, Sun, Water, Boom
  std::vector<PlanLayer> layers;
  std::vector<PlanPicture> pictures;   // picture types 0, 1, 2 ... in this order
  std::string music;
  std::vector<TimedSound> sounds;
  std::vector<PlacedEffect> effects;
};

struct ScenePlan {
  int scene = 1;
  std::string theme;
  std::string light;        // the time of day of the panorama
  std::string backPicture;  // the panorama, stored as JPEG
  int backWidth = 0;
  int backHeight = 590;
  std::string sceneFile;    // "Scene" + number + ".xml"
  std::vector<PlanLevel> levels;
};

// One point of the level map's path, one per level of the game.
struct PathPoint {
  int x = 0;
  int y = 0;
  bool big = false;  // the last level of a scene
};

// The plan of one scene file.
ScenePlan MakeScenePlan(const SceneSource& source);
// Every scene file of `sceneDir` ("SceneNN.txt"), in scene order; the numbers must run 1, 2, ...
std::vector<ScenePlan> LoadScenePlans(const std::filesystem::path& sceneDir);
// The path of the level map (800 x 600), a point for every level of every scene.
std::vector<PathPoint> MapPath(const std::vector<ScenePlan>& scenes);

}  // namespace gwdata
