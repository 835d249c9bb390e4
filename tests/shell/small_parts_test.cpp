/*
 * Tests small shell parts one at a time, with no engine: FrameStats sampling and averaging,
 * FormatGeneral number text, CommandLine parsing and its errors, GamePaths folders and file
 * lookup, GameReport JSON, and the screenshot pixel conversion.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/command_line.h"
#include "shell/frame_stats.h"
#include "shell/game_paths.h"
#include "shell/game_report.h"
#include "shell/screenshot.h"

namespace gw {
namespace {

TEST(FrameStats, SamplesOnceASecondIntoARunningAverage) {
    FrameStats stats;
    // Each pair is the tick in ms at which Sample is called and the number of frames counted in
    // the second before it.
    const std::vector<std::pair<uint32_t, int>> seconds{{1001, 60}, {2002, 30}, {3003, 90}, {4004, 300}};
    for (int i = 0; i < 10; ++i) {
        stats.CountFrame();
    }
    EXPECT_FALSE(stats.Sample(1000));  // exactly 1000 ms is not yet a second
    EXPECT_EQ(stats.FrameCount, 10u);
    // The failed sample left the 10 frames in place, so the count is cleared by hand before the
    // loop.
    stats.FrameCount = 0;
    // Running mean over the samples: 60, (60+30)/2 = 45, (60+30+90)/3 = 60, and (60+30+90+44)/4 =
    // 224/4 = 56.
    const std::vector<double> averages{60, 45, 60, 56};  // 300 frames count as 300 & 255 = 44
    for (size_t i = 0; i < seconds.size(); ++i) {
        for (int f = 0; f < seconds[i].second; ++f) {
            stats.CountFrame();
        }
        // Each successful sample clears FrameCount and moves LastFpsTick to the sample's tick.
        ASSERT_TRUE(stats.Sample(seconds[i].first));
        EXPECT_DOUBLE_EQ(stats.FpsAverage, averages[i]) << i;
        EXPECT_EQ(stats.FrameCount, 0u);
        EXPECT_EQ(stats.LastFpsTick, seconds[i].first);
    }
    // Fps holds the last masked sample (44). FpsSeconds counts the four successful samples.
    // TotalFrames adds every counted frame, unmasked: 10 + 60 + 30 + 90 + 300 = 490.
    EXPECT_EQ(stats.Fps, 44);
    EXPECT_EQ(stats.FpsSeconds, 4);
    EXPECT_EQ(stats.TotalFrames, 490);
}

TEST(FormatGeneral, ThreeSignificantDigits) {
    // Three significant digits with trailing zeros dropped: 59.666 becomes 59.7, 99.96 rounds up
    // to 100, 1234 takes the E+3 form and 0.000001 the E-6 form.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},          {60, "60"},         {59.666, "59.7"}, {255, "255"},  {0.5, "0.5"},
        {99.96, "100"},    {1234, "1.23E+3"},  {-2.5, "-2.5"},   {12.0, "12"}, {0.000001, "1E-6"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatGeneral(value), text) << value;
    }
}

TEST(CommandLine, ParsesOptionsAndArguments) {
    // Options are accepted both as "--name value" and as "--name=value"; the bare word "3" goes to
    // arguments.
    const CommandLine line = CommandLine::Parse({"--headless", "--user", "/tmp/u", "--data=/d", "3", "--frames", "60",
                                                 "--seed", "42", "--time-scale", "2.5", "--screenshot", "s.png",
                                                 "--input", "in.txt", "--report=r.json"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.userDir, "/tmp/u");
    EXPECT_EQ(line.dataDir, "/d");
    EXPECT_EQ(line.arguments, std::vector<std::string>{"3"});
    EXPECT_EQ(line.frames, 60);
    EXPECT_EQ(line.seed, 42u);
    EXPECT_DOUBLE_EQ(line.timeScale, 2.5);
    EXPECT_EQ(line.screenshotFile, "s.png");
    EXPECT_EQ(line.inputFile, "in.txt");
    EXPECT_EQ(line.reportFile, "r.json");
    // frames stays unset unless the option is given.
    EXPECT_FALSE(CommandLine::Parse({}).frames.has_value());
}

TEST(CommandLine, RejectsBadWords) {
    // Each case must throw: a missing value, a word that is not a number, a negative count or
    // seed, a zero or NaN time scale, an unknown option, a folder option with no path, and
    // trailing text after a number in the = form.
    const std::vector<std::vector<std::string>> cases{
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--time-scale", "0"}, {"--time-scale", "nan"},
        {"--seed", "-3"}, {"--bogus"}, {"--user"}, {"--frames=5x"},
    };
    for (const auto& words : cases) {
        EXPECT_THROW(CommandLine::Parse(words), CommandLineError) << words[0];
    }
}

TEST(GamePaths, FoldersAndLookUp) {
    // An absolute first folder gets a gullwake/ subfolder. A null or relative one falls back to
    // the home folder's .local/share/gullwake/, and a trailing slash on home is not doubled.
    EXPECT_EQ(GamePaths::DefaultUserDir("/x/data", "/home/a"), "/x/data/gullwake/");
    EXPECT_EQ(GamePaths::DefaultUserDir(nullptr, "/home/a"), "/home/a/.local/share/gullwake/");
    EXPECT_EQ(GamePaths::DefaultUserDir("relative", "/home/a/"), "/home/a/.local/share/gullwake/");
    const auto root = std::filesystem::temp_directory_path() / "gw_paths_test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "user");
    std::ofstream(root / "data" / "a.txt") << "d";
    std::ofstream(root / "data" / "b.txt") << "d";
    std::ofstream(root / "user" / "b.txt") << "u";
    const GamePaths paths((root / "data").string(), (root / "user").string());
    // The user folder's copy wins over the data folder's. A file in neither folder still gives its
    // data-folder path.
    EXPECT_EQ(paths.FindProgramFile("a.txt"), (root / "data" / "a.txt").string());
    EXPECT_EQ(paths.FindProgramFile("b.txt"), (root / "user" / "b.txt").string());
    EXPECT_EQ(paths.FindProgramFile("c.txt"), (root / "data" / "c.txt").string());
    std::filesystem::remove_all(root);
}

TEST(GameReport, JsonWithEscapedNames) {
    GameReport report;
    report.GameState = 5;
    report.Windows = {"WTitle", "W\"odd\\\n\xE9"};
    report.MissingAssets = {"efGone.xml"};
    report.Frames = 60;
    // The largest 64-bit value, which the report writes as a quoted string.
    report.StateHash = 18446744073709551615u;
    report.EffectsStarted = 312;
    report.Language = "DEU";
    const std::string json = report.ToJson();
    // rfind at position 0 checks a prefix: the object opens with GameState, then Scene, which
    // keeps its default 0.
    EXPECT_EQ(json.rfind("{\n  \"GameState\": 5,\n  \"Scene\": 0,\n", 0), 0u) << json;
    EXPECT_EQ(json.substr(json.size() - 3), "\n}\n");
    for (const char* field : {"  \"Windows\": [\"WTitle\", \"W\\\"odd\\\\\\u000a\\u00e9\"],\n",
                              "  \"TopWindow\": \"\",\n", "  \"Frames\": 60,\n",
                              "  \"StateHash\": \"18446744073709551615\",\n",
                              "  \"EffectsStarted\": 312,\n", "  \"Language\": \"DEU\",\n", "  \"TutorialStep\": 0,\n", "  \"DemoPlaying\": false\n}", "  \"MissingAssets\": [\"efGone.xml\"]"}) {
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    }
    report.Player = "Ёж \"Q\"";
    // Valid UTF-8 in the player's name passes through as it is; only its quotes are escaped.
    EXPECT_NE(report.ToJson().find("\"Player\": \"Ёж \\\"Q\\\"\""), std::string::npos) << report.ToJson();
}

TEST(Screenshot, ConvertsBothPixelFormats) {
    platform::FrameImage frame;
    frame.width = 2;
    frame.height = 1;
    frame.format = platform::PixelFormat::RGB565;
    frame.pitch = 4;
    // Each RGB565 pixel is two little-endian bytes. 0xF800 is full red and 0x001F full blue, and
    // the result is RGBA with alpha 255.
    frame.bytes = {0x00, 0xF8, 0x1F, 0x00};  // pure red, pure blue
    EXPECT_EQ(ImageFromFrame(frame).pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    frame.format = platform::PixelFormat::XRGB8888;
    frame.pitch = 8;
    // XRGB8888 bytes are blue, green, red and an unused byte in memory order; the result reorders
    // them to red, green, blue, 255.
    frame.bytes = {0x30, 0x20, 0x10, 0x00, 0xFF, 0xFF, 0xFF, 0x00};
    EXPECT_EQ(ImageFromFrame(frame).pixels, (std::vector<uint8_t>{0x10, 0x20, 0x30, 255, 255, 255, 255, 255}));
    frame.bytes.resize(4);  // shorter than the image: nothing, not an overrun
    EXPECT_EQ(ImageFromFrame(frame).width, 0);
}

}  // namespace
}  // namespace gw
