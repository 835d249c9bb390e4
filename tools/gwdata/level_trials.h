#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/content_index.h"

namespace gwdata {

// Plays every level of the data folder with the game's own autoplay player, headless, on a
// fixed set of seeds, and tabulates how hard each level is. A level that the player cannot win
// on most seeds fails the trials.

// The figures of a level that do not need a game run.
struct TrialLevel {
  int scene = 0;
  int level = 0;
  std::string file;
  int cells = 0;
  int layers = 0;
  int period = 0;
};

// Every level of every scene ("Scene1.xml" ... "Scene12.xml") in playing order.
std::vector<TrialLevel> TrialLevels(const ContentIndex& content);

// What a game run reports at its end (the run stops at the frame the level is won).
struct RunOutcome {
  bool won = false;
  int score = 0;
  int frames = 0;
  int placed = 0;  // pieces the player put on the board
  int thrown = 0;  // pieces thrown onto the drop section
};
// Reads the run report: the level counts as won when the game has reached the level-complete
// or scene-finish state. Throws std::runtime_error for a report without "GameState".
RunOutcome ParseRunReport(const std::string& json);

// One level's result over all seeds.
struct TrialResult {
  TrialLevel level;
  int seeds = 0;
  int wins = 0;
  // One per won seed.
  std::vector<int> winFrames;
  std::vector<int> scores;
  std::vector<int> placed;
  std::vector<int> thrown;
};
bool PassesTrials(const TrialResult& result);  // won on more than half of the seeds

// The difficulty table, one line per level (Markdown).
std::string TrialTable(const std::vector<TrialResult>& results, double secondsPerFrame);

}  // namespace gwdata
