#pragma once

#include <filesystem>
#include <vector>

#include "tools/gwdata/level_trials.h"

namespace gwdata {

// How the game is run for the trials.
struct TrialSetup {
  std::filesystem::path game;     // the gullwake binary
  std::filesystem::path data;     // the data folder
  std::filesystem::path scratch;  // user folders and reports of the runs
  std::vector<int> seeds;
  int jobs = 2;  // games running at once
};

// Game time per headless frame: 16 ms at a time scale of 20.
inline constexpr double kTrialSecondsPerFrame = 0.016 * 20;

// Plays every level on every seed (headless, autoplay, time scale 20) and returns the results
// in level order.
std::vector<TrialResult> RunTrials(const TrialSetup& setup, const std::vector<TrialLevel>& levels);

}  // namespace gwdata
