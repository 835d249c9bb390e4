/*
 * Holds the scheduled sounds in a vector. On each Tick it plays, through the caller's callback,
 * every entry whose due time the tick count has reached. One-shot entries are removed before they
 * play; repeating entries move their due time forward by Period, and windowed entries also track
 * where their current window starts.
 */
#include "shell/sound/timed_sound_list.h"

namespace gw {
namespace {

// Whether the tick count `now` has reached `time`; right across the 32-bit wrap, for times
// less than about 24 days apart.
bool Reached(uint32_t now, uint32_t time) { return static_cast<int32_t>(now - time) >= 0; }

}  // namespace

void TimedSoundList::Add(const std::string& name, uint32_t dueTime, uint32_t pauseDuration,
                         uint32_t activeDuration, uint32_t period, bool repeat) {
    // WindowStart begins at the due time, so the first window opens with the first playing.
    entries_.push_back(
        TimedSound{name, dueTime, repeat, period, activeDuration, pauseDuration, dueTime});
}

void TimedSoundList::Tick(uint32_t now, const std::function<void(const std::string&)>& play) {
    for (size_t i = 0; i < entries_.size();) {
        TimedSound& entry = entries_[i];
        if (!Reached(now, entry.DueTime)) {
            ++i;
            continue;
        }
        if (!entry.Repeat) {
            const std::string name = entry.Name;
            // The entry is erased before `play` runs and `i` stays put, so the next entry is
            // checked at the same index.
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            play(name);
            continue;
        }
        if (entry.ActiveDuration > 0) {
            if (!Reached(now, entry.WindowStart)) {
                ++i;
                continue;
            }
            // For example, with WindowStart 1000, ActiveDuration 3000 and PauseDuration 2000, at
            // now = 4000 the window has ended, so nothing plays and the next window opens at 6000.
            if (Reached(now, entry.WindowStart + entry.ActiveDuration)) {
                entry.WindowStart += entry.ActiveDuration + entry.PauseDuration;
                ++i;
                continue;
            }
        }
        // The next due time counts from `now`, not from the old due time, so a late tick delays
        // every later playing.
        entry.DueTime = now + entry.Period;
        const std::string name = entry.Name;
        ++i;
        play(name);
    }
}

}  // namespace gw
