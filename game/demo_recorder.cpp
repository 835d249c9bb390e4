/*
 * Collects a recording as finished text lines, each stamped with its time since Start. On Stop it
 * adds the pointer's last place and writes the lines with the level. Hold moves the start forward,
 * so frames the game played by itself add no time.
 */
#include "game/demo_recorder.h"

#include <utility>

namespace gw {

void DemoRecorder::Start(int level, int64_t now) {
    active_ = true;
    level_ = level;
    start_ = now;
    lines_.clear();
}

void DemoRecorder::Add(DemoEvent event, int64_t now) {
    if (!active_) {
        return;
    }
    event.time = now - start_;
    lines_.push_back(DemoLine(event));
}

bool DemoRecorder::Stop(const std::string& path, int x, int y, int64_t now) {
    if (!active_) {
        return false;
    }
    active_ = false;
    std::vector<std::string> lines = std::exchange(lines_, {});
    if (lines.empty()) {
        return false;
    }
    DemoEvent last;
    last.kind = DemoEvent::Kind::MouseMove;
    last.x = x;
    last.y = y;
    last.time = now - start_;
    lines.push_back(DemoLine(last));
    WriteDemoFile(path, level_, lines);
    return true;
}

}  // namespace gw
