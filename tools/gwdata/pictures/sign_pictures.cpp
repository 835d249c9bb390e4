/*
 * Draws the bonus-sign badges and the level-map markers as standalone pictures, each on its own
 * Canvas and returned with its file name. Each sign is a table entry pairing a badge colour with
 * an icon function. DrawSign lays down a blurred ground shadow, a halo and the badge disc, then
 * calls the icon at the badge centre. Map points use the same layering, with the mark value
 * choosing the glow and the centre symbol.
 */
#include "tools/gwdata/pictures/sign_pictures.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/style.h"
#include "tools/gwdata/pictures/tiles.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

void DrawSnowflake(cairo_t* cr, Pt c, double r) {
  // Round caps stay set on the context after the function, since there is no save/restore.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    // Six spokes 60° apart, the first pointing straight up (y points down, so -π/2 is up).
    const double a = i * kPi / 3 - kPi / 2;
    const Pt tip = c + Pt{std::cos(a), std::sin(a)} * r;
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, tip.x, tip.y);
    const Pt mid = c + Pt{std::cos(a), std::sin(a)} * (r * 0.6);
    // Two branches per spoke, at ±45° from it, starting 60% of the way out and 0.35 r long.
    for (int s = -1; s <= 1; s += 2) {
      const double b = a + s * kPi / 4;
      cairo_move_to(cr, mid.x, mid.y);
      cairo_line_to(cr, mid.x + std::cos(b) * r * 0.35, mid.y + std::sin(b) * r * 0.35);
    }
  }
  // All spokes and branches form one path, stroked once in white.
  cairo_set_line_width(cr, 1.8);
  SetColour(cr, palette::kWhite);
  cairo_stroke(cr);
}

void DrawSunIcon(cairo_t* cr, Pt c, double r) {
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const double b = a + kPi / 12;
    // Each of the 12 rays is a triangle: its base spans ±π/14 around angle a at 0.62 r, and its
    // tip lies at angle a (b - π/12 equals a) on the full radius.
    cairo_move_to(cr, c.x + std::cos(a - kPi / 14) * r * 0.62, c.y + std::sin(a - kPi / 14) * r * 0.62);
    cairo_line_to(cr, c.x + std::cos(b - kPi / 12) * r, c.y + std::sin(b - kPi / 12) * r);
    cairo_line_to(cr, c.x + std::cos(a + kPi / 14) * r * 0.62, c.y + std::sin(a + kPi / 14) * r * 0.62);
    cairo_close_path(cr);
  }
  SetColour(cr, Hex(0xFFF3B0));
  cairo_fill(cr);
  // The core disc is drawn after the rays, so it covers their bases; FillLinear keeps the path,
  // hence the cairo_new_path below.
  cairo_arc(cr, c.x, c.y, r * 0.55, 0, 2 * kPi);
  FillLinear(cr, c + Pt{-r, -r}, Hex(0xFFF8D0), c + Pt{r, r}, Hex(0xFFB020));
  cairo_new_path(cr);
}

void DrawDrop(cairo_t* cr, Pt c, double r) {
  // The drop starts at its tip, r above c, and curves into a half circle of radius 0.72 r centred
  // 0.35 r below c; the arc from 0 to π passes through the bottom because y points down.
  cairo_move_to(cr, c.x, c.y - r);
  cairo_curve_to(cr, c.x + r * 0.2, c.y - r * 0.5, c.x + r * 0.75, c.y, c.x + r * 0.72, c.y + r * 0.35);
  cairo_arc(cr, c.x, c.y + r * 0.35, r * 0.72, 0, kPi);
  cairo_curve_to(cr, c.x - r * 0.75, c.y, c.x - r * 0.2, c.y - r * 0.5, c.x, c.y - r);
  FillLinear(cr, c + Pt{-r, -r}, Hex(0xD8F4FF), c + Pt{r, r}, Hex(0x3FA7E0));
  // The gradient fill kept the outline, so the same path is stroked in white.
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A small highlight dot low on the drop's left side.
  cairo_arc(cr, c.x - r * 0.3, c.y + r * 0.3, r * 0.18, 0, 2 * kPi);
  SetColour(cr, palette::kWhite, 0.9);
  cairo_fill(cr);
}

void DrawBurst(cairo_t* cr, Pt c, double r) {
  Polygon pts;
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8 - kPi / 2;
    // Even points are the outer tips and odd ones the notches, giving eight tips starting straight
    // up.
    const double rr = (i % 2 == 0) ? r : r * 0.55;
    pts.push_back(c + Pt{std::cos(a), std::sin(a)} * rr);
  }
  AddPolygon(cr, pts);
  FillLinear(cr, c + Pt{-r, -r}, Hex(0xFFE680), c + Pt{r, r}, Hex(0xFF6A3D));
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, c.x, c.y, r * 0.3, 0, 2 * kPi);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);
}

