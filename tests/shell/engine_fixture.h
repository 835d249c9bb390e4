#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/file_folder.h"
#include "core/log.h"
#include "platform/headless_display.h"
#include "platform/headless_window.h"
#include "platform/platform_services.h"
#include "shell/game_runner.h"
#include "shell/game_window.h"
#include "shell/settings_file.h"

namespace gw {

// The generated game data and a fresh user folder per test. The start-up loads the board and
// the pictures from the archive, so a whole start needs the real data.
class TempFolders {
public:
    TempFolders() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("gw_shell_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "user");
        std::filesystem::create_directories(root_ / "nodata");
        // A private copy, so that a test may change the data without touching the build's.
        std::filesystem::create_directories(root_ / "data");
        std::error_code ec;
        std::filesystem::copy(GW_TEST_DATA_DIR, root_ / "data", std::filesystem::copy_options::recursive, ec);
    }
    ~TempFolders() {
        Log::Close();
        std::filesystem::remove_all(root_);
    }
    static bool HasData() { return std::filesystem::exists(std::filesystem::path(GW_TEST_DATA_DIR) / "game.zxc"); }
    std::string Data() const { return (root_ / "data").string(); }
    // A data folder without any game data.
    std::string NoData() const { return (root_ / "nodata").string(); }
    std::string User() const { return (root_ / "user").string(); }
    std::string UserFile(const std::string& name) const { return (root_ / "user" / name).string(); }
    std::filesystem::path Root() const { return root_; }

private:
    std::filesystem::path root_;
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> ReadLines(const std::string& path) {
    std::istringstream in(ReadText(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A whole headless run of the program over `folders`, as the command line would start it.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TempFolders::HasData()) {
            GTEST_SKIP() << "needs the generated game data in " << GW_TEST_DATA_DIR;
        }
    }
    CommandLine Line(int64_t frames, uint64_t seed = 7) const {
        CommandLine line;
        line.headless = true;
        line.dataDir = folders_.Data();
        line.userDir = folders_.User();
        line.frames = frames;
        line.seed = seed;
        line.reportFile = (folders_.Root() / "report.json").string();
        return line;
    }
    int Run(const CommandLine& line) {
        auto platform = platform::CreateHeadlessPlatform();
        return RunGullWake(line, *platform, folders_.Data());
    }

    TempFolders folders_;
};

#define GW_REQUIRE_GAME_DATA()                                                          \
    if (!TempFolders::HasData()) {                                                      \
        GTEST_SKIP() << "needs the generated game data in " << GW_TEST_DATA_DIR;         \
    }

// The game window on headless back ends with a clock the test moves.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : settings_(folders_.UserFile("settings.ini")), engine_(Services(folders_.Data())) {}

    void SetUp() override { GW_REQUIRE_GAME_DATA(); }
    EngineServices Services(const std::string& dataDir) {
        return EngineServices{window_, display_, clock_, info_, clipboard_, opener_, settings_, random_,
                              GamePaths(dataDir, folders_.User()), {}};
    }
    void Start() {
        engine_.FormCreate();
        engine_.FormActivate();
    }
    // Level 4 of the first scene in play, with its first pieces in the queue.
    const Game& StartLevelInPlay() {
        Start();
        EXPECT_TRUE(engine_.StartLevelDirect(1, 3, false));
        const Game& game = *engine_.TheGame();
        for (int i = 0; i < 1000 && game.State() != GameState::Playing; ++i) {
            Pass();
        }
        EXPECT_EQ(game.State(), GameState::Playing);
        for (int i = 0; i < 60; ++i) {
            Pass();  // the first pieces land in the queue
        }
        return game;
    }
    // One pass of the main loop `ms` after the previous one.
    void Pass(uint32_t ms = 16) {
        clock_.Advance(ms);
        engine_.AppIdle(clock_.Now());
    }
    // Replaces the game data by an archive holding only the interface file `interfaceText`.
    void WriteInterfaceOnlyArchive(const std::string& interfaceText) {
        auto archive = FileFolder::CreateEmpty(folders_.Data() + "/game.zxc");
        archive->AddFile("GullWake.li", 0, std::vector<uint8_t>(interfaceText.begin(), interfaceText.end()));
        archive->Save();
    }
    void WriteOptions(const std::string& text) { std::ofstream(folders_.UserFile("options.cfg")) << text; }
    std::vector<std::string> LogLines() const { return ReadLines(folders_.UserFile("GullWake.log")); }

    TempFolders folders_;
    platform::HeadlessWindow window_;
    platform::HeadlessDisplay display_;
    platform::ManualClock clock_{5000};
    platform::FixedSystemInfo info_;
    platform::MemoryClipboard clipboard_;
    platform::RecordingOpenExternal opener_;
    SettingsFile settings_;
    RandomSource random_{1};
    GameWindow engine_;
};

}  // namespace gw
