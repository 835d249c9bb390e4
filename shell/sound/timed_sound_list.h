#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gw {

// A sound to play later, once or repeatedly. Times are ms of the 32-bit tick count.
struct TimedSound {
    std::string Name;
    uint32_t DueTime = 0;         // earliest time of the next playing
    bool Repeat = false;          // false: play once and drop the entry
    uint32_t Period = 0;          // repeating: from one playing to the next
    uint32_t ActiveDuration = 0;  // > 0: repeat only inside windows this long ...
    uint32_t PauseDuration = 0;   // ... separated by gaps this long
    uint32_t WindowStart = 0;     // start of the current window
};

// The scheduler of delayed and repeating sounds, walked once per frame.
class TimedSoundList {
public:
    void Add(const std::string& name, uint32_t dueTime, uint32_t pauseDuration,
             uint32_t activeDuration, uint32_t period, bool repeat);
    void Clear() { entries_.clear(); }
    // Plays, through `play`, every entry that is due at `now`: a one-shot entry is then dropped,
    // a repeating one is due again `Period` after this playing. A windowed entry plays only
    // inside its windows; once `now` reaches the end of a window the next one is scheduled
    // `PauseDuration` later.
    void Tick(uint32_t now, const std::function<void(const std::string&)>& play);

    const std::vector<TimedSound>& Entries() const { return entries_; }

private:
    std::vector<TimedSound> entries_;
};

}  // namespace gw