// One bonus sign: its output file name, badge colour and the icon drawn on the badge.
struct BonusSignStyle {
  const char* name;
  Rgb badge;
  std::function<void(cairo_t*, Pt, double)> icon;
};

Picture DrawSign(const BonusSignStyle& item) {
  Canvas canvas(TileMetrics::kWidth, TileMetrics::kHeight);
  cairo_t* cr = canvas.cr();
  // Badge centre and radius within the tile-sized picture.
  const Pt c{27, 19};
  const double r = 14.5;
  DrawSoftShape(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        cairo_save(m);
        // The shadow is a flat ellipse at (30, 36), below and right of the badge: radius 13
        // squashed to 45% height (about 13 by 5.9 px), blurred by 2. The path is built under the
        // scale, so restoring before the fill keeps its shape.
        cairo_translate(m, 30, 36);
        cairo_scale(m, 1.0, 0.45);
        cairo_arc(m, 0, 0, 13, 0, 2 * kPi);
        cairo_restore(m);
        cairo_fill(m);
      },
      {0, 0}, 2, palette::kShadow, 0.5);
  // A halo from the badge edge to 5 px beyond, fading from 0.7 alpha to clear.
  cairo_pattern_t* halo = cairo_pattern_create_radial(c.x, c.y, r, c.x, c.y, r + 5);
  AddStop(halo, 0, Lighter(item.badge, 0.6), 0.7);
  AddStop(halo, 1, Lighter(item.badge, 0.6), 0);
  cairo_set_source(cr, halo);
  cairo_arc(cr, c.x, c.y, r + 5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  FillLinear(cr, c + Pt{-r, -r}, Lighter(item.badge, 0.35), c + Pt{r, r}, Darker(item.badge, 0.3));
  SetColour(cr, palette::kWhite, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The icon radius is 0.68 × 14.5 ≈ 9.9 px, about two thirds of the badge.
  item.icon(cr, c, r * 0.68);
  return {item.name, canvas.ToImage()};
}

Picture DrawMapPoint(const char* name, int size, Rgb fill, int mark) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const Pt c{size / 2.0, size / 2.0};
  // A 4 px margin leaves room for shadow and glow: the 26 px markers get r = 9, the 32 px one r =
  // 12.
  const double r = size / 2.0 - 4;
  DrawSoftShape(
      cr, size, size,
      [&](cairo_t* m) {
        // The shadow disc sits 1.5 px right and 2 px down of the marker before blurring.
        cairo_arc(m, c.x + 1.5, c.y + 2, r, 0, 2 * kPi);
        cairo_fill(m);
      },
      {0, 0}, 2, palette::kShadow, 0.55);
  if (mark == 2) {  // the current level glows
    // The glow spans from the disc edge to the canvas edge. It is painted before the disc, so the
    // disc covers its inner part.
    cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, r, c.x, c.y, size / 2.0);
    AddStop(glow, 0, palette::kSun, 0.9);
    AddStop(glow, 1, palette::kSun, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
  }
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  FillLinear(cr, c + Pt{-r, -r}, Lighter(fill, 0.4), c + Pt{r, r}, Darker(fill, 0.25));
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Round caps and joins soften the tick's ends and bend.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (mark == 1) {  // a tick
    cairo_move_to(cr, c.x - r * 0.45, c.y);
    cairo_line_to(cr, c.x - r * 0.1, c.y + r * 0.38);
    cairo_line_to(cr, c.x + r * 0.5, c.y - r * 0.35);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  } else if (mark == 2) {
    AddStar(cr, c, r * 0.62, r * 0.27);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
  } else {
    // Any mark other than 1 or 2 gives a plain translucent white dot.
    cairo_arc(cr, c.x, c.y, r * 0.3, 0, 2 * kPi);
    SetColour(cr, palette::kWhite, 0.8);
    cairo_fill(cr);
  }
  return {name, canvas.ToImage()};
}

}  // namespace

std::vector<Picture> DrawBonusSigns() {
  const BonusSignStyle signs[] = {
      {"BonusSignFlake.png", Hex(0x6FB8E8), DrawSnowflake},
      {"BonusSignSun.png", Hex(0xF29B30), DrawSunIcon},
      {"BonusSignWater.png", palette::kTeal, DrawDrop},
      {"BonusSignBoom.png", Hex(0xD9483B), DrawBurst},
  };
  std::vector<Picture> out;
  // Signs come out in table order: flake, sun, water, boom.
  for (const BonusSignStyle& s : signs) out.push_back(DrawSign(s));
  return out;
}

std::vector<Picture> DrawMapPoints() {
  // The current-level marker is 32 px, larger than the two 26 px markers.
  return {DrawMapPoint("MapPoint.png", 26, palette::kDarkSand, 0),
          DrawMapPoint("MapPointDone.png", 26, palette::kTeal, 1),
          DrawMapPoint("MapPointNow.png", 32, palette::kCoral, 2)};
}

}  // namespace gwdata
