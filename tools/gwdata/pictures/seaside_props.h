#pragma once

#include <cairo.h>

#include "tools/gwdata/pictures/shape.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {

// Small things of the seaside town shared by the panorama and the level map, lit from the
// top left.

// A white lighthouse with red bands standing on `ground`, `h` pixels tall.
void DrawLighthouse(cairo_t* cr, double x, double ground, double h);
// A small fishing boat, bow to the right, centred on `c`, scaled by `s`.
void DrawBoat(cairo_t* cr, Pt c, double s, Rgb hull);
// A gull in flight seen from afar: two white arcs.
void DrawFlyingGull(cairo_t* cr, Pt c, double s);

}  // namespace gwdata
