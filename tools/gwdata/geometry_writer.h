#pragma once

#include <vector>

#include "tools/gwdata/data_entry.h"

namespace gwdata {

// The board geometry files of the lattice and the one-cell piece types, named from the base
// name "Romb": "_FragsTypes.dat", "_Points.dat", "_Frags.dat", "_Connects.dat",
// "_FishkasTypes.dat". Little-endian fixed-size records without a header.
std::vector<DataEntry> GeometryFiles();

inline constexpr const char* kGeometryBase = "Romb";
inline constexpr size_t kFragTypeRecord = 78;
inline constexpr size_t kPointRecord = 4;
inline constexpr size_t kFragRecord = 22;
inline constexpr size_t kConnectRecord = 8;
inline constexpr size_t kSimpleTypeRecord = 126;

}  // namespace gwdata
