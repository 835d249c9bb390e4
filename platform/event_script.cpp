/*
 * Turns a text script of "<ms> <command> args" lines into timed input Events. Parse feeds each
 * line to ParseLine and prefixes any error with the line number, then stable-sorts everything by
 * time. TakeDue then hands out the events whose time has come, advancing the next_ cursor, so each
 * event is delivered once and in order. click-control names are stored in controls_, and the
 * event's key holds the name's index.
 */
#include "platform/event_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <sstream>
#include <utility>

#include "platform/pad_names.h"

namespace platform {
namespace {

// Both "enter" and "return" name the same key.
constexpr std::array<std::pair<const char*, int>, 18> kKeyNames{{
    {"backspace", vk::Back}, {"tab", vk::Tab},       {"enter", vk::Return},   {"return", vk::Return},
    {"shift", vk::Shift},    {"ctrl", vk::Control},  {"alt", vk::Menu},       {"escape", vk::Escape},
    {"space", vk::Space},    {"pageup", vk::Prior},  {"pagedown", vk::Next},  {"end", vk::End},
    {"home", vk::Home},      {"left", vk::Left},     {"up", vk::Up},          {"right", vk::Right},
    {"down", vk::Down},      {"delete", vk::Delete},
}};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool ParseInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Lookup order is named keys, then f1..f12, then a single letter or digit (uppercased), then a raw
// number from 1 to 255; 0 means unknown. So "f5" gives F1 + 4, "f" alone gives 'F', and "5" gives
// '5' (53), not 5.
int KeyFromName(const std::string& name) {
    const std::string lower = Lower(name);
    for (const auto& [text, key] : kKeyNames) {
        if (lower == text) {
            return key;
        }
    }
    int number = 0;
    if (lower.size() >= 2 && lower[0] == 'f' && ParseInt(lower.substr(1), number) && number >= 1 && number <= 12) {
        return vk::F1 + number - 1;
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])) != 0) {
        return std::toupper(static_cast<unsigned char>(name[0]));
    }
    if (ParseInt(name, number) && number > 0 && number < 256) {
        return number;
    }
    return 0;
}

MouseButton ButtonFromName(const std::string& name) {
    const std::string lower = Lower(name);
    if (lower == "right") {
        return MouseButton::Right;
    }
    if (lower == "middle") {
        return MouseButton::Middle;
    }
    // An empty name gives Left, which makes the button word optional in mouse commands.
    if (lower.empty() || lower == "left") {
        return MouseButton::Left;
    }
    throw EventScriptError("unknown mouse button \"" + name + "\"");
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

int IntArg(const std::vector<std::string>& words, size_t index) {
    int value = 0;
    if (index >= words.size() || !ParseInt(words[index], value)) {
        // Arguments are numbered from the command word, so word index 2 is reported as argument 1.
        throw EventScriptError("\"" + words[1] + "\" needs a number as argument " + std::to_string(index - 1));
    }
    return value;
}

Event MouseEvent(EventType type, const std::vector<std::string>& words) {
    Event e;
    e.type = type;
    e.x = IntArg(words, 2);
    e.y = IntArg(words, 3);
    if (type == EventType::MouseWheel) {
        // Each wheel step in the script becomes 120 units, so -1 gives -120.
        e.wheelDelta = IntArg(words, 4) * 120;
    } else if (type != EventType::MouseMove) {
        // Move events take no button; down and up default to the left button when no fifth word is
        // given.
        e.button = ButtonFromName(words.size() > 4 ? words[4] : "");
    }
    return e;
}

Event KeyEvent(EventType type, const std::vector<std::string>& words) {
    if (words.size() != 3) {
        throw EventScriptError("\"" + words[1] + "\" needs one key name");
    }
    Event e;
    e.type = type;
    ParseKeyName(words[2], e.key, e.shift);
    return e;
}

}  // namespace

// Leading "ctrl+", "shift+" and "alt+" prefixes are peeled off in any order, setting their bits.
// For example, "ctrl+shift+a" gives Ctrl | Shift and the key 'A'. A '+' in the last position is
// not treated as a separator. shiftBits is reset first, so callers need not clear it.
void ParseKeyName(const std::string& name, int& key, int& shiftBits) {
    shiftBits = 0;
    std::string rest = name;
    for (size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
        const std::string modifier = Lower(rest.substr(0, plus));
        if (modifier == "ctrl") {
            shiftBits |= shift::Ctrl;
        } else if (modifier == "shift") {
            shiftBits |= shift::Shift;
        } else if (modifier == "alt") {
            shiftBits |= shift::Alt;
        } else {
            throw EventScriptError("unknown modifier \"" + modifier + "\"");
        }
        rest = rest.substr(plus + 1);
    }
    key = KeyFromName(rest);
    if (key == 0) {
        throw EventScriptError("unknown key \"" + name + "\"");
    }
}

EventScript EventScript::Parse(const std::string& text) {
    EventScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        try {
            script.ParseLine(line);
        } catch (const EventScriptError& e) {
            throw EventScriptError("input script line " + std::to_string(number) + ": " + e.what());
        }
    }
    // The sort is stable, so events with equal times keep script order; a click's down always
    // precedes its up.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Timed& a, const Timed& b) { return a.at < b.at; });
    return script;
}

