/*
 * Draws the play-screen pictures: the drop section (a wooden tub seen from above, with a whirlpool
 * in it) and the progress gauge (an empty tube and two segment colours). AddEllipse builds an
 * ellipse path by scaling a unit circle inside a save and restore pair. The path keeps its shape,
 * but the later strokes use unscaled line widths. Each picture is painted back to front on its own
 * canvas and returned under a fixed file name.
 */
#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/frame_pictures.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// Cairo's saved state does not include the path, so the ellipse survives the restore while the
// scaling is undone.
void AddEllipse(cairo_t* cr, Pt c, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Four foam arms start a quarter turn apart. Each arm sweeps 2.6π, which is 1.3 turns, in 24
// segments. Its radius shrinks from 0.92 of the ellipse to 0.92·0.15 of it.
void DrawWhirlpool(cairo_t* cr, Pt c, double rx, double ry) {
  AddEllipse(cr, c, rx, ry);
  cairo_pattern_t* water = cairo_pattern_create_radial(c.x, c.y + 2, 1, c.x, c.y, rx);
  AddStop(water, 0, Hex(0x0B2F4F));
  AddStop(water, 0.35, palette::kDeepSea);
  AddStop(water, 1, palette::kShallow);
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  // Foam arms spiralling into the middle.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int arm = 0; arm < 4; ++arm) {
    const double start = arm * kPi / 2;
    for (int s = 0; s < 24; ++s) {
      const double t0 = s / 24.0;
      const double t1 = (s + 1) / 24.0;
      const double a0 = start + t0 * 2.6 * kPi;
      const double a1 = start + t1 * 2.6 * kPi;
      const double r0 = 1 - t0 * 0.85;
      const double r1 = 1 - t1 * 0.85;
      cairo_move_to(cr, c.x + rx * r0 * std::cos(a0) * 0.92, c.y + ry * r0 * std::sin(a0) * 0.92);
      cairo_line_to(cr, c.x + rx * r1 * std::cos(a1) * 0.92, c.y + ry * r1 * std::sin(a1) * 0.92);
      // Each segment is stroked on its own, so every segment can fade and thin. The first has
      // alpha 0.75 and width 3.0; the last (t0=23/24) has alpha about 0.03 and width about 0.51.
      SetColour(cr, palette::kFoam, 0.75 * (1 - t0));
      cairo_set_line_width(cr, 2.6 * (1 - t0) + 0.4);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

Picture DrawDropSection() {
  Canvas canvas(120, 95);
  cairo_t* cr = canvas.cr();
  const Pt c{60, 44};
  // The canvas is 120×95. The shadow is drawn at (4,12) and the wall is drawn 9 pixels lower, both
  // inside the canvas.
  const double rx = 54;
  const double ry = 35;
  DrawSoftShape(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        AddEllipse(m, c + Pt{4, 12}, rx - 2, ry - 2);
        cairo_fill(m);
      },
      {0, 0}, 4, palette::kShadow, 0.5);
  // The tub's wall: staves seen from the front, lit from the left.
  AddEllipse(cr, c + Pt{0, 9}, rx, ry);
  // The lower ellipse, 9 pixels down, joined by this rectangle, forms the wall: a band 9 pixels
  // deep below the rim's middle.
  cairo_rectangle(cr, c.x - rx, c.y, 2 * rx, 9);
  cairo_pattern_t* wall = cairo_pattern_create_linear(c.x - rx, 0, c.x + rx, 0);
  AddStop(wall, 0, Hex(0xC79B6B));
  AddStop(wall, 0.5, Hex(0x9A6A45));
  AddStop(wall, 1, Hex(0x5E3D26));
  cairo_set_source(cr, wall);
  cairo_fill(cr);
  cairo_pattern_destroy(wall);
  for (int i = -5; i <= 5; ++i) {  // stave joints
    // Eleven joints, spaced rx/5.5 apart. Each runs 9 pixels down from the lower edge of the rim.
    // For example, i=0 gives a joint from y=79 to y=88. The max with 0 keeps the square root real.
    const double x = c.x + i * rx / 5.5;
    const double yTop = c.y + ry * std::sqrt(std::max(0.0, 1 - std::pow((x - c.x) / rx, 2)));
    cairo_move_to(cr, x, yTop);
    cairo_line_to(cr, x, yTop + 9);
  }
  SetColour(cr, Hex(0x4A2F1C), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The rim, a painted hoop with a light top edge.
  AddEllipse(cr, c, rx, ry);
  FillLinear(cr, c + Pt{-rx, -ry}, Hex(0x7FB6D9), c + Pt{rx, ry}, Hex(0x2D5F86));
  cairo_new_path(cr);
  // The whirlpool is inset by 7 and 5.5 pixels, so a ring of the filled rim stays visible as the
  // hoop.
  DrawWhirlpool(cr, c + Pt{0, 1}, rx - 7, ry - 5.5);
  AddEllipse(cr, c, rx - 3.5, ry - 3);
  SetColour(cr, palette::kWhite, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return {"DropSection.png", canvas.ToImage()};
}

std::vector<Picture> DrawProgressPictures() {
  std::vector<Picture> out;
  {
    // A glass tube (the seven segments fill it from 36 pixels down to 0) on a wooden foot.
    Canvas canvas(10, 42);
    cairo_t* cr = canvas.cr();
    // The rectangle is placed on half pixels, so its 1-pixel outline falls on whole pixels.
    cairo_rectangle(cr, 0.5, 0.5, 9, 37);
    FillLinear(cr, {0, 0}, Hex(0x2A4E6E), {10, 0}, Hex(0x10263A));
    SetColour(cr, Hex(0xE6F4FA), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The foot covers the lowest 6 rows and overlaps the bottom of the tube's outline.
    cairo_rectangle(cr, 0, 36, 10, 6);
    FillLinear(cr, {0, 36}, Hex(0xC79B6B), {0, 42}, Hex(0x6E4A2E));
    cairo_new_path(cr);
    out.push_back({"GProgress.png", canvas.ToImage()});
  }
  const std::pair<const char*, Rgb> segments[] = {{"GProgressGreen.png", Hex(0x59D46E)},
                                                   {"GProgressRed.png", Hex(0xF0553C)}};
  for (const auto& [name, colour] : segments) {
    Canvas canvas(10, 6);
    cairo_t* cr = canvas.cr();
    // The segment body shades from light to dark across its width. A 2×4 white stripe near its
    // left edge acts as the highlight.
    cairo_rectangle(cr, 1.5, 0.5, 7, 5);
    FillLinear(cr, {1.5, 0}, Lighter(colour, 0.45), {8.5, 0}, Darker(colour, 0.25));
    cairo_new_path(cr);
    cairo_rectangle(cr, 2.5, 1, 2, 4);
    SetColour(cr, palette::kWhite, 0.45);
    cairo_fill(cr);
    out.push_back({name, canvas.ToImage()});
  }
  return out;
}

}  // namespace gwdata
