/*
 * Runs the whole game headless in-process through RunGullWake with the fixture's command line,
 * often steered by a timed input script, and then checks the exit code and what the run leaves
 * behind: the log, options.cfg, report.json and a screenshot. The flow test reruns one script from
 * a fresh user folder for each cut-off frame count and reads the report at each stop. When
 * GW_GULLWAKE_BIN is defined, the built program is also started as a child process to check its
 * exit codes and stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "engine_fixture.h"
#include "platform/platform_services.h"
#include "shell/game_runner.h"

namespace gw {
namespace {

using EndToEnd = HeadlessRunTest;

TEST_F(EndToEnd, SixtyHeadlessFramesLeaveTheLogOptionsAndReport) {
    ASSERT_EQ(Run(Line(60)), 0);

    const std::vector<std::string> log = ReadLines(folders_.UserFile("GullWake.log"));
    // Every entry starts with its stamp; a text of several lines (the interface's version
    // report) goes on in indented lines.
    const std::regex stamped(R"(^(\{\d+:\d{1,2}:\d{1,3}\} |\s).*)");
    ASSERT_FALSE(log.empty());
    // rfind with position 0 only tests whether the line starts with the stamp, so the first entry
    // must carry the zero stamp.
    EXPECT_EQ(log[0].rfind("{0:0:0} ", 0), 0u);
    for (const std::string& line : log) {
        EXPECT_TRUE(std::regex_match(line, stamped)) << line;
    }
    const std::vector<std::string> expected{
        "GullWake Pub. Version: 1.02", "System Information", "   OS Version: ", "   Processor: ",
        "   Total Memory: ", "Form Create Method runed.", "File Folders morfed Ok...", "Prepare for Game run...",
        "Init Direct Draw Ok...", "Surface mode: ", "Game Started...", "Free Space on drive ", "Average FPS: "};
    // The search resumes at the line where the previous text matched, so the texts must appear in
    // this order, with any other lines between them. Because a match does not advance the index,
    // two texts may also match the same line.
    size_t at = 0;
    for (const std::string& text : expected) {
        while (at < log.size() && log[at].find("} " + text) == std::string::npos) {
            ++at;
        }
        ASSERT_LT(at, log.size()) << "missing or out of order: " << text;
    }
    EXPECT_NE(log.back().find("} Average FPS: "), std::string::npos);

    // A fresh user folder gets the options file written out with every default, so the exact text,
    // including section and key order, is compared.
    EXPECT_EQ(ReadText(folders_.UserFile("options.cfg")),
              "[Version]\nBuild=102\n\n[Options]\nPlayerName=Player\nSoundVolume=100\nMusicVolume=100\n"
              "FullScreenMode=0\nTurnOffHint=0\nBitsPerPixel=32\nAnimationImages=0\n");

    const std::string report = ReadText((folders_.Root() / "report.json").string());
    // State 5 is the value the flow steps below pair with the name and title windows; 60 frames
    // never leave them.
    EXPECT_NE(report.find("\"GameState\": 5"), std::string::npos) << report;
    EXPECT_NE(report.find("\"Frames\": 60"), std::string::npos) << report;
    for (const char* key : {"\"Scene\": ", "\"Level\": ", "\"Score\": ", "\"Windows\": ["}) {
        EXPECT_NE(report.find(key), std::string::npos) << key;
    }
}

TEST_F(EndToEnd, ScriptedQuitEndsTheRunAndTheScreenshotIsAPng) {
    const std::string script = (folders_.Root() / "input.txt").string();
    // Each script line is a time in milliseconds followed by a command, and lines starting with #
    // are skipped.
    std::ofstream(script) << "# quit after half a second of game time\n500 quit\n";
    // The frame limit is far out of reach, so only the scripted quit can end the run at the
    // roughly 16 frames checked below.
    CommandLine line = Line(100000);
    line.inputFile = script;
    line.timeScale = 2.0;
    line.screenshotFile = (folders_.Root() / "shot.png").string();
    ASSERT_EQ(Run(line), 0);
    const std::string report = ReadText(line.reportFile);
    std::smatch frames;
    ASSERT_TRUE(std::regex_search(report, frames, std::regex(R"("Frames": (\d+))")));
    // 500 ms of game time at twice the speed of 16 ms frames: about 16 frames.
    EXPECT_NEAR(std::stoi(frames[1]), 16, 2);
    // These are the eight bytes that start every PNG file.
    EXPECT_EQ(ReadText(line.screenshotFile).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(EndToEnd, FocusLostAndRegainedDuringPlayEndsWithTheGamePlayable) {
    const std::string script = (folders_.Root() / "input.txt").string();
    // Back from the background the game menu waits; Escape resumes.
    std::ofstream(script) << "4000 focus-lost\n9000 focus-gained\n9500 key Escape\n";
    CommandLine line = Line(600);
    line.inputFile = script;
    line.startLevel = StartLevelOption{1, 3};
    ASSERT_EQ(Run(line), 0);
    const std::string report = ReadText(line.reportFile);
    // State 1 is the value the flow steps pair with WGame. The trailing comma keeps a longer
    // number such as 10 from matching.
    EXPECT_NE(report.find("\"GameState\": 1,"), std::string::npos) << report;
}

// One cut-off point of the scripted run and what report.json must hold there.
struct FlowStep {
    int64_t frames;  // the run is cut here (16 ms a frame, none drawn in the background)
    int gameState;
    std::string topWindow;
    int level;
};

// A first name -> title -> new game -> Normal -> play -> menu and back with Escape -> focus lost, regained and
// resumed from the menu -> the level won with the developer key -> its window confirmed -> the
// level map with the next level.
TEST_F(EndToEnd, ScriptedGameGoesFromTheTitleThroughALevelToTheMap) {
    const std::string script = (folders_.Root() / "input.txt").string();
    std::ofstream(script) << "100 text Anna\n"
                             "200 key Enter\n"
                             "500 click-control WTitle_BStartGame\n"
                             "1500 click-control WGameMode_BNormal\n"
                             "2500 click-control WBetweenLevel_BPlayGame\n"
                             "9000 key Escape\n"
                             "10000 key Escape\n"
                             "11000 focus-lost\n"
                             "12000 focus-gained\n"
                             "13000 click-control WGameMenu_BResume\n"
                             "14000 key Ctrl+F1\n"
                             "16000 click-control WLevelComplete_BOk\n";
    // Steps are checked against script times at 16 ms a frame. For example, 5 frames is 80 ms,
    // before the 100 ms name text, so WYourName is on top. 20 frames is 320 ms, after the 200 ms
    // Enter but before the 500 ms click, so the title is shown. 600 frames is 9600 ms, just after
    // the 9000 ms Escape, so the menu is open.
    const std::vector<FlowStep> steps{
        {5, 5, "WYourName", 0},      {20, 5, "WTitle", 0},         {100, 3, "WBetweenLevel", 0}, {450, 1, "WGame", 0},
        {600, 4, "WGameMenu", 0},    {660, 1, "WGame", 0},         {720, 4, "WGameMenu", 0},
        {800, 1, "WGame", 0},        {900, 2, "WLevelComplete", 1}, {1050, 3, "WBetweenLevel", 1},
    };
    for (const FlowStep& step : steps) {
        // Every step is a separate run from an emptied user folder, so neither the name nor the
        // options of an earlier run carry over. DebugMode=970 is the same value the engine tests
        // use for debug mode.
        std::filesystem::remove_all(folders_.User());
        std::filesystem::create_directories(folders_.User());
        std::ofstream(folders_.UserFile("options.cfg")) << "[Options]\nDebugMode=970\n";
        CommandLine line = Line(step.frames);
        line.inputFile = script;
        ASSERT_EQ(Run(line), 0) << step.frames;
        const std::string report = ReadText(line.reportFile);
        // At 20 frames or fewer the Enter at 200 ms has at most just been handled. Only the later
        // steps look for the typed name.
        if (step.frames > 20) {
            EXPECT_NE(report.find("\"Player\": \"Anna\""), std::string::npos) << report;
        }
        EXPECT_NE(report.find("\"GameState\": " + std::to_string(step.gameState) + ","), std::string::npos)
            << step.frames << ": " << report;
        EXPECT_NE(report.find("\"TopWindow\": \"" + step.topWindow + "\""), std::string::npos) << report;
        EXPECT_NE(report.find("\"Level\": " + std::to_string(step.level) + ","), std::string::npos) << report;
    }
}

// A click on a control that is not on screen fails the run with exit code 2 instead of being
// ignored.
TEST_F(EndToEnd, ClickOnAControlThatIsNotShownFailsTheRun) {
    const std::string script = (folders_.Root() / "input.txt").string();
    std::ofstream(script) << "100 click-control WGameMenu_BResume\n";
    CommandLine line = Line(100);
    line.inputFile = script;
    EXPECT_EQ(Run(line), 2);
}

// An unknown script command is rejected while the script is read, before start-up, so not even the
// log file is created.
TEST_F(EndToEnd, BadInputScriptStopsBeforeStarting) {
    const std::string script = (folders_.Root() / "input.txt").string();
    std::ofstream(script) << "10 fly 1 2\n";
    CommandLine line = Line(10);
    line.inputFile = script;
    EXPECT_EQ(Run(line), 2);
    EXPECT_FALSE(std::filesystem::exists(folders_.UserFile("GullWake.log")));
}

#ifdef GW_GULLWAKE_BIN
// The exit code is what is checked here; leaks are the in-process tests' business (a leak
// report would change the code of a sanitizer build).
const std::string kChildEnv = "ASAN_OPTIONS=detect_leaks=0 ";

// The stderr text is searched for with find, so an empty string matches any output.
struct ProgramCase {
    std::string arguments;
    int exitCode;
    std::string stderrText;
};

TEST_F(EndToEnd, ProgramExitCodes) {
    const std::string err = (folders_.Root() / "stderr.txt").string();
    // Paths are wrapped in single quotes for the shell that std::system starts.
    const std::string common = " --data '" + folders_.Data() + "' --user '" + folders_.User() + "'";
    const std::vector<ProgramCase> cases{
        {"--headless --frames 5" + common, 0, ""},
        {"--headless --frames 5 --data /no/such/folder --user '" + folders_.NoData() + "'", 2, "game.zxc"},
        {"--frames=x", 2, "--frames needs a number"},
        {"--wat", 2, "unknown option --wat"},
        {"--help", 0, ""},
    };
    for (const ProgramCase& c : cases) {
        // stdout is discarded, and stderr goes to a file that each case overwrites.
        const std::string command = kChildEnv + GW_GULLWAKE_BIN + " " + c.arguments + " >/dev/null 2>'" + err + "'";
        const int status = std::system(command.c_str());
        // WIFEXITED is false when the child was ended by a signal, and then the exit status would
        // mean nothing.
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.arguments;
        EXPECT_NE(ReadText(err).find(c.stderrText), std::string::npos) << c.arguments << ": " << ReadText(err);
    }
}

TEST_F(EndToEnd, NoDisplayIsAClearMessageAndExitCodeOne) {
    const std::string err = (folders_.Root() / "stderr.txt").string();
    // Clearing every display variable and pointing XDG_RUNTIME_DIR at a missing folder leaves no
    // display to open. The expected exit code 1 differs from the 2 used for bad arguments.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent " +
                                kChildEnv +
                                std::string(GW_GULLWAKE_BIN) + " --frames 5 --data '" + folders_.Data() +
                                "' --user '" + folders_.User() + "' >/dev/null 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(ReadText(err).find("cannot open a display"), std::string::npos) << ReadText(err);
}
#endif

}  // namespace
}  // namespace gw
