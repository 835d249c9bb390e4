/*
 * Checks the mapping from SDL keycodes, modifier masks and mouse masks to the Windows-style
 * virtual keys and shift bits the game uses, and the conversion of text between Latin-1 and UTF-8.
 */
#include "platform/sdl_key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

TEST(SdlKeyMap, GivesWindowsVirtualKeys) {
    // Letters map to upper-case codes, keypad digits to 96-105 and both Enter keys to 13; a key
    // with no mapping, such as F13, gives 0.
    const std::vector<std::pair<SDL_Keycode, int>> cases{
        {SDLK_TAB, 9},        {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13},  {SDLK_ESCAPE, 27},
        {SDLK_PAGEUP, 33},    {SDLK_PAGEDOWN, 34},  {SDLK_END, 35},       {SDLK_HOME, 36},
        {SDLK_LEFT, 37},      {SDLK_UP, 38},        {SDLK_RIGHT, 39},     {SDLK_DOWN, 40},
        {SDLK_DELETE, 46},    {SDLK_F1, 112},       {SDLK_F4, 115},       {SDLK_F12, 123},
        {SDLK_a, 'A'},        {SDLK_z, 'Z'},        {SDLK_0, '0'},        {SDLK_9, '9'},
        {SDLK_KP_0, 96},      {SDLK_KP_9, 105},     {SDLK_BACKSPACE, 8},  {SDLK_SPACE, 32},
        {SDLK_LCTRL, 17},     {SDLK_RSHIFT, 16},    {SDLK_MINUS, 189},    {SDLK_F13, 0},
    };
    for (const auto& [sdl, vk] : cases) {
        EXPECT_EQ(VirtualKeyFromSdl(sdl), vk) << SDL_GetKeyName(sdl);
    }
}

TEST(SdlKeyMap, ShiftStateBits) {
    EXPECT_EQ(ShiftFromSdl(KMOD_LSHIFT, 0), shift::Shift);
    // Held mouse buttons add shift bits alongside the modifiers.
    EXPECT_EQ(ShiftFromSdl(KMOD_RCTRL | KMOD_LALT, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK),
              shift::Ctrl | shift::Alt | shift::Left | shift::Right);
    // Num Lock has no shift bit, so only Middle remains.
    EXPECT_EQ(ShiftFromSdl(KMOD_NUM, SDL_BUTTON_MMASK), shift::Middle);
}

TEST(TextCodec, Latin1AndUtf8) {
    EXPECT_EQ(Latin1FromUtf8("abc"), "abc");
    EXPECT_EQ(Latin1FromUtf8("\xC3\xA9t\xC3\xA9"), "\xE9t\xE9");  // été
    // Characters above 255 and bad or cut UTF-8 sequences are dropped, not replaced.
    EXPECT_EQ(Latin1FromUtf8("\xE2\x82\xAC!"), "!");                // the euro sign has no byte
    EXPECT_EQ(Latin1FromUtf8("\xC0\x80x"), "x");                    // overlong NUL is dropped
    EXPECT_EQ(Latin1FromUtf8("ok\xC3"), "ok");                       // cut sequence
    EXPECT_EQ(Utf8FromLatin1("\xE9t\xFF"), "\xC3\xA9t\xC3\xBF");
    EXPECT_EQ(Latin1FromUtf8(Utf8FromLatin1("\x01\x7F\x80\xFF")), "\x01\x7F\x80\xFF");
}

}  // namespace
}  // namespace platform
