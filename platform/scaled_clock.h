#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace platform {

// Runs `factor` times faster than the clock below it (the --time-scale option), counted from
// the moment it was made. Wraps at 32 bits like every tick count.
class ScaledClock final : public Clock {
public:
    ScaledClock(const Clock& base, double factor);
    uint32_t Now() const override;

private:
    const Clock& base_;
    double factor_;
    uint32_t baseStart_;
};

}  // namespace platform
