/*
 * Translates platform mouse and keyboard events into calls on the interface engine. Each call
 * passes nullptr as the sender, with the button, shift bits, position and key converted to the
 * interface's own types.
 */
#include "ui/interface_input.h"

#include "ui/interface_engine.h"

namespace gw {

namespace {

// A button outside the three named ones is reported as the left button.
MouseButton Button(platform::MouseButton button) {
    switch (button) {
        case platform::MouseButton::Left: return mbLeft;
        case platform::MouseButton::Right: return mbRight;
        case platform::MouseButton::Middle: return mbMiddle;
    }
    return mbLeft;
}

// The platform's shift bits are the interface's own.
ShiftState Shift(int shift) { return static_cast<ShiftState>(shift) & 63u; }

}  // namespace

bool DispatchInterfaceEvent(InterfaceEngine& engine, const platform::Event& event) {
    switch (event.type) {
        case platform::EventType::MouseDown:
            engine.MouseDown(nullptr, Button(event.button), Shift(event.shift), event.x, event.y);
            return true;
        case platform::EventType::MouseUp:
            engine.MouseUp(nullptr, Button(event.button), Shift(event.shift), event.x, event.y);
            return true;
        case platform::EventType::MouseMove:
            engine.MouseMove(nullptr, Shift(event.shift), event.x, event.y);
            return true;
        case platform::EventType::MouseWheel: {
            bool handled = false;
            // The handled flag the engine sets is not passed back; the wheel event counts as taken
            // either way.
            engine.MouseWheel(nullptr, Shift(event.shift), event.wheelDelta, {event.x, event.y}, handled);
            return true;
        }
        case platform::EventType::KeyDown: {
            // Key codes wider than 16 bits lose their high bits here.
            auto key = static_cast<uint16_t>(event.key);
            engine.KeyDown(nullptr, key, Shift(event.shift));
            return true;
        }
        case platform::EventType::KeyPress: {
            // Text is 8-bit: the character code is taken as it stands.
            auto key = static_cast<char16_t>(static_cast<unsigned char>(event.character));
            // A negative char such as -23 becomes 233 through the unsigned cast, not a large
            // 16-bit value.
            engine.KeyPress(nullptr, key);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace gw
