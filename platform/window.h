#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/pad_codes.h"

namespace platform {

enum class EventType {
    Quit,         // the user closed the window
    KeyDown,      // key = Windows virtual-key number, shift = ShiftState bits
    KeyUp,
    KeyPress,     // a typed character (8-bit) in `character`
    MouseMove,    // x, y in game coordinates, shift
    MouseDown,    // plus button
    MouseUp,
    MouseWheel,   // wheelDelta: +120 per notch away from the user
    FocusLost,    // the application went to the background
    FocusGained,
    Exposed,      // the window needs its whole image again (moved, resized, uncovered)
    ClickControl, // input scripts only: a left click on the control EventScript::ControlName names
    PadDown,      // a game controller's button: key = pad::Button
    PadUp,
    PadAxis,      // a stick or trigger moved: key = pad::Axis, axisValue -32768..32767
    PadAdded,     // a game controller was plugged in (or was there at start)
    PadRemoved,   // a game controller was pulled out
};

struct Event {
    EventType type = EventType::Quit;
    int key = 0;
    char character = 0;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    int shift = 0;
    int wheelDelta = 0;
    int axisValue = 0;
};

// How the game window looks: full screen without a frame, or a framed window whose client
// area is clientWidth x clientHeight at (left, top).
struct WindowStyle {
    bool fullScreen = false;
    int left = 0;
    int top = 0;
    int clientWidth = 800;
    int clientHeight = 600;
};

// A picture for the window's icon: width x height pixels, 4 bytes each (red, green, blue,
// alpha), rows top to bottom.
struct WindowIcon {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The game's one top-level window and its event queue.
class Window {
public:
    virtual ~Window() = default;
    // Takes the next pending event; false when the queue is empty.
    virtual bool PollEvent(Event& event) = 0;
    // Like PollEvent, but waits up to timeoutMs for an event (used while in the background).
    virtual bool WaitEvent(Event& event, int timeoutMs) = 0;
    virtual void Show() = 0;
    virtual void ApplyStyle(const WindowStyle& style) = 0;
    // Where the window is and how large its client area is now (the player may have moved or
    // resized it since the last ApplyStyle).
    virtual WindowStyle Placement() const = 0;
    // The icon the desktop shows for the window (task bar, window switcher). An icon whose
    // pixel count does not match its size is ignored.
    virtual void SetIcon(const WindowIcon& icon) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    // The game draws its own cursor; the system one is shown only in the background.
    virtual void ShowSystemCursor(bool visible) = 0;
    // A modal error dialog with an OK button.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
};

}  // namespace platform
