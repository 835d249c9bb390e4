#pragma once

#include "platform/clock.h"

namespace platform {

// The real millisecond tick count (SDL_GetTicks), wrapping at 32 bits.
class SdlClock final : public Clock {
public:
    uint32_t Now() const override;
};

}  // namespace platform
