// Feeds arbitrary bytes to the demo reader: every event it gives is on the screen, in time
// order, with a colour and kind that exist, and writes back to a line that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/demo_file.h"

namespace {

bool SameEvent(const gw::DemoEvent& a, const gw::DemoEvent& b) {
    return a.kind == b.kind && a.bonus == b.bonus && a.time == b.time && a.x == b.x && a.y == b.y && a.pieceType == b.pieceType &&
           a.colour == b.colour && a.pieceKind == b.pieceKind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto script = gw::ParseDemo(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!script) {
        return 0;
    }
    int64_t previous = 0;
    for (const gw::DemoEvent& e : script->events) {
        if (e.time < previous || e.x < 0 || e.x >= 800 || e.y < 0 || e.y >= 600 || e.colour < 0 || e.colour > 2 ||
            e.pieceKind < 0 || e.pieceKind > 2 || script->level < 0) {
            std::abort();
        }
        previous = e.time;
        if (e.kind != gw::DemoEvent::Kind::Ignored) {
            if (!SameEvent(gw::ParseDemoLine(gw::DemoLine(e)), e)) {
                std::abort();
            }
        }
    }
    return 0;
}
