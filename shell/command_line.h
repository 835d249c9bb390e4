#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gw {

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StartLevelOption {
    int scene = 1;
    int level = 0;
};

// The game's command line. Options start with "--" and take their value as the next word or
// after "="; other words are plain arguments (the first one picks the scene in debug mode).
struct CommandLine {
    std::string dataDir;           // empty: the built-in default
    std::string userDir;           // empty: the XDG default
    bool headless = false;
    std::optional<int64_t> frames; // stop after this many drawn frames
    std::string screenshotFile;    // PNG of the last presented frame, written at exit
    std::optional<uint64_t> seed;
    double timeScale = 1.0;        // the game clock runs this many times faster
    std::string inputFile;         // timed event script
    std::string reportFile;        // JSON summary written at exit
    std::optional<StartLevelOption> startLevel;  // a level to start at once (developers)
    bool autoplay = false;                       // the computer plays that level
    bool autoplayKeys = false;                   // ... with the keyboard alone
    bool untilWon = false;                       // the run ends once the level is won
    // Records that level as the demo into this file; the run ends a few seconds after the win.
    std::string recordDemoFile;
    bool help = false;
    bool version = false;
    std::vector<std::string> arguments;

    // Throws CommandLineError with a message for the user on an unknown option or bad value.
    static CommandLine Parse(const std::vector<std::string>& words);
    static std::string Usage();
};

}  // namespace gw
