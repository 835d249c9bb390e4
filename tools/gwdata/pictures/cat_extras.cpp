/*
 * Draws the optional effects around the cat. DrawCatExtrasBehindPaws paints the flake and the sun
 * glint, meant to sit under raised paws. DrawCatExtras paints spray, shock lines and sparkles on
 * top. DrawWetDrips adds droplets around the head. Each effect is skipped when its strength is
 * 0.01 or less (0.05 for drips), and the strength also serves as its alpha.
 */
#include "tools/gwdata/pictures/cat_extras.h"

#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kWater = Hex(0x4FB3E8);

void DrawFlake(cairo_t* cr, Pt c, double spin, double alpha) {
  // A radial glow fades from 0.8·alpha at radius 2 to nothing at 13 behind the flake.
  cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, 2, c.x, c.y, 13);
  AddStop(glow, 0, Hex(0xCFEFFF), 0.8 * alpha);
  AddStop(glow, 1, Hex(0xCFEFFF), 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, c.x, c.y, 13, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same six-armed path is built twice: once stroked wide and dark, then narrow and white, so
  // the arms look outlined. The path is rebuilt because each stroke consumes it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 6; ++i) {
      // Arms are 60° apart and 8 long. Each carries two 3-long barbs at 5 from the centre, splayed
      // ±0.8 rad.
      const double a = spin + i * kPi / 3;
      const Pt dir{std::cos(a), std::sin(a)};
      cairo_move_to(cr, c.x, c.y);
      cairo_line_to(cr, c.x + dir.x * 8, c.y + dir.y * 8);
      const Pt mid = c + dir * 5;
      for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, mid.x, mid.y);
        cairo_line_to(cr, mid.x + std::cos(a + s * 0.8) * 3, mid.y + std::sin(a + s * 0.8) * 3);
      }
    }
    SetColour(cr, pass == 0 ? Hex(0x3C8FC8) : palette::kWhite, alpha);
    cairo_set_line_width(cr, pass == 0 ? 3.2 : 1.6);
    cairo_stroke(cr);
  }
}

void DrawSunGlint(cairo_t* cr, Pt c, double alpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, 4, c.x, c.y, 17);
  AddStop(glow, 0, Hex(0xFFD75E), 0.9 * alpha);
  AddStop(glow, 1, Hex(0xFFD75E), 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, c.x, c.y, 17, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Eight rays 45° apart run from radius 9 to 13.
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_move_to(cr, c.x + std::cos(a) * 9, c.y + std::sin(a) * 9);
    cairo_line_to(cr, c.x + std::cos(a) * 13, c.y + std::sin(a) * 13);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2);
  SetColour(cr, Hex(0xFFB020), alpha);
  cairo_stroke(cr);
  // The radius-7 disc gets a 2.6 rim, a diagonal gradient fill, then a 1.2 white line along the
  // middle of the rim; preserve keeps the circle for each step.
  cairo_arc(cr, c.x, c.y, 7, 0, 2 * kPi);
  SetColour(cr, Hex(0xD0741C), alpha);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* core = Linear(c + Pt{-7, -7}, Hex(0xFFFBE0), c + Pt{7, 7}, Hex(0xFFB830), alpha, alpha);
  cairo_set_source(cr, core);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(core);
  SetColour(cr, palette::kWhite, alpha);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void DrawDroplet(cairo_t* cr, Pt c, double angle, double size, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, angle);
  // In the local frame the tail point sits at −1.8·size on x and the round end at +size. Rotating
  // by angle points the round end along it.
  cairo_move_to(cr, -size * 1.8, 0);
  cairo_curve_to(cr, -size * 0.5, -size, size, -size, size, 0);
  cairo_curve_to(cr, size, size, -size * 0.5, size, -size * 1.8, 0);
  cairo_restore(cr);
  SetColour(cr, kWater, alpha);
  cairo_fill_preserve(cr);
  SetColour(cr, palette::kWhite, alpha * 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void DrawSpray(cairo_t* cr, double strength, double phase) {
  for (int k = 0; k < 14; ++k) {
    // Even k lean left of straight up and odd k lean right, and the spread grows with k. k = 0
    // gives −π/2 − 0.5 and k = 1 gives −π/2 + 0.69.
    const double a = -kPi / 2 + (k % 2 == 0 ? -1 : 1) * (0.5 + 0.19 * k);
    // Each droplet's travel wraps within 0..1, staggered by 0.37 per droplet. It sets the distance
    // from (64, 118), from 30 to 56, and fades the alpha to 30% at the far end.
    const double travel = std::fmod(phase * 0.5 + k * 0.37, 1.0);
    const Pt from{64, 118};
    const Pt at = from + Pt{std::cos(a), std::sin(a)} * (30 + 26 * travel);
    DrawDroplet(cr, at, a, 3.4, strength * (1 - 0.7 * travel));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2);
  SetColour(cr, palette::kWhite, 0.85 * strength);
  for (double side : {-1.0, 1.0}) {
    for (int k = 0; k < 2; ++k) {
      const double r = 44 + k * 7;
      // Two arcs of radius 44 and 51 on each side span ±0.5 rad around the right (0) or left (π)
      // direction. A new sub-path stops Cairo joining one arc to the next.
      cairo_arc(cr, 64, 118, r, side > 0 ? -0.5 : kPi - 0.5, side > 0 ? 0.5 : kPi + 0.5);
      cairo_new_sub_path(cr);
    }
  }
  cairo_stroke(cr);
}

void DrawShock(cairo_t* cr, Pt head, double alpha) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.6);
  for (int k = 0; k < 5; ++k) {
    // Five rays fan 0.42 rad apart around straight up. They reach 34..44 across and 36..46 upward,
    // so the fan is slightly taller than wide.
    const double a = -kPi / 2 + (k - 2) * 0.42;
    const Pt d{std::cos(a), std::sin(a)};
    const Pt p0 = head + Pt{d.x * 34, d.y * 36};
    const Pt p1 = head + Pt{d.x * 44, d.y * 46};
    cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
  }
  // A pale wide stroke and then a narrow red one over the same rays give each a light border.
  SetColour(cr, Hex(0xFFF2C0), alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, Hex(0xD9483B), alpha);
  cairo_stroke(cr);
}

