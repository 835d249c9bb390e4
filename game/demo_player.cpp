#include "game/demo_player.h"

#include <utility>

namespace gw {

void DemoPlayer::Start(DemoScript script, int64_t now) {
    script_ = std::move(script);
    start_ = now;
    next_ = 0;
    nextTime_ = 0;
    playing_ = !script_.events.empty();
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
