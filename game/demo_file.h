#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One line of "Demo.dat" after the level line.
struct DemoEvent {
    enum class Kind { MouseMove, LeftDown, LeftUp, RightDown, RightUp, NewPiece, GiveBonus, Ignored };

    Kind kind = Kind::Ignored;
    int64_t time = 0;  // ms since the recording started
    int x = 0;
    int y = 0;
    // A new queue piece: its type index, bonus flag (kept but not replayed), colour and kind.
    int pieceType = 0;
    bool bonus = false;
    int colour = 0;
    int pieceKind = 0;
    // A bonus sign: where it appeared and its kind (checked against the level when it is given).
    int layer = 0;
    int frag = 0;
    int bonusKind = 0;
};

// A whole demo: the level of the first scene it starts and its events in file order.
struct DemoScript {
    int level = 0;
    std::vector<DemoEvent> events;
};

// The name the mouse handlers record an event under ("<MouseMove>" ... "<MouseRUp>");
// none for any other name.
std::optional<DemoEvent::Kind> MouseEventKind(std::string_view name);

// The line of the file for an event. A new piece carries its colour and kind after the bonus
// flag, so stars, bombs and coloured pieces come back as they were recorded.
std::string DemoLine(const DemoEvent& event);

// Reads one event line. Numbers that do not read give 0, positions are kept on the 800 x 600
// screen and times never go below 0; a line of no known form is Ignored (with its time).
DemoEvent ParseDemoLine(std::string_view line);

// Reads a whole demo (lines end in CR LF or LF). None when the first line is not a level
// number. Times that go backwards are raised to the previous time, so events stay in order.
std::optional<DemoScript> ParseDemo(std::string_view text);

// None when the file cannot be read or is not a demo.
std::optional<DemoScript> ReadDemoFile(const std::string& path);

// Writes the level line and the event lines (CR LF) through a temporary file and a rename.
// Throws GameError when the file cannot be written.
void WriteDemoFile(const std::string& path, int level, const std::vector<std::string>& lines);

}  // namespace gw
