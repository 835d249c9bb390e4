/*
 * Checks the scene plans read from the shipped content against what the game draws and plays:
 * scene and level counts, where each level's pictures land on the lattice, panorama regions that
 * do not overlap, difficulty that rises level by level, the music and ambience names, and one map
 * point per level. Every test reads the same cached ShippedScenes list; the helpers turn a level's
 * piece and colour weights into numbers the tests can compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shipped_scenes.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {
namespace {

// A kind the level does not list counts as weight 0, so levels that drop a kind still compare.
int WeightOf(const PlanLevel& level, const std::string& name) {
  for (const FishWeight& w : level.weights) {
    if (w.name == name) {
      return w.weight;
    }
  }
  return 0;
}

// Percent of new pieces that come without a colour.
int NormalShare(const PlanLevel& level) {
  const auto& c = level.colourWeights;
  // Integer percent: colour weights {4, 2, 2} give 400 / 8 = 50.
  return c[0] * 100 / (c[0] + c[1] + c[2]);
}

// The point is inside when, for each edge from corner k to k + 1, the cross product is not
// negative, so the test relies on the corners' winding order; a point on an edge counts as inside.
bool InsideRhombus(const std::array<ScreenPoint, 4>& cell, double x, double y) {
  for (size_t k = 0; k < 4; ++k) {
    const ScreenPoint a = cell[k];
    const ScreenPoint b = cell[(k + 1) % 4];
    if ((y - a.y) * (b.x - a.x) - (x - a.x) * (b.y - a.y) < 0) {
      return false;
    }
  }
  return true;
}

TEST(ScenePlan, TwelveScenesOfAtLeastSixLevels) {
  ASSERT_EQ(ShippedScenes().size(), 12u);
  for (const ScenePlan& scene : ShippedScenes()) {
    EXPECT_GE(scene.levels.size(), 6u) << scene.sceneFile;
    EXPECT_GE(scene.backWidth, 1600);
    EXPECT_LE(scene.backWidth, 2400);
  }
}

TEST(ScenePlan, PicturesLandWhereTheGameDrawsThem) {
  for (const ScenePlan& scene : ShippedScenes()) {
    std::set<std::string> names;
    for (const PlanLevel& level : scene.levels) {
      for (size_t k = 0; k < level.pictures.size(); ++k) {
        const PlanPicture& pic = level.pictures[k];
        SCOPED_TRACE(pic.name);
        // Picture names must be unique across all levels of a scene, not just within a level.
        EXPECT_TRUE(names.insert(pic.name).second);
        EXPECT_LE(pic.name.size(), 31u) << "room for the installer's mask suffix";
        // at() throws if the picture names a layer the level does not have.
        const PlanLayer& layer = level.layers.at(static_cast<size_t>(pic.layer));
        EXPECT_EQ(pic.altitude, layer.altitude);
        // The layer must list this picture's index and the frag it is anchored on.
        EXPECT_NE(std::find(layer.pictures.begin(), layer.pictures.end(), static_cast<int>(k)),
                  layer.pictures.end());
        EXPECT_NE(std::find(layer.frags.begin(), layer.frags.end(), pic.frag), layer.frags.end());
        const ScreenPoint ref = Lattice::Reference(pic.frag);
        EXPECT_EQ(pic.reference.x, ref.x);
        EXPECT_EQ(pic.reference.y, ref.y);
        // The game draws a picture-map entry one altitude step above its layer, less the anchor.
        EXPECT_EQ(pic.topLeft.x, ref.x - pic.dx);
        EXPECT_EQ(pic.topLeft.y, ref.y - kAltitudeStep * (pic.altitude + 1) - pic.dy);
        // Every cell of the layer, its sides and what rises above it fit in the picture.
        EXPECT_EQ(pic.cells.size(), layer.frags.size());
        for (const Cell& cell : pic.cells) {
          for (const ScreenPoint& p : Lattice::FragCorners(Lattice::FragNumber(cell.i, cell.j))) {
            // The corner is raised by the same amount as the picture's top-left, so both sit in
            // the same drawing coordinates.
            const int y = p.y - kAltitudeStep * (pic.altitude + 1);
            EXPECT_GT(p.x, pic.topLeft.x);
            EXPECT_LT(p.x, pic.topLeft.x + pic.width);
            // The picture needs rise pixels above each cell's top and one altitude step below its
            // bottom for the cell's sides.
            EXPECT_GE(y - pic.rise, pic.topLeft.y);
            EXPECT_LE(y + kAltitudeStep, pic.topLeft.y + pic.height);
          }
        }
      }
    }
  }
}

TEST(ScenePlan, LevelsOfASceneBuildInDifferentPlacesOfThePanorama) {
  // A finished picture map stays in the panorama where it was built, so no later level may lay
  // its ground over an earlier one's; and no view may run past the panorama's right edge.
  for (const ScenePlan& scene : ShippedScenes()) {
    for (size_t a = 0; a < scene.levels.size(); ++a) {
      const PlanLevel& level = scene.levels[a];
      EXPECT_GE(level.backX, 0) << level.file;
      // backX plus 790 must not pass backWidth, so backX runs from 0 to backWidth - 790.
      EXPECT_LE(level.backX + 790, scene.backWidth) << level.file;
      for (size_t b = 0; b < a; ++b) {
        const PlanLevel& earlier = scene.levels[b];
        // Adding the difference of the two views' offsets moves a frag centre from this level's
        // view into the earlier level's view, where it can be compared with that level's cells.
        const int shift = level.backX - earlier.backX;
        // Only the first layer of each level, its ground, is compared.
        for (int frag : level.layers.front().frags) {
          const auto c = Lattice::FragCorners(frag);
          // The centre of a cell is the mean x of corners 0 and 2 and the mean y of corners 1 and
          // 3.
          const double x = (c[0].x + c[2].x) / 2.0 + shift;
          const double y = (c[1].y + c[3].y) / 2.0;
          for (int old : earlier.layers.front().frags) {
            EXPECT_FALSE(InsideRhombus(Lattice::FragCorners(old), x, y))
                << level.file << " builds over " << earlier.file << " at frag " << frag;
          }
        }
      }
    }
  }
}

TEST(ScenePlan, DifficultyRisesThroughEachSceneAndAcrossTheGame) {
  // Holds the first level of the previous scene, so each scene's opening level is compared with
  // the one before across scene boundaries.
  const PlanLevel* firstBefore = nullptr;
  for (const ScenePlan& scene : ShippedScenes()) {
    for (size_t k = 1; k < scene.levels.size(); ++k) {
      const PlanLevel& before = scene.levels[k - 1];
      const PlanLevel& now = scene.levels[k];
      SCOPED_TRACE(now.file);
      // The period must shrink strictly at every step, while the weights may stay equal.
      EXPECT_LT(now.newPiecePeriod, before.newPiecePeriod);
      EXPECT_LE(WeightOf(now, "0"), WeightOf(before, "0"));
      EXPECT_LE(WeightOf(now, "1234"), WeightOf(before, "1234"));
      EXPECT_GE(WeightOf(now, "BlockRing"), WeightOf(before, "BlockRing"));
      EXPECT_LE(NormalShare(now), NormalShare(before)) << "more coloured pieces, more colour bonuses";
    }
    const PlanLevel& first = scene.levels.front();
    if (firstBefore) {
      SCOPED_TRACE(first.file);
      EXPECT_LT(first.newPiecePeriod, firstBefore->newPiecePeriod);
      EXPECT_GE(WeightOf(first, "BlockRing"), WeightOf(*firstBefore, "BlockRing"));
      EXPECT_LE(NormalShare(first), NormalShare(*firstBefore));
    }
    firstBefore = &first;
  }
}

TEST(ScenePlan, EveryLevelDrawsBonusesAndNamesItsMusicAndAmbience) {
  const std::set<std::string> music = {"harbour.mo3", "market.mo3", "evening.mo3", "festival.mo3",
                                       "storm.mo3"};
  const std::set<std::string> ambience = {"AmbGulls.ogg", "AmbSurf.ogg", "AmbRigging.ogg",
                                          "AmbBell.ogg", "AmbHalyards.ogg", "AmbFestival.ogg",
                                          "AmbRain.ogg", "AmbThunder.ogg"};
  for (const ScenePlan& scene : ShippedScenes()) {
    for (const PlanLevel& level : scene.levels) {
      SCOPED_TRACE(level.file);
      // Every bonus kind must be able to come in every level.
      for (int w : level.bonusWeights) {
        EXPECT_GT(w, 0);
      }
      EXPECT_TRUE(music.contains(level.music)) << level.music;
      EXPECT_FALSE(level.sounds.empty());
      for (const TimedSound& s : level.sounds) {
        EXPECT_TRUE(ambience.contains(s.name)) << s.name;
        EXPECT_GT(s.period, 0);
      }
    }
  }
}

TEST(ScenePlan, TheMapHasAPointForEveryLevelOfTheGame) {
  // The path runs through the levels in scene order, and last is built in the same order so index
  // k matches on both.
  const auto path = MapPath(ShippedScenes());
  size_t levels = 0;
  std::vector<bool> last;
  for (const ScenePlan& scene : ShippedScenes()) {
    levels += scene.levels.size();
    for (size_t k = 0; k < scene.levels.size(); ++k) {
      last.push_back(k + 1 == scene.levels.size());
    }
  }
  ASSERT_EQ(path.size(), levels);
  std::set<std::pair<int, int>> seen;
  for (size_t k = 0; k < path.size(); ++k) {
    // Each point must lie between 16 and 784 across and 16 and 584 down, and no two points may
    // share a position.
    EXPECT_TRUE(path[k].x >= 16 && path[k].x <= 784 && path[k].y >= 16 && path[k].y <= 584);
    EXPECT_TRUE(seen.insert({path[k].x, path[k].y}).second);
    EXPECT_EQ(path[k].big, last[k]) << "the last level of each scene is a big point";
  }
}

}  // namespace
}  // namespace gwdata
