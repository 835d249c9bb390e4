// Parses arbitrary bytes as a periodic expression and evaluates it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/kel_exception.h"
#include "fx/kel_periodic_func.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gw::TKelPeriodicFunc f;
    f.Dim = 1;
    try {
        f.Components[0] = gw::ParsePeriodicExpression(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const gw::KelException&) {
        return 0;
    }
    f.Evaluate(785, false);
    f.Evaluate(785, true);
    return 0;
}
