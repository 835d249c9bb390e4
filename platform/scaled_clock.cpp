#include "platform/scaled_clock.h"

namespace platform {

ScaledClock::ScaledClock(const Clock& base, double factor)
    : base_(base), factor_(factor > 0 ? factor : 1.0), baseStart_(base.Now()) {}

uint32_t ScaledClock::Now() const {
    // Unsigned subtraction survives a base wrap. With factor 2, a start of 1000 and a base of
    // 1500, Now gives 1000 + 1000 = 2000.
    const uint32_t elapsed = base_.Now() - baseStart_;
    const auto scaled = static_cast<uint64_t>(static_cast<double>(elapsed) * factor_);
    return baseStart_ + static_cast<uint32_t>(scaled & 0xFFFFFFFFu);
}

}  // namespace platform
