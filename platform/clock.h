#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since some fixed moment, wrapping at 32 bits like the system tick count.
// The game samples it once per frame and passes `now` down; nothing else reads time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t Now() const = 0;
};

// A clock that only moves when told to: tests, the headless game and replays.
class ManualClock final : public Clock {
public:
    explicit ManualClock(uint32_t start = 0) : now_(start) {}
    uint32_t Now() const override { return now_; }
    void Advance(uint32_t ms) { now_ += ms; }
    void Set(uint32_t ms) { now_ = ms; }

private:
    uint32_t now_;
};

}  // namespace platform
