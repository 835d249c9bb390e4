// Runs arbitrary bytes as a path script and samples the path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_error.h"
#include "fx/piecewise_func.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each dimension from 1 to 3 gets a fresh path running the same script; a script that throws
    // skips only that dimension.
    for (uint8_t dim = 1; dim <= 3; ++dim) {
        gw::PiecewiseFunc path;
        path.Dim = dim;
        try {
            path.RunScript(std::string(reinterpret_cast<const char*>(data), size));
        } catch (const gw::GameError&) {
            continue;
        }
        // Samples run from 0 through the largest uint32_t, each evaluated with both flag values.
        for (uint32_t t : {0u, 1u, 499u, 1000u, 123456u, 0xFFFFFFFFu}) {
            path.Evaluate(t, false);
            path.Evaluate(t, true);
        }
    }
    return 0;
}
