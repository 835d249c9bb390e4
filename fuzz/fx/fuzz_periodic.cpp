// Parses arbitrary bytes as a periodic expression and evaluates it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_error.h"
#include "fx/periodic_func.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gw::PeriodicFunc f;
    f.Dim = 1;
    try {
        f.Components[0] = gw::ParsePeriodicExpression(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const gw::GameError&) {
        return 0;
    }
    f.Evaluate(785, false);
    f.Evaluate(785, true);
    return 0;
}
