/*
 * Turns path script text into a PathScript: the text is cut at each ';' and each statement is
 * dispatched on its first word to a setting, a list of points or an ending. The caller's
 * PathSettings is updated in place as Set statements are met, so a setting changes only the points
 * read after it and stays in effect for later scripts. An unreadable number, point or bracket
 * throws a GameError quoting the whole script.
 */
#include "fx/path_script.h"

#include "core/game_error.h"
#include "core/xml_text.h"
#include "fx/number_text.h"

namespace gw {
namespace {

// The message carries a fixed label, the problem and the full script text.
[[noreturn]] void Fail(const std::string& script, const std::string& what) {
    throw GameError("[TKelPiecewiseFunc.RunScript]: " + what + " in path script \"" + script + "\"");
}

float NumberOrFail(const std::string& text, const std::string& script) {
    float value = 0.0f;
    if (!ParseFloatText(text, value)) {
        Fail(script, "Invalid number \"" + text + "\"");
    }
    return value;
}

// "0.3" is a duration in seconds; "+0.5" a speed, kept negated.
float ReadTiming(const std::string& text, const std::string& script) {
    // Trimming first lets a '+' after spaces still be seen; a leading '+' negates the parsed
    // number, so "+0.5" becomes -0.5.
    const std::string t = Trim(text);
    const float value = NumberOrFail(t, script);
    return (!t.empty() && t.front() == '+') ? -value : value;
}

// "a" gives both values, "a..b" the first and the second.
void ReadPair(const std::string& text, float& first, float& second, const std::string& script) {
    // "30..45" gives 30 and 45, and "30" gives 30 twice; the two sides are not trimmed here.
    const size_t dots = text.find("..");
    if (dots == std::string::npos) {
        first = second = NumberOrFail(text, script);
        return;
    }
    first = NumberOrFail(text.substr(0, dots), script);
    second = NumberOrFail(text.substr(dots + 2), script);
}

void ApplySetting(const std::string& argument, PathSettings& settings, const std::string& script) {
    const std::string arg = Trim(argument);
    const size_t space = arg.find(' ');
    // The word before the first space, matched without regard to case; unknown words are ignored
    // without error.
    const std::string word = LowerText(arg.substr(0, space));
    const std::string value = space == std::string::npos ? std::string() : arg.substr(space + 1);
    if (word == "bezier") {
        settings.Interpolation = 1;
    } else if (word == "linear") {
        settings.Interpolation = 0;
    } else if (word == "timing") {
        settings.Timing = ReadTiming(value, script);
    } else if (word == "firstangle") {
        settings.FirstAngle = NumberOrFail(value, script);
    } else if (word == "secondangle") {
        settings.SecondAngle = NumberOrFail(value, script);
    } else if (word == "poscorrectionfirst") {
        settings.FirstCorrection = NumberOrFail(value, script);
    } else if (word == "poscorrectionsecond") {
        settings.SecondCorrection = NumberOrFail(value, script);
    }
}

// The text from `pos` (just after `open`) up to `close`; moves pos past `close`.
std::string Enclosed(const std::string& s, size_t& pos, char close, const std::string& script) {
    // Takes the first `close` after pos, so brackets of the same kind do not nest.
    const size_t end = s.find(close, pos);
    if (end == std::string::npos) {
        Fail(script, std::string("Missing \"") + close + "\"");
    }
    std::string inner = s.substr(pos, end - pos);
    pos = end + 1;
    return inner;
}

// Angles, corrections, timing and connector after a point's vector.
void ReadPointSuffix(const std::string& s, size_t& pos, PathPoint& point, const std::string& script) {
    // Reads until the next '(' that starts another point, or until the end. Items may come in any
    // order and may repeat, with the last one winning. ".." marks the segment leaving this point
    // as curved and "--" as straight; any other character, a lone '.' included, throws.
    while (pos < s.size() && s[pos] != '(') {
        const char c = s[pos];
        if (c == ' ' || c == '\t') {
            ++pos;
        } else if (c == '[') {
            ++pos;
            ReadPair(Enclosed(s, pos, ']', script), point.FirstAngle, point.SecondAngle, script);
        } else if (c == '{') {
            ++pos;
            ReadPair(Enclosed(s, pos, '}', script), point.FirstCorrection, point.SecondCorrection, script);
        } else if (c == '"') {
            ++pos;
            point.Timing = ReadTiming(Enclosed(s, pos, '"', script), script);
        } else if (s.compare(pos, 2, "..") == 0 || s.compare(pos, 2, "--") == 0) {
            point.Interpolation = c == '.' ? 1 : 0;
            pos += 2;
        } else {
            Fail(script, "Unexpected \"" + s.substr(pos, 1) + "\"");
        }
    }
}

void ReadPoints(const std::string& argument, const PathSettings& settings, PathScript& out,
                const std::string& script) {
    // Each point starts from the current settings, and only its own suffix overrides them. The
    // text between the brackets is wrapped in brackets again for TryStrToVect, which also reports
    // how many components were given.
    size_t pos = argument.find_first_not_of(" \t");
    while (pos != std::string::npos && pos < argument.size()) {
        if (argument[pos] != '(') {
            Fail(script, "Expected a point");
        }
        const size_t start = pos;
        // ++pos steps past '(' before the search for ')'.
        const std::string inner = Enclosed(argument, ++pos, ')', script);
        PathPoint point;
        point.Timing = settings.Timing;
        point.FirstAngle = settings.FirstAngle;
        point.SecondAngle = settings.SecondAngle;
        point.FirstCorrection = settings.FirstCorrection;
        point.SecondCorrection = settings.SecondCorrection;
        point.Interpolation = settings.Interpolation;
        if (!TryStrToVect("(" + inner + ")", point.Position, &point.Components)) {
            Fail(script, "Invalid point \"" + argument.substr(start, pos - start) + "\"");
        }
        ReadPointSuffix(argument, pos, point, script);
        out.Points.push_back(point);
    }
}

void ReadEnding(const std::string& argument, PathScript& out, const std::string& script) {
    const std::string arg = Trim(argument);
    const size_t space = arg.find(' ');
    const std::string word = LowerText(arg.substr(0, space));
    const std::string vector = space == std::string::npos ? std::string() : Trim(arg.substr(space + 1));
    // Loop and Reverse need no vector. Stop and ReverseStop need one, and without it the statement
    // changes nothing; an unknown word is ignored too.
    if (word == "loop" || word == "reverse") {
        out.HasEnding = true;
        out.EndMode = word == "loop" ? PathEndMode::Loop : PathEndMode::Reverse;
    } else if ((word == "stop" || word == "reversestop") && !vector.empty()) {
        if (!TryStrToVect(vector, out.EndVector)) {
            Fail(script, "Invalid end vector \"" + vector + "\"");
        }
        out.HasEnding = true;
        out.HasEndVector = true;
        out.EndMode = word == "stop" ? PathEndMode::Stop : PathEndMode::ReverseStop;
    }
}

}  // namespace

PathScript ParsePathScript(const std::string& script, PathSettings& settings) {
    PathScript out;
    size_t start = 0;
    // Looping while start <= size handles the last statement, which has no ';' after it, as well
    // as a script with no ';' at all. Empty statements give an empty keyword and are skipped.
    // Several Path statements append to the same point list.
    while (start <= script.size()) {
        size_t end = script.find(';', start);
        if (end == std::string::npos) {
            end = script.size();
        }
        const std::string statement = Trim(script.substr(start, end - start));
        // The keyword ends at a space or a tab, whereas ApplySetting splits its argument only at a
        // space.
        const size_t space = statement.find_first_of(" \t");
        const std::string keyword = LowerText(statement.substr(0, space));
        const std::string argument = space == std::string::npos ? std::string() : statement.substr(space + 1);
        if (keyword == "set") {
            ApplySetting(argument, settings, script);
        } else if (keyword == "path") {
            ReadPoints(argument, settings, out, script);
        } else if (keyword == "ending") {
            ReadEnding(argument, out, script);
        }
        start = end + 1;
    }
    return out;
}

}  // namespace gw
