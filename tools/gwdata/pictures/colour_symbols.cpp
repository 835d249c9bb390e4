/*
 * Draws the mark that tells a piece's colour by shape rather than hue: a sun for colour 1 and a
 * leaf for any other value, centred on a point and sized by the look's scale. The shape's path is
 * built twice. It is first stroked wide in the halo colour and then filled in ink, so a rim of
 * halo shows outside the ink. The leaf then gets a midrib on top.
 */
#include "tools/gwdata/pictures/colour_symbols.h"

#include <cmath>
#include <numbers>

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// A round sun with eight pointed rays.
void AddSun(cairo_t* cr, double s) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 3.1 * s, 0, 2 * kPi);
  cairo_close_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    const double side = 0.36;
    // Each ray is a triangle with its base at radius 4.1 across ±0.36 rad and its tip at 6.6,
    // leaving a gap above the disc of radius 3.1.
    cairo_move_to(cr, std::cos(a - side) * 4.1 * s, std::sin(a - side) * 4.1 * s);
    cairo_line_to(cr, std::cos(a) * 6.6 * s, std::sin(a) * 6.6 * s);
    cairo_line_to(cr, std::cos(a + side) * 4.1 * s, std::sin(a + side) * 4.1 * s);
    cairo_close_path(cr);
  }
}

// A leaf from its stalk (lower left) to its tip (upper right).
void AddLeaf(cairo_t* cr, double s) {
  cairo_move_to(cr, -5.4 * s, 5.4 * s);
  cairo_curve_to(cr, -6.4 * s, -1.8 * s, -1.8 * s, -6.4 * s, 5.6 * s, -5.6 * s);
  cairo_curve_to(cr, 6.4 * s, 1.8 * s, 1.8 * s, 6.4 * s, -5.4 * s, 5.4 * s);
  cairo_close_path(cr);
}

void AddSymbol(cairo_t* cr, int colour, double s) {
  if (colour == 1) {
    AddSun(cr, s);
  } else {
    AddLeaf(cr, s);
  }
}

}  // namespace

void DrawColourSymbol(cairo_t* cr, Pt centre, int colour, const SymbolLook& look) {
  const double s = look.scale;
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  AddSymbol(cr, colour, s);
  SetColour(cr, look.halo, 0.95);
  cairo_set_line_width(cr, 2.6 * s);
  cairo_stroke(cr);
  // The stroke used up the path, so it is built again for the ink fill. Of the 2.6·s halo width,
  // the half inside the shape gets covered.
  AddSymbol(cr, colour, s);
  SetColour(cr, look.ink);
  cairo_fill(cr);
  if (colour != 1) {  // the leaf's midrib, in the rim's colour
    cairo_move_to(cr, -4.2 * s, 4.2 * s);
    cairo_curve_to(cr, -1.5 * s, 0.8 * s, 0.8 * s, -1.5 * s, 4.3 * s, -4.3 * s);
    SetColour(cr, look.halo, 0.9);
    cairo_set_line_width(cr, 1.0 * s);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace gwdata