void EventScript::ParseLine(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    // words[0][0] always exists because extracted words are never empty. Lines whose first word
    // starts with '#' are comments.
    if (words.empty() || words[0][0] == '#') {
        return;
    }
    int at = 0;
    if (!ParseInt(words[0], at) || at < 0 || words.size() < 2) {
        throw EventScriptError("expected \"<ms> <command> ...\"");
    }
    // at has been checked to be non-negative, so the cast keeps its value.
    const auto time = static_cast<uint32_t>(at);
    const std::string command = Lower(words[1]);
    auto add = [&](const Event& e) { events_.push_back(Timed{time, e}); };
    if (command == "move" || command == "down" || command == "up" || command == "wheel") {
        const EventType type = command == "move"   ? EventType::MouseMove
                               : command == "down" ? EventType::MouseDown
                               : command == "up"   ? EventType::MouseUp
                                                   : EventType::MouseWheel;
        add(MouseEvent(type, words));
    } else if (command == "click") {
        add(MouseEvent(EventType::MouseDown, words));
        add(MouseEvent(EventType::MouseUp, words));
    } else if (command == "keydown" || command == "keyup") {
        add(KeyEvent(command == "keydown" ? EventType::KeyDown : EventType::KeyUp, words));
    } else if (command == "key") {
        add(KeyEvent(EventType::KeyDown, words));
        add(KeyEvent(EventType::KeyUp, words));
    } else if (command == "text") {
        ParseText(line, time);
    } else if (command == "click-control") {
        if (words.size() != 3) {
            throw EventScriptError("click-control needs one control name");
        }
        Event e;
        e.type = EventType::ClickControl;
        // The event's key carries the index into controls_, because an Event holds no string.
        e.key = static_cast<int>(controls_.size());
        controls_.push_back(words[2]);
        add(e);
    } else if (command == "pad" || command == "paddown" || command == "padup") {
        ParsePadButton(command, words, time);
    } else if (command == "pad-axis") {
        int value = 0;
        // The axis name must be known (a negative lookup result means unknown) and the value must
        // fit a signed 16-bit range.
        if (words.size() != 4 || PadAxisFromName(words[2]) < 0 || !ParseInt(words[3], value) || value < -32768 ||
            value > 32767) {
            throw EventScriptError("pad-axis needs an axis (leftx, lefty, ...) and a value -32768..32767");
        }
        Event e;
        e.type = EventType::PadAxis;
        e.key = PadAxisFromName(words[2]);
        e.axisValue = value;
        add(e);
    } else if (command == "pad-added" || command == "pad-removed") {
        Event e;
        e.type = command == "pad-added" ? EventType::PadAdded : EventType::PadRemoved;
        add(e);
    } else if (command == "focus-lost" || command == "focus-gained" || command == "quit") {
        Event e;
        e.type = command == "quit" ? EventType::Quit : command == "focus-lost" ? EventType::FocusLost : EventType::FocusGained;
        add(e);
    } else {
        throw EventScriptError("unknown command \"" + words[1] + "\"");
    }
}

void EventScript::ParsePadButton(const std::string& command, const std::vector<std::string>& words, uint32_t time) {
    if (words.size() != 3 || PadButtonFromName(words[2]) < 0) {
        throw EventScriptError("\"" + words[1] + "\" needs one pad button (a, b, x, y, start, up, ...)");
    }
    Event e;
    e.key = PadButtonFromName(words[2]);
    for (const EventType type : {EventType::PadDown, EventType::PadUp}) {
        // "pad" emits both down and up. For "padup", the down pass tests false == true and is
        // skipped, while the up pass tests false == false and is emitted.
        const bool wanted = command == "pad" || (command == "paddown") == (type == EventType::PadDown);
        if (wanted) {
            e.type = type;
            events_.push_back(Timed{time, e});
        }
    }
}

void EventScript::ParseText(const std::string& line, uint32_t time) {
    // The first "text" in the lowercased line is the command word, since the time before it is
    // digits. Text after the following blanks is kept verbatim, inner spaces included. For
    // example, "100 text Hi there" yields 8 KeyPress events at 100 ms. '\r' is dropped so CRLF
    // scripts type no stray character.
    const size_t start = Lower(line).find("text") + 4;
    const size_t first = line.find_first_not_of(" \t", start);
    if (first == std::string::npos) {
        return;
    }
    for (char c : line.substr(first)) {
        if (c != '\r') {
            events_.push_back(Timed{time, Event{EventType::KeyPress, 0, c}});
        }
    }
}

// Due events are appended without clearing out. Because next_ only moves forward, an event is
// never delivered twice, even if elapsedMs goes backwards.
void EventScript::TakeDue(uint32_t elapsedMs, std::vector<Event>& out) {
    while (next_ < events_.size() && events_[next_].at <= elapsedMs) {
        out.push_back(events_[next_].event);
        ++next_;
    }
}

}  // namespace platform
