#pragma once

#include <vector>

#include "core/random_source.h"

namespace gw {

// Draws r uniformly from 1 to the sum of the weights and returns the first index whose running
// sum reaches r. An empty list raises "Generating integer from nul array!"; weights that sum to
// 0 (or a negative weight) have no answer and raise a clear error as well.
int WeightedRandom(RandomSource& random, const std::vector<int>& weights);

}  // namespace gw
