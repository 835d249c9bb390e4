// The real program quits in the middle of a level and a later run continues it from the title:
// the level comes back exactly as it was (the same state hash) and can be played on to a win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "core/log.h"
#include "platform/platform_services.h"
#include "shell/game_runner.h"

namespace gw {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a report field (numbers and quoted strings alike).
std::string Field(const std::string& report, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = report.find(key);
    if (at == std::string::npos) {
        return "(no " + name + ")";
    }
    const std::size_t from = at + key.size();
    return report.substr(from, report.find_first_of(",\n", from) - from);
}

class LevelResume : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("gw_resume_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "user");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    struct Run {
        std::string script;
        std::optional<int> frames;
        uint64_t seed = 1;
        bool startLevel = false;
        bool autoplay = false;
        bool untilWon = false;
    };
    // Runs the game headless in the test's user folder and returns its report.
    std::string Play(const Run& run) {
        std::ofstream(root_ / "input.txt") << run.script;
        CommandLine line;
        line.headless = true;
        line.dataDir = GW_TEST_DATA_DIR;
        line.userDir = (root_ / "user").string();
        line.inputFile = (root_ / "input.txt").string();
        line.reportFile = (root_ / "report.json").string();
        line.seed = run.seed;
        line.frames = run.frames.value_or(4000);
        line.timeScale = run.autoplay ? 20 : 1;
        if (run.startLevel) {
            line.startLevel = StartLevelOption{1, 1};
        }
        line.autoplay = run.autoplay;
        line.untilWon = run.untilWon;
        auto platform = platform::CreateHeadlessPlatform();
        const int code = RunGullWake(line, *platform, GW_TEST_DATA_DIR);
        Log::Close();
        return code == 0 ? ReadAll(line.reportFile) : "exit code " + std::to_string(code);
    }
    std::filesystem::path Saved() const { return root_ / "user" / "Anna.level"; }

    std::filesystem::path root_;
};

TEST_F(LevelResume, AQuitLevelContinuesExactlyAndPlaysOnToAWin) {
    Play({"200 text Anna\n300 key Enter\n600 quit\n"});
    // The autoplay player places pieces for a while, then the window is closed.
    const std::string quit = Play({"24000 quit\n", std::nullopt, 3, true, true});
    ASSERT_EQ(Field(quit, "GameState"), "1") << quit;
    ASSERT_NE(Field(quit, "PiecesPlaced"), "0") << quit;
    ASSERT_TRUE(std::filesystem::exists(Saved()));
    const std::string save = ReadAll(Saved());

    // The title offers the level; continuing shows it as it was, on another seed and clock.
    const std::string continued = Play({"320 click-control WResumeLevel_BContinue\n", 21, 99});
    EXPECT_EQ(Field(continued, "StateHash"), Field(quit, "StateHash")) << continued;
    EXPECT_EQ(Field(continued, "TopWindow"), "\"WGame\"") << continued;
    EXPECT_EQ(Field(continued, "PiecesPlaced"), Field(quit, "PiecesPlaced"));
    EXPECT_FALSE(std::filesystem::exists(Saved())) << "a continued level is not offered again";

    std::ofstream(Saved(), std::ios::binary) << save;
    const std::string won = Play({"320 click-control WResumeLevel_BContinue\n", std::nullopt, 5, false, true, true});
    EXPECT_EQ(Field(won, "GameState"), "2") << won;
    EXPECT_EQ(Field(won, "Level"), "2") << won;
    EXPECT_EQ(Field(won, "MissingAssets"), "[]") << won;
}

TEST_F(LevelResume, ADamagedSaveIsKeptAsideAndTheTitleStaysAsItWas) {
    Play({"200 text Anna\n300 key Enter\n600 quit\n"});
    std::ofstream(Saved()) << "GullWakeLevel 1\nwhere 1 1 2 0\n";
    const std::string report = Play({"", 30});
    EXPECT_EQ(Field(report, "TopWindow"), "\"WTitle\"") << report;
    EXPECT_FALSE(std::filesystem::exists(Saved()));
    EXPECT_TRUE(std::filesystem::exists(root_ / "user" / "Anna.level.bad"));
    EXPECT_NE(ReadAll(root_ / "user" / "GullWake.log").find("Anna.level cannot be used"), std::string::npos);
}

}  // namespace
}  // namespace gw
