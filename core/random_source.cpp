#include "core/random_source.h"

namespace gw {

void RandomSource::Seed(uint64_t seed) { state_ = seed; }

// splitmix64: tiny, fast and well distributed, with no platform-dependent library behind it.
uint64_t RandomSource::NextRaw() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int RandomSource::Next(int n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(NextDouble() * n);
}

double RandomSource::NextDouble() {
    return static_cast<double>(NextRaw() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace gw
