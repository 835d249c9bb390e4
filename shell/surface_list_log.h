#pragma once

#include <string>

#include "gfx/surface_engine.h"

namespace gw {

// The pictures in memory, for finding what a level leaves behind: one line per surface (name,
// where it came from, width x height x 4 bytes) and "Total surfaces size: " with the sum.
std::string SurfaceListText(const SurfaceEngine& surfaces);

}  // namespace gw
