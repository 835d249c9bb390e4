#pragma once

#include <cairo.h>

#include "tools/gwdata/pictures/shape.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {

// The symbol that tells a piece colour without its hue: a sun for yellow (1), a leaf for
// green (2). `ink` fills the shape and `halo` rims it, so it reads on any glaze and under any
// kind of colour blindness; at scale 1 it is about 13 pixels across.
struct SymbolLook {
  Rgb ink;
  Rgb halo;
  double scale = 1.0;
};
void DrawColourSymbol(cairo_t* cr, Pt centre, int colour, const SymbolLook& look);

}  // namespace gwdata
