/*
 * Runs one session of the game. RunGullWake loads the input script, sets up the folders, clock,
 * settings and random source, and hands them to a Runner that owns the GameWindow. Run handles
 * start-up, the optional direct level start, autoplay and demo recording, then Loop, then Finish,
 * which writes the screenshot and the report and shuts the engine down. Each pass of Loop feeds
 * platform and scripted events, delivers posted messages, then either runs an idle pass or waits
 * for one event. In headless runs the manual clock moves on one frame per pass.
 */
#include "shell/game_runner.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "core/log.h"
#include "core/random_source.h"
#include "platform/event_script.h"
#include "platform/scaled_clock.h"
#include "shell/game_window.h"
#include "shell/screenshot.h"
#include "shell/settings_file.h"
#include "shell/window_icon.h"

namespace gw {
namespace {

// No path gives an empty script, so only live input drives the game. An unreadable file throws,
// and RunGullWake turns that into exit code 2.
platform::EventScript LoadScript(const std::string& path) {
    if (path.empty()) {
        return platform::EventScript{};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw platform::EventScriptError("cannot read input script \"" + path + "\"");
    }
    std::stringstream text;
    text << in.rdbuf();
    return platform::EventScript::Parse(text.str());
}

// A seed given on the command line makes runs repeatable. Otherwise two random_device draws fill
// the high and low 32 bits.
uint64_t Seed(const CommandLine& line) {
    if (line.seed) {
        return *line.seed;
    }
    std::random_device device;
    return (uint64_t{device()} << 32) | device();
}

class Runner {
public:
    Runner(const CommandLine& line, platform::PlatformServices& platform, const platform::Clock& clock,
           platform::Settings& settings, RandomSource& random, GamePaths paths, platform::EventScript script)
        : line_(line),
          platform_(platform),
          clock_(clock),
          script_(std::move(script)),
          engine_(EngineServices{*platform.window, *platform.display, clock, *platform.systemInfo,
                                 *platform.clipboard, *platform.openExternal, settings, random,
                                 std::move(paths), line.arguments, platform.audio.get(),
                                 MessagesLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                                std::getenv("LANG"))}) {}

    int Run();

private:
    void Loop();
    bool FrameLimitReached() const { return line_.frames && engine_.Stats().TotalFrames >= *line_.frames; }
    bool StopAtWin() const { return line_.untilWon && engine_.LevelWon(); }
    bool RecordingRecorded();
    bool SaveRecordedDemo();
    void PumpEvents();
    void Finish();

