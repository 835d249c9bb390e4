/*
 * Turns the program's word list into a CommandLine. Parse walks the words and keeps each word not
 * starting with "--" as a plain argument. It sends each other word to ApplyOption, with any
 * "=value" split off into the shared Reader. ApplyOption gets each value through the Reader, which
 * either returns the inline text or takes the next word by advancing the same index Parse loops
 * on. Numbers must fill their whole text. A final cross-check runs after all words are read, and
 * every failure is a CommandLineError whose message is meant for the user.
 */
#include "shell/command_line.h"

#include <charconv>
#include <cmath>

namespace gw {
namespace {

// from_chars ignores the locale and skips no spaces; the checks reject empty text, out-of-range
// values and trailing text, so "12x" fails with ptr left at 'x', and "-1" fails for uint64_t.
template <typename T>
T Number(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw CommandLineError(option + " needs a number, not \"" + text + "\"");
    }
    return value;
}

// index is the loop counter of Parse itself: Value advances it to take the next word, and the
// loop's ++ then steps past that word, so {"--seed","7","x"} reads seed 7 and then "x" as an
// argument.
struct Reader {
    const std::vector<std::string>& words;
    size_t index = 0;
    std::string inlineValue;
    bool hasInline = false;

    std::string Value(const std::string& option) {
        if (hasInline) {
            return inlineValue;
        }
        // An option in last place with no inline value has nothing to take; any following word is
        // taken, even one starting with "--".
        if (index + 1 >= words.size()) {
            throw CommandLineError(option + " needs a value");
        }
        return words[++index];
    }

    // Takes `word` as the option's value when it is given inline or follows the option.
    bool OptionalWord(const std::string& word) {
        // An inline value is only compared, never consumed from the words; on a mismatch the
        // caller decides, since hasInline stays set.
        if (hasInline) {
            return inlineValue == word;
        }
        // Only the exact next word is consumed, so "--autoplay 3" leaves "3" to be read as a plain
        // argument.
        if (index + 1 < words.size() && words[index + 1] == word) {
            ++index;
            return true;
        }
        return false;
    }
};

// "SCENE:LEVEL", both whole numbers, the scene from 1 and the level from 0.
StartLevelOption ParseStartLevel(const std::string& value) {
    // The split is at the first colon, so "1:2:3" leaves "2:3" as the level text, which Number
    // rejects.
    const size_t colon = value.find(':');
    const std::string message = "--start-level needs SCENE:LEVEL, for example 1:0";
    if (colon == std::string::npos) {
        throw CommandLineError(message);
    }
    StartLevelOption start;
    // Number's own message is replaced so that every malformed form gets the one example message.
    try {
        start.scene = Number<int>("--start-level", value.substr(0, colon));
        start.level = Number<int>("--start-level", value.substr(colon + 1));
    } catch (const CommandLineError&) {
        throw CommandLineError(message);
    }
    // The scene counts from 1 and the level from 0: "0:0" fails, "1:0" passes.
    if (start.scene < 1 || start.level < 0) {
        throw CommandLineError(message);
    }
    return start;
}

// Flag options ignore any inline value, so "--headless=no" still sets headless.
void ApplyOption(CommandLine& line, const std::string& option, Reader& reader) {
    if (option == "--data") {
        line.dataDir = reader.Value(option);
    } else if (option == "--user") {
        line.userDir = reader.Value(option);
    } else if (option == "--headless") {
        line.headless = true;
    } else if (option == "--frames") {
        line.frames = Number<int64_t>(option, reader.Value(option));
        if (*line.frames < 0) {
            throw CommandLineError("--frames cannot be negative");
        }
    } else if (option == "--screenshot") {
        line.screenshotFile = reader.Value(option);
    } else if (option == "--seed") {
        line.seed = Number<uint64_t>(option, reader.Value(option));
    } else if (option == "--time-scale") {
        line.timeScale = Number<double>(option, reader.Value(option));
        // !(x > 0) also catches NaN, which fails every comparison; isfinite catches "inf", which
        // from_chars accepts.
        if (!(line.timeScale > 0) || !std::isfinite(line.timeScale)) {
            throw CommandLineError("--time-scale must be a positive number");
        }
    } else if (option == "--input") {
        line.inputFile = reader.Value(option);
    } else if (option == "--report") {
        line.reportFile = reader.Value(option);
    } else if (option == "--start-level") {
        line.startLevel = ParseStartLevel(reader.Value(option));
    } else if (option == "--autoplay") {
        line.autoplay = true;
        line.autoplayKeys = reader.OptionalWord("keys");
        // "--autoplay=keys" and a bare "--autoplay" pass, while "--autoplay=x" throws.
        if (reader.hasInline && !line.autoplayKeys) {
            throw CommandLineError("--autoplay takes no value but keys");
        }
    } else if (option == "--until-won") {
        line.untilWon = true;
    } else if (option == "--record-demo") {
        line.recordDemoFile = reader.Value(option);
    } else if (option == "--help") {
        line.help = true;
    } else if (option == "--version") {
        line.version = true;
    } else {
        throw CommandLineError("unknown option " + option + " (try --help)");
    }
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& words) {
    CommandLine line;
    Reader reader{words, 0, {}, false};
    for (; reader.index < words.size(); ++reader.index) {
        const std::string& word = words[reader.index];
        // rfind at position 0 is a prefix test, so "-x" and "x--" are plain arguments.
        if (word.rfind("--", 0) != 0) {
            line.arguments.push_back(word);
            continue;
        }
        // Without '=', eq is npos and substr(0, eq) is the whole word; with it, "--seed=7" splits
        // into "--seed" and "7".
        const size_t eq = word.find('=');
        reader.hasInline = eq != std::string::npos;
        // The inline value is reset for every option so that a value from an earlier word cannot
        // leak into a later one.
        reader.inlineValue = reader.hasInline ? word.substr(eq + 1) : std::string();
        ApplyOption(line, word.substr(0, eq), reader);
    }
    // The check runs after the loop so the two options may come in either order.
    if (!line.recordDemoFile.empty() && !line.startLevel) {
        throw CommandLineError("--record-demo needs --start-level");
    }
    return line;
}

// Lists the same fifteen options that ApplyOption accepts.
std::string CommandLine::Usage() {
    return "Usage: gullwake [options] [scene]\n"
           "  --data DIR         the game data folder (game.zxc, lng/, ...)\n"
           "  --user DIR         the folder for the log, options and saves\n"
           "                     (default $XDG_DATA_HOME/gullwake or ~/.local/share/gullwake)\n"
           "  --headless         run without a window or sound\n"
           "  --frames N         stop after N drawn frames\n"
           "  --screenshot FILE  save the last frame as PNG at exit\n"
           "  --seed N           seed of the random source\n"
           "  --time-scale K     run the game clock K times faster\n"
           "  --input FILE       replay a timed event script (see README.md)\n"
           "  --report FILE      write a JSON summary of the final state at exit\n"
           "  --start-level S:L  start level L (from 0) of scene S at once, without the tutorial\n"
           "  --autoplay [keys]  let the computer play (the level of --start-level, or every level;\n"
           "                     with keys, through the keyboard alone)\n"
           "  --until-won        end the run once that level is won\n"
           "  --record-demo FILE record that level as the title's demo into FILE; the run\n"
           "                     ends a few seconds after the win\n"
           "  --version          show the version\n"
           "  --help             show this text\n";
}

}  // namespace gw
