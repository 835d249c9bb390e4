#pragma once

#include <cstdint>

namespace gw {

// The one source of randomness of the game. Seeded explicitly so that tests, demos and the
// autoplay player repeat exactly; the sequence is the same on every compiler and machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    // Uniform in [0, n); 0 when n <= 0.
    int Next(int n);
    // Uniform in [0, 1).
    double NextDouble();

private:
    uint64_t NextRaw();
    uint64_t state_ = 0;
};

}  // namespace gw
