/*
 * Shared pieces for drawing the cat, used by the head drawing among others: a palette that darkens
 * as the cat gets wet, a tufted ellipse path, a radial fur fill that keeps the path, and a
 * two-pass outlined limb stroke.
 */
#include "tools/gwdata/pictures/cat_look.h"

#include <cmath>
#include <numbers>

namespace gwdata {

CatColours CatColours::Of(double wet) {
  // Each fur and white colour moves toward the same dull brown, by up to 45% at wet 1. The outline
  // mixes fully to its wet colour.
  const auto soak = [wet](Rgb c) { return Mix(c, Hex(0x6E5A4E), 0.45 * wet); };
  return {soak(Hex(0xF8C88A)), soak(Hex(0xEC9A4E)), soak(Hex(0xC06A30)), soak(Hex(0xB35A26)),
          soak(Hex(0xFFF9F0)), soak(Hex(0xE2D3C3)), Mix(Hex(0x5A301A), Hex(0x3A3230), wet)};
}

void AddFurEllipse(cairo_t* cr, Pt centre, double rx, double ry, double rough, int tufts) {
  const int points = tufts * 2;
  for (int k = 0; k < points; ++k) {
    const double a = 2 * std::numbers::pi * k / points;
    // Even points stand out by rough and odd points pull in by 0.3 × rough. With rough 0.1 the
    // radius factors alternate 1.1 and 0.97.
    const double r = 1 + (k % 2 == 0 ? rough : -0.3 * rough);
    const double x = centre.x + std::cos(a) * rx * r;
    const double y = centre.y + std::sin(a) * ry * r;
    if (k == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void FillFur(cairo_t* cr, const CatColours& c, Pt centre, double radius) {
  // The light centre is offset up-left by 0.35 and 0.45 of the radius. The outer circle of 1.25 ×
  // radius puts furDark just past the shape's edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(centre.x - radius * 0.35, centre.y - radius * 0.45,
                                                   radius * 0.1, centre.x, centre.y, radius * 1.25);
  AddStop(p, 0, c.furLight);
  AddStop(p, 0.55, c.fur);
  AddStop(p, 1, c.furDark);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // cairo_set_source holds its own reference to the pattern, so destroying it here leaves the
  // source usable.
  cairo_pattern_destroy(p);
}

void StrokeLimb(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double width, Rgb colour, Rgb outline) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Pass 0 strokes the outline colour wider by kCatOutlineWidth. Pass 1 strokes the colour on top
  // at the given width, leaving half the outline width showing on each side.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, p0.x, p0.y);
    cairo_curve_to(cr, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    SetColour(cr, pass == 0 ? outline : colour);
    cairo_set_line_width(cr, pass == 0 ? width + kCatOutlineWidth : width);
    cairo_stroke(cr);
  }
}

}  // namespace gwdata