void DrawTwinkle(cairo_t* cr, Pt c, double r, double alpha) {
  // Each quarter of the four-point star is a curve with both control points 0.15·r from the centre
  // on the diagonal, which pinches the sides inward.
  cairo_move_to(cr, c.x, c.y - r);
  cairo_curve_to(cr, c.x + r * 0.15, c.y - r * 0.15, c.x + r * 0.15, c.y - r * 0.15, c.x + r, c.y);
  cairo_curve_to(cr, c.x + r * 0.15, c.y + r * 0.15, c.x + r * 0.15, c.y + r * 0.15, c.x, c.y + r);
  cairo_curve_to(cr, c.x - r * 0.15, c.y + r * 0.15, c.x - r * 0.15, c.y + r * 0.15, c.x - r, c.y);
  cairo_curve_to(cr, c.x - r * 0.15, c.y - r * 0.15, c.x - r * 0.15, c.y - r * 0.15, c.x, c.y - r);
  SetColour(cr, palette::kWhite, alpha);
  cairo_fill(cr);
}

}  // namespace

void DrawCatExtrasBehindPaws(cairo_t* cr, const CatExtras& extras) {
  if (extras.flakeAlpha > 0.01) DrawFlake(cr, extras.flake, extras.flakeSpin, extras.flakeAlpha);
  if (extras.ballAlpha > 0.01) DrawSunGlint(cr, extras.ball, extras.ballAlpha);
}

void DrawCatExtras(cairo_t* cr, const CatExtras& extras, Pt head) {
  if (extras.spray > 0.01) DrawSpray(cr, extras.spray, extras.sprayPhase);
  if (extras.shock > 0.01) DrawShock(cr, head, extras.shock);
  if (extras.sparkle > 0.01) {
    const Pt spots[] = {{46, 80}, {84, 74}, {78, 100}, {40, 100}};
    for (int k = 0; k < 4; ++k) {
      // At sparkle 1, spot 0 gets 3 + 3.5·sin(π/2) = 6.5. Each later spot subtracts 0.08 more
      // inside the sine, so it grows a little later.
      const double r = 3 + 3.5 * std::sin(std::min(1.0, extras.sparkle * 1.3 - k * 0.08) * kPi * 0.5);
      DrawTwinkle(cr, spots[k], r, extras.sparkle);
    }
  }
}

void DrawWetDrips(cairo_t* cr, double wet, Pt head, double stretch) {
  if (wet < 0.05) return;
  const Pt spots[] = {{-20, -30}, {21, -28}, {-4, 24}, {6, 24}};
  for (int k = 0; k < 4; ++k) {
    // Odd k (k = 1, 3) drop a further 3·stretch. At stretch 1, k = 1 lands at head + (21, −21),
    // while k = 0 lands at head + (−20, −26).
    const Pt at = head + spots[k] + Pt{0, 4 + 3 * stretch * (k % 2)};
    // Angle π/2 turns the droplet's round end downward, so the tail points up.
    DrawDroplet(cr, at, kPi / 2, 2.2, wet);
  }
}

}  // namespace gwdata
