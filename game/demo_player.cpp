#include "game/demo_player.h"

#include <utility>

namespace gw {

void DemoPlayer::Start(DemoScript script, int64_t now) {
    script_ = std::move(script);
    start_ = now;
    next_ = 0;
    playing_ = !script_.events.empty();
    // Even the first event waits for its time: a piece that entered the queue a second into
    // the recording must not arrive before the level has come in.
    nextTime_ = playing_ ? script_.events.front().time : 0;
}

void DemoPlayer::Advance(int64_t now, const Perform& perform) {
    while (playing_ && now - start_ >= nextTime_) {
        const DemoEvent& event = script_.events[next_];
        perform(event);
        if (++next_ >= script_.events.size()) {
            playing_ = false;
            return;
        }
        nextTime_ = script_.events[next_].time;
    }
}

}  // namespace gw
