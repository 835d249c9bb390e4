#include "platform/sdl_clock.h"

#include <SDL.h>

namespace platform {

// Reads SDL's millisecond tick count on each call.
uint32_t SdlClock::Now() const { return SDL_GetTicks(); }

}  // namespace platform
