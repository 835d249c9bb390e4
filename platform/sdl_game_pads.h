#pragma once

#include <SDL.h>

#include <deque>
#include <map>

#include "platform/window.h"

namespace platform {

// The game controllers SDL knows, opened as they are plugged in (those present at start come
// as "added" events too) and closed as they are pulled out; their events become window events.
// Without SDL's controller support the game simply has no pads.
class SdlGamePads {
public:
    SdlGamePads();
    ~SdlGamePads();
    SdlGamePads(const SdlGamePads&) = delete;
    SdlGamePads& operator=(const SdlGamePads&) = delete;

    // Appends the events of a controller event to `out`; false when `sdl` is not one.
    bool Translate(const SDL_Event& sdl, std::deque<Event>& out);

private:
    bool ready_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

// The game's button or axis number for SDL's, -1 for one the game does not use.
int PadButtonFromSdl(int sdlButton);
int PadAxisFromSdl(int sdlAxis);

}  // namespace platform
