/*
 * Picks an index at random with odds in proportion to its weight, and throws GameError for an
 * empty list, a negative weight, or weights whose sum is 0 or larger than a 32-bit int.
 */
#include "game/weighted_random.h"

#include "core/game_error.h"

namespace gw {

int WeightedRandom(RandomSource& random, const std::vector<int>& weights) {
    if (weights.empty()) {
        throw GameError("Generating integer from nul array!");
    }
    long long sum = 0;
    for (const int w : weights) {
        if (w < 0) {
            throw GameError("Generating integer from negative weight " + std::to_string(w) + "!");
        }
        sum += w;
    }
    if (sum == 0 || sum > 0x7FFFFFFF) {
        throw GameError("Generating integer from weights that sum to " + std::to_string(sum) + "!");
    }
    // Example: weights {2, 0, 3} give r from 1 to 5; r of 1 or 2 returns 0, and r of 3 to 5
    // returns 2, so a zero weight is never picked.
    const long long r = 1 + random.Next(static_cast<int>(sum));
    long long running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace gw
