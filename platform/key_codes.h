#pragma once

namespace platform {

// Key numbers reaching the game are the Windows virtual-key numbers; letters are their
// upper-case character codes ('A' = 65) and digits theirs ('0' = 48).
namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;  // Alt
constexpr int Pause = 19;
constexpr int Capital = 20;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33;  // Page Up
constexpr int Next = 34;   // Page Down
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Numpad0 = 96;
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112;
constexpr int F12 = 123;
constexpr int OemSemicolon = 186;
constexpr int OemPlus = 187;
constexpr int OemComma = 188;
constexpr int OemMinus = 189;
constexpr int OemPeriod = 190;
constexpr int OemSlash = 191;
constexpr int OemTilde = 192;
constexpr int OemOpenBracket = 219;
constexpr int OemBackslash = 220;
constexpr int OemCloseBracket = 221;
constexpr int OemQuote = 222;
}  // namespace vk

// Shift state bits of keyboard and mouse events.
namespace shift {
constexpr int Shift = 1;
constexpr int Alt = 2;
constexpr int Ctrl = 4;
constexpr int Left = 8;
constexpr int Right = 16;
constexpr int Middle = 32;
}  // namespace shift

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

}  // namespace platform
