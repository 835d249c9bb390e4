#pragma once

#include <cstdint>

namespace gw {

// Shift state of a mouse or key event, as bit flags.
using TKelShiftState = uint32_t;
inline constexpr TKelShiftState ssShift = 1;
inline constexpr TKelShiftState ssAlt = 2;
inline constexpr TKelShiftState ssCtrl = 4;
inline constexpr TKelShiftState ssLeft = 8;  // left button held
inline constexpr TKelShiftState ssRight = 16;
inline constexpr TKelShiftState ssMiddle = 32;
// The press is the second of a double click.
inline constexpr TKelShiftState ssDouble = 64;

enum TKelMouseButton : int { mbLeft, mbRight, mbMiddle };

// Virtual-key code of the Tab key.
inline constexpr uint16_t kKeyTab = 9;

}  // namespace gw
