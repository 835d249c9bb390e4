#pragma once

#include "tools/gwdata/data_entry.h"

namespace gwdata {

// "ComplexFishkaTypes.xml": the four-cell types with their cells in probe order.
DataEntry ComplexTypesFile();
// "FishCombinations.dat": one combination per four-cell family, its cells as a stamp
// (lattice offsets from the block's left cell and the cell's one-cell type number).
DataEntry FishCombinationsFile();

}  // namespace gwdata
