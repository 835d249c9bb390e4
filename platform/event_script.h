#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

// A bad line of an input script: the message names the line.
class EventScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A timed script of window events (the --input option), replayed as if the user did them.
// One event per line, "<ms> <command> <arguments>", ms counted on the game clock from the
// start of the run; blank lines and lines starting with '#' are ignored:
//   <ms> move X Y                  <ms> wheel X Y NOTCHES
//   <ms> down X Y [left|right|middle]   <ms> up X Y [button]   <ms> click X Y [button]
//   <ms> keydown KEY   <ms> keyup KEY   <ms> key KEY        (KEY: Escape, Enter, F1, A, 7,
//                                      Ctrl+F1, Shift+Tab ... or a virtual-key number)
//   <ms> text SOME WORDS           (typed characters)
//   <ms> focus-lost   <ms> focus-gained   <ms> quit
//   <ms> click-control NAME        (a left click at the centre of the named control)
//   <ms> pad BUTTON   <ms> paddown BUTTON   <ms> padup BUTTON   (a, b, x, y, start, back,
//                                      up, down, left, right, leftshoulder, ...)
//   <ms> pad-axis AXIS VALUE       (leftx, lefty, rightx, righty, lefttrigger, righttrigger;
//                                      -32768..32767)
//   <ms> pad-added   <ms> pad-removed
class EventScript {
public:
    // Throws EventScriptError on the first bad line.
    static EventScript Parse(const std::string& text);

    // Appends to `out` the events due at `elapsedMs` that have not been handed out yet.
    void TakeDue(uint32_t elapsedMs, std::vector<Event>& out);
    bool Finished() const { return next_ >= events_.size(); }
    // The control a ClickControl event of this script names.
    const std::string& ControlName(const Event& event) const { return controls_.at(static_cast<size_t>(event.key)); }
    size_t Size() const { return events_.size(); }

private:
    struct Timed {
        uint32_t at = 0;
        Event event;
    };
    void ParseLine(const std::string& line);
    void ParseText(const std::string& line, uint32_t time);
    void ParsePadButton(const std::string& command, const std::vector<std::string>& words, uint32_t time);

    std::vector<Timed> events_;
    std::vector<std::string> controls_;
    size_t next_ = 0;
};

// The virtual-key number and shift bits of a key name such as "Ctrl+F1"; throws
// EventScriptError for an unknown name.
void ParseKeyName(const std::string& name, int& key, int& shiftBits);

}  // namespace platform
