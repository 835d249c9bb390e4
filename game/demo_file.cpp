/*
 * Turns demo events into the text lines of a demo file and reads them back. DemoLine writes a
 * mouse event, a new queue piece or a bonus as one tag with quoted attributes, and ParseDemoLine
 * finds the form again by its tag name. Every number read goes through NumberAttr, which turns
 * anything unreadable into 0, and then through a helper that bounds it. ParseDemo splits the text
 * into lines, takes the first as the level and parses the rest in order. ReadDemoFile feeds it a
 * whole file, and WriteDemoFile writes the level line and the event lines that ParseDemo reads.
 */
#include "game/demo_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "core/ini_file.h"
#include "core/text_helpers.h"

namespace gw {
namespace {

// BoundedAttr keeps positions within 0 .. width-1 and 0 .. height-1, so x="900" reads as 799 and
// y="-5" as 0.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kColourCount = 3;  // Normal, Yellow, Green
constexpr int kPieceKindCount = 3;  // ordinary, bomb, star

struct MouseForm {
    DemoEvent::Kind kind;
    std::string_view tag;  // the element's name
};

// The one table used both ways: DemoLine picks a tag from a kind, and ParseDemoLine and
// MouseEventKind pick a kind from a tag, so a form added here is written and read alike.
constexpr MouseForm kMouseForms[] = {
    {DemoEvent::Kind::MouseMove, "MouseMove"}, {DemoEvent::Kind::LeftDown, "MouseLDown"},
    {DemoEvent::Kind::LeftUp, "MouseLUp"},     {DemoEvent::Kind::RightDown, "MouseRDown"},
    {DemoEvent::Kind::RightUp, "MouseRUp"},
};

// The attribute as a number; 0 when it is missing or does not read as a whole number.
int64_t NumberAttr(std::string_view line, std::string_view name) {
    const std::string text = GetAttrValue(line, name);
    int64_t value = 0;
    // from_chars must use up the whole text, so "12abc", "+3", an empty or missing attribute, or a
    // number too large for int64 all give 0, while "-3" reads as -3.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int BoundedAttr(std::string_view line, std::string_view name, int limit) {
    const int64_t value = NumberAttr(line, name);
    // Clamps into 0 .. limit-1, so -4 becomes 0 and limit or more becomes limit-1; limit must be
    // at least 1 for the clamp's bounds to be in order.
    return static_cast<int>(std::clamp<int64_t>(value, 0, limit - 1));
}

// A layer, cell or kind number: kept within a range that fits an int, checked by its user.
int IndexAttr(std::string_view line, std::string_view name) {
    // -1 is kept so a negative value stays out of range for its user, and the cap of 1 << 20
    // (1048576) keeps the cast to int from overflowing.
    return static_cast<int>(std::clamp<int64_t>(NumberAttr(line, name), -1, 1 << 20));
}

// A value outside 0 .. count-1 means the first one.
int ChoiceAttr(std::string_view line, std::string_view name, int count) {
    const int64_t value = NumberAttr(line, name);
    // For example, colour="5" with a count of 3 gives 0.
    return value >= 0 && value < count ? static_cast<int>(value) : 0;
}

bool Contains(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

std::string_view TrimLineEnd(std::string_view line) {
    // Only trailing CR, space and tab are removed; leading blanks stay.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<int> LevelNumber(std::string_view line) {
    const std::optional<int> level = ParseInt(TrimLineEnd(line));
    // None when ParseInt gives none or a value below 0.
    return level && *level >= 0 ? level : std::nullopt;
}

}  // namespace

std::optional<DemoEvent::Kind> MouseEventKind(std::string_view name) {
    for (const MouseForm& form : kMouseForms) {
        // Only the exact bracketed name matches: for the tag "MouseMove" the name must be 11
        // characters, '<' + tag + '>', so "<MouseMoveX>" and a bare "MouseMove" give none.
        if (name.size() == form.tag.size() + 2 && name.front() == '<' && name.back() == '>' &&
            name.substr(1, form.tag.size()) == form.tag) {
            return form.kind;
        }
    }
    return std::nullopt;
}

std::string DemoLine(const DemoEvent& event) {
    const std::string time = std::to_string(event.time);
    if (event.kind == DemoEvent::Kind::NewPiece) {
        return "<NewFishkaInSteck time=\"" + time + "\" fishtype=\"" + std::to_string(event.pieceType) +
               "\" bonus=\"" + (event.bonus ? "true" : "false") + "\" colour=\"" + std::to_string(event.colour) +
               "\" kind=\"" + std::to_string(event.pieceKind) + "\"/>";
    }
    if (event.kind == DemoEvent::Kind::GiveBonus) {
        return "<GiveBonus layer=\"" + std::to_string(event.layer) + "\" frag=\"" + std::to_string(event.frag) +
               "\" kind=\"" + std::to_string(event.bonusKind) + "\" time=\"" + time + "\"/>";
    }
    // A kind with no form here, such as Ignored, gives an empty line, which ParseDemo skips when
    // it reads the file back.
    for (const MouseForm& form : kMouseForms) {
        if (form.kind == event.kind) {
            return "<" + std::string(form.tag) + " x=\"" + std::to_string(event.x) + "\" y=\"" +
                   std::to_string(event.y) + "\" time=\"" + time + "\" />";
        }
    }
    return "";
}

DemoEvent ParseDemoLine(std::string_view line) {
    DemoEvent event;
    // A negative time becomes 0. The time is read before the kind is known, so even an Ignored
    // line keeps its time.
    event.time = std::max<int64_t>(0, NumberAttr(line, "time"));
    for (const MouseForm& form : kMouseForms) {
        // The tag must be followed by a space, so "<MouseMoveX" does not match; forms are tried in
        // table order and the first match wins.
        if (Contains(line, "<" + std::string(form.tag) + " ")) {
            event.kind = form.kind;
            event.x = BoundedAttr(line, "x", kScreenWidth);
            event.y = BoundedAttr(line, "y", kScreenHeight);
            return event;
        }
    }
    if (Contains(line, "<NewFishkaInSteck ")) {
        event.kind = DemoEvent::Kind::NewPiece;
        // The type is checked against the board's catalogue when the piece is made.
        event.pieceType = static_cast<int>(std::clamp<int64_t>(NumberAttr(line, "fishtype"), -1, 1 << 20));
        // Only the exact text "true" sets the flag; "True" or "1" reads as false.
        event.bonus = GetAttrValue(line, "bonus") == "true";
        event.colour = ChoiceAttr(line, "colour", kColourCount);
        event.pieceKind = ChoiceAttr(line, "kind", kPieceKindCount);
    } else if (Contains(line, "<GiveBonus ")) {
        event.kind = DemoEvent::Kind::GiveBonus;
        event.layer = IndexAttr(line, "layer");
        event.frag = IndexAttr(line, "frag");
        event.bonusKind = IndexAttr(line, "kind");
    }
    return event;
}

std::optional<DemoScript> ParseDemo(std::string_view text) {
    std::size_t start = 0;
    // Each call gives the next line without its trailing CR and blanks. A last line without a
    // newline is still given, and text ending in '\n' gives no extra empty line, because start
    // then reaches text.size().
    const auto nextLine = [&]() -> std::optional<std::string_view> {
        if (start >= text.size()) {
            return std::nullopt;
        }
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = TrimLineEnd(text.substr(start, end - start));
        start = end + 1;
        return line;
    };
    const std::optional<std::string_view> first = nextLine();
    // Empty text, or a first line that is not a number of 0 or more, gives none.
    const std::optional<int> level = first ? LevelNumber(*first) : std::nullopt;
    if (!level) {
        return std::nullopt;
    }
    DemoScript script;
    script.level = *level;
    while (const std::optional<std::string_view> line = nextLine()) {
        // Lines that held only CR or blanks are skipped and do not count as events.
        if (line->empty()) {
            continue;
        }
        DemoEvent event = ParseDemoLine(*line);
        if (!script.events.empty()) {
            // Example: times 100, 50, 200 become 100, 100, 200.
            event.time = std::max(event.time, script.events.back().time);
        }
        script.events.push_back(event);
    }
    return script;
}

std::optional<DemoScript> ReadDemoFile(const std::string& path) {
    // Binary mode keeps the CR bytes, which TrimLineEnd removes line by line.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseDemo(text);
}

void WriteDemoFile(const std::string& path, int level, const std::vector<std::string>& lines) {
    // The level line comes first, as ParseDemo expects.
    std::string text = std::to_string(level) + "\r\n";
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    WriteFileAtomically(path, text);
}

}  // namespace gw
