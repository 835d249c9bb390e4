/*
 * Plays the game headless once for each level and seed on a pool of worker threads and gathers the
 * outcomes into one TrialResult per level. RunTrials hands out task numbers from an atomic
 * counter. Each worker owns a GameRunner with its own user folder and report file, so games
 * running at once do not share files. PlaySeed merges each outcome under one shared mutex.
 */
#include "tools/gwdata/trial_runs.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace gwdata {
namespace {

// The most a level may take: 16 minutes of game time.
constexpr int kFrameLimit = 3000;

// Single quotes keep spaces in paths from splitting the shell command.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class GameRunner {
public:
  GameRunner(const TrialSetup& setup, int worker)
      : setup_(setup),
        user_(setup.scratch / ("user" + std::to_string(worker))),
        report_(setup.scratch / ("report" + std::to_string(worker) + ".json")) {
    std::filesystem::create_directories(user_);
  }

  // Plays the level until it is won or the frame limit is reached.
  RunOutcome Run(const TrialLevel& level, int seed) const {
    // Clears the previous seed's report so it cannot be parsed as this run's outcome.
    std::filesystem::remove(report_);
    const std::string command =
        Quoted(setup_.game) + " --headless --data " + Quoted(setup_.data) + " --user " + Quoted(user_) +
        " --start-level " + std::to_string(level.scene) + ":" + std::to_string(level.level) +
        " --autoplay --time-scale 20 --seed " + std::to_string(seed) + " --until-won --frames " + std::to_string(kFrameLimit) +
        " --report " + Quoted(report_) + " >/dev/null 2>&1";
    // A non-zero exit still counts the seed in PlaySeed, but with the default outcome.
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "gwdata trials: %s seed %d: the game reported an error\n", level.file.c_str(), seed);
      return {};
    }
    std::ifstream file(report_, std::ios::binary);
    return ParseRunReport({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
  }

private:
  const TrialSetup& setup_;
  std::filesystem::path user_;
  std::filesystem::path report_;
};

void PlaySeed(const GameRunner& runner, const TrialLevel& level, int seed, size_t seeds, TrialResult& result,
              std::mutex& lock) {
  const RunOutcome outcome = runner.Run(level, seed);
  const std::lock_guard<std::mutex> guard(lock);
  ++result.seeds;
  if (outcome.won) {
    ++result.wins;
    result.winFrames.push_back(outcome.frames);
    result.scores.push_back(outcome.score);
    result.placed.push_back(outcome.placed);
    result.thrown.push_back(outcome.thrown);
  }
  // Only the worker that finishes a level's last seed prints it, once per level; with several
  // workers the lines can come out of level order.
  if (static_cast<size_t>(result.seeds) == seeds) {  // a long run shows how far it has come
    std::printf("%d:%d won on %d of %d seeds\n", level.scene, level.level, result.wins, result.seeds);
    std::fflush(stdout);
  }
}

}  // namespace

std::vector<TrialResult> RunTrials(const TrialSetup& setup, const std::vector<TrialLevel>& levels) {
  std::vector<TrialResult> results;
  for (const TrialLevel& level : levels) {
    results.push_back({level, 0, 0, {}, {}, {}, {}});
  }
  const size_t seeds = setup.seeds.size();
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::vector<std::thread> workers;
  // A jobs value of 0 or less still starts one worker.
  for (int w = 0; w < std::max(1, setup.jobs); ++w) {
    workers.emplace_back([&, w] {
      const GameRunner runner(setup, w);
      // Tasks are numbered level-major: with 3 seeds, task 7 is level 2 with seed index 1. next++
      // both claims and advances, so each task runs exactly once.
      for (size_t task = next++; task < levels.size() * seeds; task = next++) {
        PlaySeed(runner, levels[task / seeds], setup.seeds[task % seeds], seeds, results[task / seeds], lock);
      }
    });
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  return results;
}

}  // namespace gwdata
