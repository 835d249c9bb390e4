#pragma once

#include <set>
#include <string>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"
#include "tools/gwdata/shipped_geometry.h"

namespace gwdata {

// The one-cell types (from the geometry files) and the four-cell types of
// "ComplexFishkaTypes.xml": names, rotations, cells, and the three colour pictures of each.
// Returns every type name, for the levels' weights.
std::set<std::string> CheckCatalogue(const ContentIndex& content, const ShippedGeometry& geometry,
                                     CheckProblems& problems);

// Whether a name is a connection signature: "0", or ascending distinct border digits 1..4.
bool IsSignature(const std::string& name);

}  // namespace gwdata
