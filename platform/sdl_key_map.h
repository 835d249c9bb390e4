#pragma once

#include <cstdint>

namespace platform {

// Windows virtual-key number of an SDL key code (SDL_Keycode); 0 for keys the game has no
// number for.
int VirtualKeyFromSdl(int32_t sdlKey);

// The shift-state bits of SDL key modifiers (SDL_Keymod) and mouse buttons (SDL button mask).
int ShiftFromSdl(uint32_t keyMods, uint32_t mouseButtons);

}  // namespace platform
