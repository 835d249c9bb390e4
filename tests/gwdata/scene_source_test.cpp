/*
 * Checks the scene text format: a sample scene is parsed by ParseSceneSource and turned into a
 * plan by MakeScenePlan, every kind of mistake must produce its exact message, and cells that fall
 * off the lattice must stop the plan. The sample sets every key once, so a key the reader drops
 * shows up as a wrong field in the plan.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/gwdata/scene_plan.h"
#include "tools/gwdata/scene_source.h"

namespace gwdata {
namespace {

// Lines starting with '#' are comments, sections nest as scene, level, layer, and pieces pairs a
// kind with a weight; both layers share the origin "at = 10 7".
const char* kScene = R"(# a comment
[scene]
number = 3
theme = Lighthouse cape
panorama = 2000
light = morning
music = harbour.mo3
ambience = AmbSurf.ogg 9000 0 0

[level]
theme = The keeper's cottage
view = 120
cat = 110 440
period = 8000
drop = 2500
pieces = zero 1 tee 2 four 3 bomb 1
colours = 4 2 2
bonuses = 1 2 3 4
effect = efGulls.xml 300 120

[layer]
altitude = 0
at = 10 7
part = the floor
row = ###
row = #.#

[layer]
altitude = 1
at = 10 7
part = a lookout with a flagpole
rise = 40
row = #
)";

TEST(SceneSource, ReadsEveryKeyIntoThePlan) {
  // The file name is used for messages; the expected output names come from the scene number 3 and
  // the level index 0.
  const ScenePlan plan = MakeScenePlan(ParseSceneSource(kScene, "Scene03.txt"));
  EXPECT_EQ(plan.scene, 3);
  EXPECT_EQ(plan.sceneFile, "Scene3.xml");
  EXPECT_EQ(plan.backPicture, "Scene3Back.jpg");
  EXPECT_EQ(plan.backWidth, 2000);
  EXPECT_EQ(plan.light, "morning");
  ASSERT_EQ(plan.levels.size(), 1u);
  const PlanLevel& level = plan.levels[0];
  EXPECT_EQ(level.file, "Scene3_Level0.xml");
  // The level's view key becomes its offset into the panorama.
  EXPECT_EQ(level.backX, 120);
  EXPECT_EQ(level.cat.x, 110);
  EXPECT_EQ(level.newPiecePeriod, 8000);
  EXPECT_EQ(level.dropRegeneration, 2500);
  EXPECT_EQ(level.music, "harbour.mo3");
  ASSERT_EQ(level.sounds.size(), 1u) << "a level without ambience takes the scene's";
  EXPECT_EQ(level.sounds[0].name, "AmbSurf.ogg");
  EXPECT_EQ(level.sounds[0].period, 9000);
  ASSERT_EQ(level.effects.size(), 1u);
  EXPECT_EQ(level.effects[0].file, "efGulls.xml");
  EXPECT_EQ((std::array<int, 4>{1, 2, 3, 4}), level.bonusWeights);
  EXPECT_EQ((std::array<int, 3>{4, 2, 2}), level.colourWeights);
  const auto weight = [&](const std::string& name) {
    for (const FishWeight& w : level.weights) {
      if (w.name == name) return w.weight;
    }
    return -1;
  };
  EXPECT_EQ(weight("0"), 1);
  EXPECT_EQ(weight("234"), 2) << "every three-border piece is a tee";
  // The kind "four" is read as the BlockRing type.
  EXPECT_EQ(weight("BlockRing"), 3);
  EXPECT_EQ(weight("Bomb"), 1);
  EXPECT_EQ(weight("1"), 0) << "kinds not named do not come";
  EXPECT_EQ(weight("1234"), 0);
  // Each [layer] section becomes one plan layer, in the order written.
  ASSERT_EQ(level.layers.size(), 2u);
  // Row 0 is lattice row j = 7, row 1 is j = 8; '.' leaves the cell out.
  EXPECT_EQ(level.layers[0].frags,
            (std::vector<int>{Lattice::FragNumber(10, 7), Lattice::FragNumber(11, 7), Lattice::FragNumber(12, 7),
                              Lattice::FragNumber(10, 8), Lattice::FragNumber(12, 8)}));
  EXPECT_EQ(level.layers[1].altitude, 1);
  // pictures[1] belongs to the second layer, and its name carries the scene, level and layer
  // numbers.
  EXPECT_EQ(level.pictures[1].rise, 40);
  EXPECT_EQ(level.pictures[1].name, "S3L0Map1.png");
}

// Messages give the file and the 1-based line; the last three cases are found only after the whole
// text is read, so they name the file alone.
TEST(SceneSource, MistakesNameTheFileAndTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"[scene]\nnumber = three\n", "S.txt line 2: \"three\" is not a whole number"},
      {"[scene]\nnumber = 1\ncolour = red\n", "S.txt line 3: unknown scene key \"colour\""},
      {"number = 1\n", "S.txt line 1: \"number\" comes before any section"},
      {"[scene]\n[layer]\n", "S.txt line 2: a [layer] needs a [level] before it"},
      {"[stage]\n", "S.txt line 1: unknown section [stage]"},
      {"[scene]\njust words\n", "S.txt line 2: expected \"key = value\""},
      {"[level]\ncat = 1\n", "S.txt line 2: expected 2 numbers, found \"1\""},
      {"[level]\npieces = zero 1 tee\n", "S.txt line 2: pieces are pairs of a kind and a weight"},
      {"[level]\npieces = joker 1\n", "S.txt line 2: unknown piece kind \"joker\""},
      {"[level]\nambience = AmbSurf.ogg 9000\n",
       "S.txt line 2: ambience is a sound name, its period, its working time and its pause"},
      {"[level]\n[layer]\nrow = #x#\n", "S.txt line 3: a row is made of '#' (a cell) and '.' (no cell)"},
      {"[level]\n[layer]\nat = 1 2 3\n", "S.txt line 3: expected 2 numbers, found \"1 2 3\""},
      {"[scene]\nnumber = 1\n", "S.txt: a scene needs a number, a panorama width and a level"},
      {"[scene]\nnumber = 1\npanorama = 1600\n[level]\n",
       "S.txt: level 0 has no layers"},
      {"[scene]\nnumber = 1\npanorama = 1600\n[level]\n[layer]\nat = 1 1\n",
       "S.txt: level 0 has a layer without rows"},
  };
  // ADD_FAILURE runs only when nothing was thrown, and EXPECT_STREQ compares the whole message,
  // not a part of it.
  for (const auto& c : cases) {
    try {
      ParseSceneSource(c.text, "S.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(SceneSource, CellsOffTheLatticeStopThePlan) {
  // "at = 24 0" with two cells puts them at columns 24 and 25 of row 0, which the test expects to
  // lie off the lattice; both calls sit inside the check, so either step may throw.
  const std::string text =
      "[scene]\nnumber = 1\npanorama = 1600\n[level]\n[layer]\nat = 24 0\nrow = ##\n";
  EXPECT_THROW(MakeScenePlan(ParseSceneSource(text, "S.txt")), std::runtime_error);
}

}  // namespace
}  // namespace gwdata
