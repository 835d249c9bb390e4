/*
 * Draws seaside props straight into a Cairo context with fixed proportions. The lighthouse and
 * gull build paths from the given position and size. The boat sets up its own translated, scaled
 * coordinates and restores them afterwards. Colours come from the shared palette and fill helpers,
 * and each function's last fill or stroke consumes its path.
 */
#include "tools/gwdata/pictures/seaside_props.h"

namespace gwdata {

void DrawLighthouse(cairo_t* cr, double x, double ground, double h) {
  // Base half-width is 18% of the height and top half-width 11%, so the tower tapers; with h = 100
  // the base is 36 px wide and the top 22 px.
  const double wb = h * 0.18;
  const double wt = h * 0.11;
  cairo_move_to(cr, x - wb, ground);
  cairo_line_to(cr, x - wt, ground - h);
  cairo_line_to(cr, x + wt, ground - h);
  cairo_line_to(cr, x + wb, ground);
  cairo_close_path(cr);
  FillLinear(cr, {x - wb, 0}, palette::kWhite, {x + wb, 0}, Hex(0xB9C4CC));
  // FillLinear keeps the path, so it is cleared here; otherwise the following rectangles would be
  // added to the tower outline.
  cairo_new_path(cr);
  for (int k = 1; k <= 2; ++k) {  // red bands
    const double y = ground - h * k / 3.0;
    cairo_rectangle(cr, x - wb, y, 2 * wb, h * 0.1);
  }
  cairo_save(cr);
  cairo_move_to(cr, x - wb, ground);
  cairo_line_to(cr, x - wt, ground - h);
  cairo_line_to(cr, x + wt, ground - h);
  cairo_line_to(cr, x + wb, ground);
  cairo_clip(cr);
  SetColour(cr, Hex(0xD2503C));
  cairo_fill(cr);
  cairo_restore(cr);
  // The lamp room sits on the tower top, 1.6 top half-widths wide and 1.4 tall; with h = 100 (wt =
  // 11) it is 17.6 by 15.4 px.
  cairo_rectangle(cr, x - wt * 0.8, ground - h - wt * 1.4, wt * 1.6, wt * 1.4);
  SetColour(cr, Hex(0xFFE9A0));
  cairo_fill(cr);
  // The roof overhangs the lamp room by 0.2 wt on each side and peaks 2.6 wt above the tower top.
  cairo_move_to(cr, x - wt * 1.2, ground - h - wt * 1.4);
  cairo_line_to(cr, x, ground - h - wt * 2.6);
  cairo_line_to(cr, x + wt * 1.2, ground - h - wt * 1.4);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x2E3A44));
  cairo_fill(cr);
}

void DrawBoat(cairo_t* cr, Pt c, double s, Rgb hull) {
  // A small fishing boat seen from above and a little from the side, bow to the right.
  cairo_save(cr);
  // Everything below is in boat units: the hull spans x from -22 to 24, so at s = 1 the boat is 46
  // px long.
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, s, s);
  // The shadow outline is the hull shape 2 units lower. It is filled with translucent shadow
  // colour before the hull, so the hull covers most of it.
  cairo_move_to(cr, -22, 2);
  cairo_curve_to(cr, -20, 10, 14, 10, 24, 0);
  cairo_curve_to(cr, 14, -6, -18, -6, -22, 2);
  cairo_close_path(cr);
  SetColour(cr, palette::kShadow, 0.25);
  cairo_save(cr);
  cairo_translate(cr, 3, 5);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  // fill_preserve kept the shadow path; clearing it stops the hull fill from including it.
  cairo_new_path(cr);
  cairo_move_to(cr, -22, 0);
  cairo_curve_to(cr, -20, 9, 14, 9, 24, -2);
  cairo_curve_to(cr, 14, -8, -18, -8, -22, 0);
  cairo_close_path(cr);
  // Vertical gradient, lighter at the hull's top edge and darker at its bottom, matching light
  // from above.
  FillLinear(cr, {0, -8}, Lighter(hull, 0.2), {0, 9}, Darker(hull, 0.3));
  cairo_new_path(cr);
  cairo_move_to(cr, -18, -1);
  cairo_curve_to(cr, -14, -5, 12, -5, 19, -2);
  cairo_curve_to(cr, 12, 2, -14, 3, -18, -1);
  SetColour(cr, Hex(0xE8D6B0));
  cairo_fill(cr);
  cairo_rectangle(cr, -8, -7, 9, 6);
  FillLinear(cr, {-8, 0}, palette::kWhite, {1, 0}, Hex(0xBFC8CF));
  cairo_new_path(cr);
  // The mast is a thin brown post at x = 5, reaching 26 units above the centre.
  cairo_rectangle(cr, 5, -26, 1.4, 24);
  SetColour(cr, Hex(0x6B4E2E));
  cairo_fill(cr);
  // Undoes the translate and scale, so later drawing in the caller's coordinates is unaffected.
  cairo_restore(cr);
}

void DrawFlyingGull(cairo_t* cr, Pt c, double s) {
  // Each wing starts at a tip 7s left or right of c and 1s above it, and both meet at c, giving a
  // shallow M whose size scales with s.
  cairo_move_to(cr, c.x - 7 * s, c.y - 1 * s);
  cairo_curve_to(cr, c.x - 5 * s, c.y - 4 * s, c.x - 2 * s, c.y - 3 * s, c.x, c.y);
  cairo_curve_to(cr, c.x + 2 * s, c.y - 3 * s, c.x + 5 * s, c.y - 4 * s, c.x + 7 * s, c.y - 1 * s);
  // Cap and width are set without save/restore, so they stay in effect for the caller's next
  // strokes.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.6 * s);
  SetColour(cr, palette::kWhite, 0.95);
  cairo_stroke(cr);
}

}  // namespace gwdata
