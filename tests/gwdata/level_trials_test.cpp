/*
 * Tests the level-trial helpers. ParseRunReport reads one run's JSON report into a RunOutcome.
 * PassesTrials decides whether enough of a level's runs were won. TrialTable renders one table row
 * per level. TrialLevels lists the levels named by the scene files in a ContentIndex.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/gwdata/level_trials.h"

namespace gwdata {
namespace {

TEST(LevelTrials, AReportCountsAsWonAtLevelCompleteAndSceneFinish) {
  const struct {
    int state;
    bool won;
  } cases[] = {{1, false}, {2, true}, {4, false}, {12, false}, {13, true}};
  for (const auto& c : cases) {
    const std::string json = "{\n  \"GameState\": " + std::to_string(c.state) +
                             ",\n  \"Scene\": 3,\n  \"Level\": 1,\n  \"Score\": 41,\n  \"Windows\": [],\n"
                             "  \"Frames\": 812,\n  \"PiecesPlaced\": 37,\n  \"PiecesThrown\": 4\n}\n";
    const RunOutcome outcome = ParseRunReport(json);
    EXPECT_EQ(outcome.won, c.won) << c.state;
    EXPECT_EQ(outcome.score, 41);
    EXPECT_EQ(outcome.frames, 812);
    EXPECT_EQ(outcome.placed, 37);
    EXPECT_EQ(outcome.thrown, 4);
  }
  // Empty text throws, and so does a report that lacks most of its fields.
  EXPECT_THROW(ParseRunReport(""), std::runtime_error);
  EXPECT_THROW(ParseRunReport("{\"Score\": 3}"), std::runtime_error);
}

TEST(LevelTrials, MostSeedsMustBeWonAndTheTableSaysWhichLevelFails) {
  // Runs 4 with 3 won passes, and 2 of 4 fails. In the table the frames show as median, minimum
  // and maximum scaled by 0.32: 500, 400 and 700 become 160, 128 and 224. The next three columns
  // are the medians 30, 22 and 1. A failing level's row stops after its count.
  TrialResult easy{{2, 0, "Scene2_Level0.xml", 20, 4, 8000}, 4, 3, {500, 400, 700}, {30, 31, 29}, {21, 24, 22},
                   {0, 3, 1}};
  TrialResult hard{{2, 1, "Scene2_Level1.xml", 30, 5, 7800}, 4, 2, {900, 1000}, {40, 41}, {31, 33}, {5, 6}};
  EXPECT_TRUE(PassesTrials(easy));
  EXPECT_FALSE(PassesTrials(hard));
  const std::string table = TrialTable({easy, hard}, 0.32);
  EXPECT_NE(table.find("| 2:0 | 20 | 4 | 8000 | 3/4 | 160 | 128 | 224 | 30 | 22 | 1 |"), std::string::npos) << table;
  EXPECT_NE(table.find("| 2:1 | 30 | 5 | 7800 | 2/4 FAILS |"), std::string::npos) << table;
}

TEST(LevelTrials, LevelsAreReadFromTheScenesInPlayingOrder) {
  ContentIndex content;
  const auto add = [&](const std::string& name, const std::string& text) {
    content.Add(name, std::vector<uint8_t>(text.begin(), text.end()));
  };
  add("Scene1.xml", "<Tidecraft_Scene><Levels><Level Name=\"A.xml\"/><Level Name=\"B.xml\"/></Levels></Tidecraft_Scene>");
  add("Scene2.xml", "<Tidecraft_Scene><Levels><Level Name=\"C.xml\"/></Levels></Tidecraft_Scene>");
  // Frags are whitespace-separated numbers, tabs included, and repeats count. So 1 2 3 plus 2
  // gives 4 cells across 2 layers.
  add("A.xml", "<Tidecraft_Level NewFishkaPeriod=\"9000\"><Layers><Layer><Frags>1 2\t3</Frags></Layer>"
               "<Layer><Frags> 2 </Frags></Layer></Layers></Tidecraft_Level>");
  add("B.xml", "<Tidecraft_Level NewFishkaPeriod=\"8000\"><Layers/></Tidecraft_Level>");
  add("C.xml", "<Tidecraft_Level/>");
  // Levels come scene by scene in the order of their Level tags. C.xml, which has no attributes,
  // still appears as level 0 of scene 2.
  const std::vector<TrialLevel> levels = TrialLevels(content);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].file, "A.xml");
  EXPECT_EQ(levels[0].cells, 4);
  EXPECT_EQ(levels[0].layers, 2);
  EXPECT_EQ(levels[0].period, 9000);
  EXPECT_EQ(levels[1].level, 1);
  EXPECT_EQ(levels[2].scene, 2);
  EXPECT_EQ(levels[2].level, 0);
}

}  // namespace
}  // namespace gwdata
