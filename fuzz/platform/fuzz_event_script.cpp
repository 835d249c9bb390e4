#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/event_script.h"

// Any text given to --input either parses or raises EventScriptError; replaying what parsed
// must hand out every event exactly once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        platform::EventScript script = platform::EventScript::Parse(text);
        std::vector<platform::Event> events;
        script.TakeDue(1000, events);
        script.TakeDue(0xFFFFFFFFu, events);
        if (events.size() != script.Size() || !script.Finished()) {
            __builtin_trap();
        }
    } catch (const platform::EventScriptError&) {
    }
    return 0;
}
