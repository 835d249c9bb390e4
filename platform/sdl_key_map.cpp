/*
 * Turns SDL key codes and modifier or mouse-button state into the game's Windows-style virtual-key
 * numbers and shift bits. VirtualKeyFromSdl tries the contiguous code ranges first, then scans two
 * tables in order, and answers 0 when nothing matches. ShiftFromSdl ORs in one bit for each held
 * modifier or button.
 */
#include "platform/sdl_key_map.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "platform/key_codes.h"

namespace platform {
namespace {

// These keys have no contiguous run. Left and right Shift, Control and Alt fold into one code
// each, and keypad Enter shares Return.
constexpr std::array<std::pair<SDL_Keycode, int>, 45> kSpecialKeys{{
    {SDLK_BACKSPACE, vk::Back},     {SDLK_TAB, vk::Tab},
    {SDLK_RETURN, vk::Return},      {SDLK_KP_ENTER, vk::Return},
    {SDLK_LSHIFT, vk::Shift},       {SDLK_RSHIFT, vk::Shift},
    {SDLK_LCTRL, vk::Control},      {SDLK_RCTRL, vk::Control},
    {SDLK_LALT, vk::Menu},          {SDLK_RALT, vk::Menu},
    {SDLK_PAUSE, vk::Pause},        {SDLK_CAPSLOCK, vk::Capital},
    {SDLK_ESCAPE, vk::Escape},      {SDLK_SPACE, vk::Space},
    {SDLK_PAGEUP, vk::Prior},       {SDLK_PAGEDOWN, vk::Next},
    {SDLK_END, vk::End},            {SDLK_HOME, vk::Home},
    {SDLK_LEFT, vk::Left},          {SDLK_UP, vk::Up},
    {SDLK_RIGHT, vk::Right},        {SDLK_DOWN, vk::Down},
    {SDLK_INSERT, vk::Insert},      {SDLK_DELETE, vk::Delete},
    {SDLK_KP_MULTIPLY, vk::Multiply}, {SDLK_KP_PLUS, vk::Add},
    {SDLK_KP_MINUS, vk::Subtract},  {SDLK_KP_PERIOD, vk::Decimal},
    {SDLK_KP_DIVIDE, vk::Divide},   {SDLK_SEMICOLON, vk::OemSemicolon},
    {SDLK_EQUALS, vk::OemPlus},     {SDLK_COMMA, vk::OemComma},
    {SDLK_MINUS, vk::OemMinus},     {SDLK_PERIOD, vk::OemPeriod},
    {SDLK_SLASH, vk::OemSlash},     {SDLK_BACKQUOTE, vk::OemTilde},
    {SDLK_LEFTBRACKET, vk::OemOpenBracket}, {SDLK_BACKSLASH, vk::OemBackslash},
    {SDLK_RIGHTBRACKET, vk::OemCloseBracket}, {SDLK_QUOTE, vk::OemQuote},
    {SDLK_KP_0, vk::Numpad0},       {SDLK_KP_1, vk::Numpad0 + 1},
    {SDLK_KP_2, vk::Numpad0 + 2},   {SDLK_KP_3, vk::Numpad0 + 3},
    {SDLK_KP_4, vk::Numpad0 + 4},
}};

// Keypad 5 to 9, mapped below by their index as Numpad0 + 5 + i.
constexpr std::array<SDL_Keycode, 5> kKeypadHigh{SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};

}  // namespace

int VirtualKeyFromSdl(int32_t sdlKey) {
    // SDL's letter and digit codes run in order, so an offset is enough. The lowercase
    // SDLK_a..SDLK_z give uppercase, e.g. SDLK_c gives 'A' + 2 = 'C'.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        return 'A' + (sdlKey - SDLK_a);
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return '0' + (sdlKey - SDLK_0);
    }
    // F1 to F12 map by offset; F13 and later keys fall through to 0.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return vk::F1 + (sdlKey - SDLK_F1);
    }
    for (const auto& [key, code] : kSpecialKeys) {
        if (key == sdlKey) {
            return code;
        }
    }
    for (size_t i = 0; i < kKeypadHigh.size(); ++i) {
        if (kKeypadHigh[i] == sdlKey) {
            // E.g. SDLK_KP_7 sits at index 2, giving Numpad0 + 7.
            return vk::Numpad0 + 5 + static_cast<int>(i);
        }
    }
    return 0;
}

int ShiftFromSdl(uint32_t keyMods, uint32_t mouseButtons) {
    int bits = 0;
    // KMOD_SHIFT, KMOD_ALT and KMOD_CTRL each cover both the left and right key, so either one
    // sets the bit.
    bits |= (keyMods & KMOD_SHIFT) != 0 ? shift::Shift : 0;
    bits |= (keyMods & KMOD_ALT) != 0 ? shift::Alt : 0;
    bits |= (keyMods & KMOD_CTRL) != 0 ? shift::Ctrl : 0;
    bits |= (mouseButtons & SDL_BUTTON_LMASK) != 0 ? shift::Left : 0;
    bits |= (mouseButtons & SDL_BUTTON_RMASK) != 0 ? shift::Right : 0;
    bits |= (mouseButtons & SDL_BUTTON_MMASK) != 0 ? shift::Middle : 0;
    return bits;
}

}  // namespace platform
