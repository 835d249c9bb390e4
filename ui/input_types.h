#pragma once

#include <cstdint>

namespace gw {

// Shift state of a mouse or key event, as bit flags.
using ShiftState = uint32_t;
inline constexpr ShiftState ssShift = 1;
inline constexpr ShiftState ssAlt = 2;
inline constexpr ShiftState ssCtrl = 4;
inline constexpr ShiftState ssLeft = 8;  // left button held
inline constexpr ShiftState ssRight = 16;
inline constexpr ShiftState ssMiddle = 32;
// The press is the second of a double click.
inline constexpr ShiftState ssDouble = 64;

enum MouseButton : int { mbLeft, mbRight, mbMiddle };

// Virtual-key code of the Tab key.
inline constexpr uint16_t kKeyTab = 9;

}  // namespace gw
