#pragma once

#include <cairo.h>

#include "core/random_source.h"
#include "tools/gwdata/pictures/scene_light.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {

// The far side of the bay along a panorama's horizon: each scene sees its own stretch of the
// town and its own landmark (the pier, the cape, the market's spires, the dunes, the shipyard's
// cranes, the island, the chalk cliffs, the fort, the festival, the storm, Gull Rock).
inline constexpr double kHorizon = 66;

void DrawFarShore(cairo_t* cr, double w, int scene, gw::RandomSource& random);

// A smooth hill line along the horizon, the same for the same seed.
void DrawHills(cairo_t* cr, double w, double base, double amp, Rgb colour, unsigned seed);
// A house of the far shore: a pastel box with a terracotta roof, lit from the left.
void DrawFarHouse(cairo_t* cr, double x, double ground, double w, double h, Rgb wall);

// What the light adds over the finished picture: stars, rain, a rainbow, lanterns.
void DrawStars(cairo_t* cr, double w, gw::RandomSource& random);
void DrawRain(cairo_t* cr, double w, double h, gw::RandomSource& random);
void DrawRainbow(cairo_t* cr, double cx, double radius);
void DrawLanternStrings(cairo_t* cr, double w, double y, gw::RandomSource& random);
void DrawFireworks(cairo_t* cr, double w, gw::RandomSource& random);

}  // namespace gwdata
