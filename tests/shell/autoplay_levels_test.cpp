#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "assets/file_folder.h"
#include "core/log.h"
#include "game/level_loader.h"
#include "platform/platform_services.h"
#include "shell/game_runner.h"

namespace gw {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int SceneLevelCount(int scene) {
    FileFolder folder(std::string(GW_TEST_DATA_DIR) + "/game.zxc");
    GameSession s;
    LoadScene(s, folder, scene);
    return static_cast<int>(s.sceneLevels.size());
}

// Plays level `level` of the first scene with the autoplay player (with `keys`, through the
// keyboard alone) and returns the report.
std::string PlayLevel(int level, uint64_t seed, bool keys = false) {
    // Other builds may run this test at the same time: each process plays in its own folder.
    const auto root = std::filesystem::temp_directory_path() /
                      ("gw_autoplay_" + std::to_string(::getpid()) + "_level_" + std::to_string(level));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    CommandLine line;
    line.headless = true;
    line.dataDir = GW_TEST_DATA_DIR;
    line.userDir = root.string();
    line.frames = 4000;
    line.seed = seed;
    line.timeScale = 20;
    line.startLevel = StartLevelOption{1, level};
    line.autoplay = true;
    line.autoplayKeys = keys;
    line.untilWon = true;
    line.reportFile = (root / "report.json").string();
    auto platform = platform::CreateHeadlessPlatform();
    const int code = RunGullWake(line, *platform, GW_TEST_DATA_DIR);
    Log::Close();
    const std::string report = ReadAll(line.reportFile);
    std::filesystem::remove_all(root);
    return code == 0 ? report : "exit code " + std::to_string(code);
}

// Every level of the first scene is won by the autoplay player in Normal mode, through the
// same events a person makes, within a bounded number of frames; the run ends at the win.
void ExpectEveryLevelOfTheFirstSceneWon(bool keys) {
    const int levels = SceneLevelCount(1);
    ASSERT_GT(levels, 0);
    for (int level = 0; level < levels; ++level) {
        const std::string report = PlayLevel(level, 11, keys);
        // Won: the level-complete sequence runs, or after the scene's last level the finished
        // scene is shown; either way the level counter has moved past the level.
        const bool won = report.find("\"GameState\": 2,") != std::string::npos ||
                         (level == levels - 1 && report.find("\"GameState\": 13,") != std::string::npos);
        EXPECT_TRUE(won) << "level " << level << ": " << report;
        EXPECT_NE(report.find("\"Level\": " + std::to_string(level + 1) + ","), std::string::npos) << report;
        EXPECT_EQ(report.find("\"Score\": 0,"), std::string::npos) << report;
        EXPECT_EQ(report.find("\"PiecesPlaced\": 0,"), std::string::npos) << report;
        EXPECT_EQ(report.find("\"Frames\": 4000,"), std::string::npos) << "the run ends at the win: " << report;
    }
}

TEST(AutoplayLevels, EveryLevelOfTheFirstSceneIsWon) { ExpectEveryLevelOfTheFirstSceneWon(false); }

TEST(AutoplayLevels, EveryLevelOfTheFirstSceneIsWonWithTheKeysAlone) { ExpectEveryLevelOfTheFirstSceneWon(true); }

// The same seed plays the same game: same score, same frame of the win.
TEST(AutoplayLevels, SameSeedPlaysTheSameGame) {
    const std::string first = PlayLevel(2, 5);
    EXPECT_EQ(PlayLevel(2, 5), first);
}

}  // namespace
}  // namespace gw