    const CommandLine& line_;
    platform::PlatformServices& platform_;
    const platform::Clock& clock_;
    platform::EventScript script_;
    GameWindow engine_;
    uint32_t startTick_ = 0;
    bool scriptFailed_ = false;
    int64_t wonAt_ = -1;  // clock tick of the recorded level's win
    std::vector<platform::Event> due_;
};

int Runner::Run() {
    engine_.FormCreate();
    platform_.window->Show();
    engine_.FormActivate();
    // Skipped when start-up already asked to close. On failure, Finish still writes the screenshot
    // and report before the run exits with 2.
    if (line_.startLevel && !engine_.CloseRequested() &&
        !engine_.StartLevelDirect(line_.startLevel->scene, line_.startLevel->level, line_.autoplay,
                                     line_.autoplayKeys)) {
        std::fprintf(stderr, "gullwake: level %d:%d cannot be started (no such scene or level in the game data)\n",
                     line_.startLevel->scene, line_.startLevel->level);
        Finish();
        return 2;
    }
    // With a start level, autoplay is passed to StartLevelDirect instead.
    if (line_.autoplay && !line_.startLevel) {
        engine_.EnableAutoplay(line_.autoplayKeys);
    }
    if (!line_.recordDemoFile.empty()) {
        engine_.StartDemoRecording();
    }
    Loop();
    // True when no demo was asked for. The demo is saved before Finish calls FormDestroy.
    const bool demoSaved = line_.recordDemoFile.empty() || SaveRecordedDemo();
    Finish();
    // 2 when the engine failed, the script failed, or the demo was not saved.
    return engine_.Failed() || scriptFailed_ || !demoSaved ? 2 : 0;
}

// A recorded demo goes on for a while after the win, so that it shows the level's end.
bool Runner::RecordingRecorded() {
    // Clock ticks of the scaled clock. A win first seen at 12000 ends the loop once Now() reaches
    // 16000.
    constexpr int64_t kShownAfterWin = 4000;
    if (line_.recordDemoFile.empty() || !engine_.LevelWon()) {
        return false;
    }
    const int64_t now = clock_.Now();
    if (wonAt_ < 0) {
        wonAt_ = now;
    }
    return now - wonAt_ >= kShownAfterWin;
}

// Only a won level makes a demo worth showing.
bool Runner::SaveRecordedDemo() {
    // A negative value means RecordingRecorded never saw a win, for instance because the frame
    // limit or a close ended the loop first.
    if (wonAt_ < 0) {
        std::fprintf(stderr, "gullwake: the recorded level was not won; no demo written\n");
        return false;
    }
    if (!engine_.StopDemoRecording(line_.recordDemoFile)) {
        std::fprintf(stderr, "gullwake: the demo could not be written to \"%s\"\n", line_.recordDemoFile.c_str());
        return false;
    }
    return true;
}

void Runner::Loop() {
    startTick_ = clock_.Now();
    while (!engine_.CloseRequested() && !FrameLimitReached() && !StopAtWin() && !RecordingRecorded() &&
           !scriptFailed_) {
        PumpEvents();
        engine_.DeliverPostedMessages();
        // Stops before an idle pass or a wait once a posted message asked to close.
        if (engine_.CloseRequested()) {
            break;
        }
        if (engine_.IdleInstalled()) {
            engine_.AppIdle(clock_.Now());
        } else if (platform_.manualClock != nullptr && script_.Finished()) {
            break;  // in the background with nothing left that could bring the game back
        } else {
            platform::Event event;
            // Waits at most 100 ms, so the loop conditions are checked again even without input.
            if (platform_.window->WaitEvent(event, 100)) {
                engine_.HandleEvent(event);
            }
        }
        // Moves 16 ms per pass, waiting or not, so script times and gameplay deadlines advance in
        // headless runs.
        if (platform_.manualClock != nullptr) {
            platform_.manualClock->Advance(kHeadlessFrameMs);
        }
    }
}

void Runner::PumpEvents() {
    platform::Event event;
    while (platform_.window->PollEvent(event)) {
        engine_.HandleEvent(event);
    }
    // The buffer is reused every pass, so the previous pass's events must be cleared.
    due_.clear();
    // Script times count from the start of Loop, not from program start.
    script_.TakeDue(clock_.Now() - startTick_, due_);
    for (const platform::Event& e : due_) {
        // Clicks go by control name. An invisible control sets scriptFailed_, which ends the loop
        // at the next check; the remaining due events of this pass are still handled.
        if (e.type != platform::EventType::ClickControl) {
            engine_.HandleEvent(e);
        } else if (!engine_.ClickControl(script_.ControlName(e))) {
            std::fprintf(stderr, "gullwake: input script: the control \"%s\" is not visible in an open window\n",
                         script_.ControlName(e).c_str());
            scriptFailed_ = true;
        }
    }
}

// A screenshot or report that cannot be written goes to AppException, which sets the engine's
// failed flag. Run reads that flag after Finish, so the exit code becomes 2. The shutdown runs in
// every case.
void Runner::Finish() {
    try {
        if (!line_.screenshotFile.empty()) {
            SaveScreenshot(platform_.display->LastFrame(), line_.screenshotFile);
        }
        if (!line_.reportFile.empty()) {
            engine_.Report().Save(line_.reportFile);
        }
    } catch (const std::exception& e) {
        engine_.AppException(e.what());
    }
    engine_.FormDestroy();
    Log::Close();
}

}  // namespace

int RunGullWake(const CommandLine& line, platform::PlatformServices& platform, const std::string& defaultDataDir) {
    platform::EventScript script;
    try {
        script = LoadScript(line.inputFile);
    } catch (const platform::EventScriptError& e) {
        std::fprintf(stderr, "gullwake: %s\n", e.what());
        return 2;
    }
    // A user folder given on the command line wins over the environment.
    const std::string userDir = !line.userDir.empty()
                                    ? line.userDir
                                    : GamePaths::DefaultUserDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    GamePaths paths(line.dataDir.empty() ? defaultDataDir : line.dataDir, userDir);
    SetWindowIcon(*platform.window, paths);
    // clock, settings and random are locals that the Runner and its engine keep by reference.
    // Declaring them before the runner keeps them alive until it is destroyed.
    platform::ScaledClock clock(*platform.clock, line.timeScale);
    SettingsFile settings(paths.UserFile("settings.ini"));
    RandomSource random(Seed(line));
    Runner runner(line, platform, clock, settings, random, paths, std::move(script));
    return runner.Run();
}

}  // namespace gw
