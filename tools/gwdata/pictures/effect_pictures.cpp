/*
 * Paints the small effect sprites: fourteen named pictures, returned by DrawEffectPictures in a
 * fixed order. Most are built from two helpers. Glow fills a disc with a radial fade, and Rays
 * strokes lines crossing the centre whose gradient fades toward both ends. The others are paths
 * filled with gradients, and some are softened afterwards with the canvas blur. Each helper
 * destroys the patterns it creates once it has filled or stroked with them.
 */
#include "tools/gwdata/pictures/effect_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// A soft round glow fading from `core` in the middle to nothing at `radius`.
void Glow(cairo_t* cr, Pt c, double radius, Rgb core, Rgb rim, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
  // The core colour fades to the rim colour at 35% of the radius (at 55% of the alpha) and to
  // nothing at the edge. With radius 8, the rim colour is reached 2.8 px out.
  AddStop(p, 0, core, alpha);
  AddStop(p, 0.35, rim, alpha * 0.55);
  AddStop(p, 1, rim, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, c.x, c.y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Thin light rays from the centre: a sun glint on water.
void Rays(cairo_t* cr, Pt c, int count, double length, double width, double turn) {
  for (int i = 0; i < count; ++i) {
    // Each line passes through the centre in both directions, so `count` lines spread over half a
    // turn give twice as many points. In Sparkle, 4 lines at 0°, 45°, 90° and 135° give eight
    // points.
    const double a = turn + i * kPi / count;
    const double dx = std::cos(a) * length;
    const double dy = std::sin(a) * length;
    cairo_pattern_t* p = cairo_pattern_create_linear(c.x - dx, c.y - dy, c.x + dx, c.y + dy);
    AddStop(p, 0, palette::kWhite, 0);
    AddStop(p, 0.5, palette::kWhite, 1);
    AddStop(p, 1, palette::kWhite, 0);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, i % 2 == 0 ? width : width * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Odd lines are thinner and 55% as long. Their ends sit 22.5% along the full-length gradient,
    // so they stop at 45% alpha rather than fading out.
    const double k = i % 2 == 0 ? 1.0 : 0.55;
    cairo_move_to(cr, c.x - dx * k, c.y - dy * k);
    cairo_line_to(cr, c.x + dx * k, c.y + dy * k);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
  }
}

Picture Sparkle() {
  Canvas canvas(24, 24);
  const Pt c{12, 12};
  Glow(canvas.cr(), c, 8, palette::kWhite, palette::kSun, 0.9);
  Rays(canvas.cr(), c, 4, 11, 1.8, 0);
  return {"fxSparkle.png", canvas.ToImage()};
}

Picture Glint() {
  Canvas canvas(40, 40);
  const Pt c{20, 20};
  Glow(canvas.cr(), c, 12, palette::kWhite, palette::kShallow, 0.8);
  // A turn of π/4 puts the even, longer lines on the diagonals, the reverse of Sparkle. The
  // second, small glow brightens the centre.
  Rays(canvas.cr(), c, 4, 19, 2.2, kPi / 4);
  Glow(canvas.cr(), c, 4, palette::kWhite, palette::kWhite, 1);
  return {"fxGlint.png", canvas.ToImage()};
}

Picture Droplet() {
  Canvas canvas(12, 16);
  cairo_t* cr = canvas.cr();
  // A falling drop: round belly, pointed top.
  cairo_move_to(cr, 6, 1);
  cairo_curve_to(cr, 8, 6, 11, 8, 11, 11);
  // With y pointing down, the arc from 0 to π runs from (11, 11) through the bottom (6, 16) to (1,
  // 11), forming the drop's belly.
  cairo_arc(cr, 6, 11, 5, 0, kPi);
  cairo_curve_to(cr, 1, 8, 4, 6, 6, 1);
  cairo_close_path(cr);
  // The gradient's inner circle sits up and left of the belly's centre, so the drop looks lit from
  // the top-left.
  cairo_pattern_t* body = cairo_pattern_create_radial(4.5, 9, 0.5, 6, 11, 6);
  AddStop(body, 0, palette::kWhite, 0.95);
  AddStop(body, 0.5, palette::kShallow, 0.85);
  AddStop(body, 1, palette::kSea, 0.8);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_arc(cr, 4.3, 9.5, 1.3, 0, 2 * kPi);
  SetColour(cr, palette::kWhite, 0.9);
  cairo_fill(cr);
  return {"fxDroplet.png", canvas.ToImage()};
}

Picture Foam() {
  Canvas canvas(18, 18);
  cairo_t* cr = canvas.cr();
  const struct { double x, y, r; } bubbles[] = {{8, 9, 5}, {13, 7, 3.2}, {12, 13, 2.6}, {4.5, 13, 2.2}, {5, 5, 2}};
  for (const auto& b : bubbles) {
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
    // Each bubble gets its own gradient focused 0.3·r up and left of its centre. Later bubbles
    // cover earlier ones.
    cairo_pattern_t* p = cairo_pattern_create_radial(b.x - b.r * 0.3, b.y - b.r * 0.3, 0, b.x, b.y, b.r);
    AddStop(p, 0, palette::kWhite, 0.95);
    AddStop(p, 0.7, palette::kFoam, 0.7);
    AddStop(p, 1, palette::kShallow, 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  return {"fxFoam.png", canvas.ToImage()};
}

Picture Spark() {
  Canvas canvas(14, 14);
  Glow(canvas.cr(), {7, 7}, 7, palette::kWhite, Hex(0xFFB347), 1);
  Glow(canvas.cr(), {7, 7}, 3, palette::kWhite, palette::kSun, 1);
  return {"fxSpark.png", canvas.ToImage()};
}

Picture FireBall() {
  Canvas canvas(28, 28);
  cairo_t* cr = canvas.cr();
  Glow(cr, {14, 14}, 14, Hex(0xFFD36E), Hex(0xFF5A1F), 0.9);
  // The inner glow sits 2 px up and left of the outer one.
  Glow(cr, {12, 12}, 7, palette::kWhite, palette::kSun, 1);
  return {"fxFireBall.png", canvas.ToImage()};
}

Picture Smoke() {
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.cr();
  const struct { double x, y, r; } puffs[] = {{16, 17, 10}, {10, 14, 7}, {22, 13, 7}, {15, 9, 6}};
  for (const auto& p : puffs) {
    cairo_arc(cr, p.x, p.y, p.r, 0, 2 * kPi);
    FillLinear(cr, {p.x - p.r, p.y - p.r}, palette::kGullGrey, {p.x + p.r, p.y + p.r}, Hex(0x8A98A6));
    cairo_new_path(cr);
  }
  // The blur merges the separate puffs into one soft cloud.
  canvas.Blur(2);
  return {"fxSmoke.png", canvas.ToImage()};
}

Picture PaintSplat() {
  Canvas canvas(30, 30);
  cairo_t* cr = canvas.cr();
  // White, so the effect's tint gives it any colour.
  const Pt c{15, 15};
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * kPi / 16;
    // The radius jumps to 12.5 on every third point and shrinks by 0.6 per step of i mod 5. For
    // example, i = 3 gives 12.5 − 1.8 = 10.7 and i = 4 gives 9 − 2.4 = 6.6. This keeps even the
    // longest point inside the 30 px canvas.
    const double r = (i % 3 == 0 ? 12.5 : 9.0) - (i % 5) * 0.6;
    if (i == 0) {
      cairo_move_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
    } else {
      cairo_line_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
  SetColour(cr, palette::kWhite, 0.95);
  cairo_fill(cr);
  cairo_arc(cr, 11, 11, 3, 0, 2 * kPi);
  SetColour(cr, palette::kWhite, 1);
  cairo_fill(cr);
  canvas.Blur(1);
  return {"fxPaint.png", canvas.ToImage()};
}

Picture Star() {
  Canvas canvas(30, 30);
  cairo_t* cr = canvas.cr();
  Glow(cr, {15, 15}, 15, palette::kSun, palette::kGold, 0.6);
  AddStar(cr, {15, 15.5}, 11, 5);
  FillLinear(cr, {6, 5}, palette::kWhite, {24, 26}, palette::kGold);
  cairo_new_path(cr);
  return {"fxStar.png", canvas.ToImage()};
}

Picture Arrow() {
  Canvas canvas(30, 40);
  cairo_t* cr = canvas.cr();
  // A painted wooden pointer, pointing down at what the hint means.
  auto shape = [](cairo_t* c) {
    cairo_move_to(c, 10, 2);
    cairo_line_to(c, 20, 2);
    cairo_line_to(c, 20, 20);
    cairo_line_to(c, 27, 20);
    cairo_line_to(c, 15, 36);
    cairo_line_to(c, 3, 20);
    cairo_line_to(c, 10, 20);
    cairo_close_path(c);
  };
  // The same path lambda is used twice: once for the soft shadow mask and once for the pointer
  // itself.
  DrawSoftShape(cr, canvas.width(), canvas.height(), [&](cairo_t* m) { shape(m); cairo_fill(m); }, {1, 2}, 2,
                palette::kShadow, 0.5);
  shape(cr);
  FillLinear(cr, {3, 0}, Lighter(palette::kCoral, 0.2), {27, 36}, palette::kTerracotta);
  SetColour(cr, palette::kWhite, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return {"fxArrow.png", canvas.ToImage()};
}

// A mouse arrow whose tip is the picture's top-left pixel, so the game's hot spot lands on it.
void CursorArrow(cairo_t* cr, Rgb fill, Rgb edge) {
  cairo_move_to(cr, 1, 1);
  cairo_line_to(cr, 1, 24);
  cairo_line_to(cr, 7, 18.5);
  cairo_line_to(cr, 11, 28);
  cairo_line_to(cr, 15, 26.5);
  cairo_line_to(cr, 11, 17.5);
  cairo_line_to(cr, 19, 17.5);
  cairo_close_path(cr);
  FillLinear(cr, {1, 1}, palette::kWhite, {15, 28}, fill);
  SetColour(cr, edge);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

Picture Cursor() {
  Canvas canvas(30, 42);
  CursorArrow(canvas.cr(), palette::kGullGrey, palette::kDeepSea);
  return {"fxCursor.png", canvas.ToImage()};
}

Picture MagicCursor() {
  Canvas canvas(30, 42);
  cairo_t* cr = canvas.cr();
  // The glow is drawn first so that it sits under the arrow's tip.
  Glow(cr, {4, 4}, 6, palette::kWhite, palette::kGold, 0.8);
  CursorArrow(cr, palette::kGold, Hex(0x7A4A12));
  AddStar(cr, {22, 32}, 6, 2.6);
  FillLinear(cr, {16, 26}, palette::kWhite, {28, 38}, palette::kGold);
  cairo_new_path(cr);
  return {"fxMagicCursor.png", canvas.ToImage()};
}

Picture Marker() {
  Canvas canvas(40, 40);
  cairo_t* cr = canvas.cr();
  // A ring of light on the water round the map point.
  cairo_arc(cr, 20, 20, 15, 0, 2 * kPi);
  SetColour(cr, palette::kWhite, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The blur softens only what is drawn so far, so this ring becomes a halo. The thin sun-coloured
  // ring drawn after it stays sharp.
  canvas.Blur(1);
  cairo_arc(cr, 20, 20, 15, 0, 2 * kPi);
  SetColour(cr, palette::kSun, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return {"fxMarker.png", canvas.ToImage()};
}

Picture Paw() {
  Canvas canvas(16, 16);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, 8, 11);
  cairo_scale(cr, 4, 3.2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The pad's path survives the restore, but the toes are added unscaled. Each toe starts a new
  // sub-path so no line joins it to the last, and one fill covers all five shapes.
  cairo_restore(cr);
  for (const Pt toe : {Pt{3, 5.5}, Pt{6.3, 3.2}, Pt{9.7, 3.2}, Pt{13, 5.5}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, toe.x, toe.y, 1.8, 0, 2 * kPi);
  }
  SetColour(cr, Hex(0x5E3D26), 0.85);
  cairo_fill(cr);
  return {"fxPaw.png", canvas.ToImage()};
}

}  // namespace

std::vector<Picture> DrawEffectPictures() {
  // The order of this list is the order of the returned pictures.
  return {Sparkle(), Glint(),  Droplet(), Foam(),  Spark(),       FireBall(), Smoke(),
          PaintSplat(), Star(), Arrow(),  Cursor(), MagicCursor(), Marker(),   Paw()};
}

}  // namespace gwdata
