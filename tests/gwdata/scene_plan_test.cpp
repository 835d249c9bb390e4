#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/gwdata/scene_plan.h"

namespace gwdata {
namespace {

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
  return c[0] * 100 / (c[0] + c[1] + c[2]);
}

TEST(ScenePlan, PicturesLandWhereTheGameDrawsThem) {
  for (const ScenePlan& scene : AllScenePlans()) {
    std::set<std::string> names;
    for (const PlanLevel& level : scene.levels) {
      for (size_t k = 0; k < level.pictures.size(); ++k) {
        const PlanPicture& pic = level.pictures[k];
        SCOPED_TRACE(pic.name);
        EXPECT_TRUE(names.insert(pic.name).second);
        EXPECT_LE(pic.name.size(), 31u) << "room for the installer's mask suffix";
        const PlanLayer& layer = level.layers.at(static_cast<size_t>(pic.layer));
        EXPECT_EQ(pic.altitude, layer.altitude);
        EXPECT_NE(std::find(layer.pictures.begin(), layer.pictures.end(), static_cast<int>(k)),
                  layer.pictures.end());
        EXPECT_NE(std::find(layer.frags.begin(), layer.frags.end(), pic.frag), layer.frags.end());
        const ScreenPoint ref = Lattice::Reference(pic.frag);
        EXPECT_EQ(pic.reference.x, ref.x);
        EXPECT_EQ(pic.reference.y, ref.y);
        // The game draws a picture-map entry one altitude step above its layer, less the anchor.
        EXPECT_EQ(pic.topLeft.x, ref.x - pic.dx);
        EXPECT_EQ(pic.topLeft.y, ref.y - kAltitudeStep * (pic.altitude + 1) - pic.dy);
        for (const ScreenPoint& p : pic.topFace) {
          EXPECT_GT(p.x, pic.topLeft.x);
          EXPECT_LT(p.x, pic.topLeft.x + pic.width);
          EXPECT_GE(p.y - pic.rise, pic.topLeft.y);
          EXPECT_LE(p.y + kAltitudeStep, pic.topLeft.y + pic.height);
        }
      }
    }
  }
}

TEST(ScenePlan, LevelsOfASceneBuildInDifferentPlaces) {
  // A finished picture map stays in the scene's panorama, so no later level may lay its
  // plates over an earlier one; the shared offset keeps them where they were built.
  for (const ScenePlan& scene : AllScenePlans()) {
    std::set<int> used;
    for (const PlanLevel& level : scene.levels) {
      EXPECT_EQ(level.backX, scene.levels.front().backX);
      for (int frag : level.layers.front().frags) {
        EXPECT_TRUE(used.insert(frag).second) << level.file << " reuses frag " << frag;
      }
      for (const PlanLayer& layer : level.layers) {
        EXPECT_TRUE(std::is_sorted(layer.frags.begin(), layer.frags.end()));
      }
    }
  }
}

TEST(ScenePlan, DifficultyRisesThroughTheScene) {
  for (const ScenePlan& scene : AllScenePlans()) {
    ASSERT_GE(scene.levels.size(), 5u);
    for (size_t k = 1; k < scene.levels.size(); ++k) {
      const PlanLevel& before = scene.levels[k - 1];
      const PlanLevel& now = scene.levels[k];
      SCOPED_TRACE(now.file);
      EXPECT_LT(now.newPiecePeriod, before.newPiecePeriod);
      EXPECT_LE(WeightOf(now, "0"), WeightOf(before, "0"));
      EXPECT_GE(WeightOf(now, "BlockRing"), WeightOf(before, "BlockRing"));
      EXPECT_LE(NormalShare(now), NormalShare(before)) << "more coloured pieces, more colour bonuses";
    }
  }
}

TEST(ScenePlan, TheMapHasAPointForEveryLevelOfTheGame) {
  const auto path = MapPath();
  ASSERT_EQ(path.size(), 60u);
  std::set<std::pair<int, int>> seen;
  for (size_t k = 0; k < path.size(); ++k) {
    EXPECT_TRUE(path[k].x >= 16 && path[k].x <= 784 && path[k].y >= 16 && path[k].y <= 584);
    EXPECT_TRUE(seen.insert({path[k].x, path[k].y}).second);
    EXPECT_EQ(path[k].big, k % 5 == 4);
  }
}

}  // namespace
}  // namespace gwdata
