/*
 * Paints the far side of the bay along kHorizon and the light effects laid over a finished
 * panorama. DrawFarShore lays a back hill line seeded by the scene number, then that scene's
 * landmarks through the private helpers, then a low front hill line that hides their feet. Hill
 * shapes come from Ridge, which seeds its own generator, so one seed always gives one line.
 * Houses, ledges, gulls, stars, rain, lanterns and bursts draw on the caller's RandomSource
 * instead, so the order of calls decides what each one draws. y grows downward, so a smaller y is
 * higher in the picture.
 */
#include "tools/gwdata/pictures/far_shore.h"

#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/seaside_props.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// Sums four sines whose frequencies and phases come from a generator reseeded with `seed` on every
// call, so every x of one line sees the same waves and the line is continuous and repeatable. Each
// term takes away 0 to amp/(k+1), so y stays between base and about base - 2.08 * amp; amp 20
// rises up to about 42 above base. Later terms are faster and smaller.
double Ridge(double x, double base, double amp, unsigned seed) {
  gw::RandomSource r(seed);
  double y = base;
  for (int k = 0; k < 4; ++k) {
    const double freq = (0.002 + r.NextDouble() * 0.006) * (k + 1);
    y -= amp / (k + 1) * (0.5 + 0.5 * std::sin(x * freq + r.NextDouble() * 6.28));
  }
  return y;
}

const Rgb kWalls[] = {palette::kWhite, Hex(0xF3E1C7), Hex(0xDDEBF0), Hex(0xF6D2C4)};

void DrawTownStrip(cairo_t* cr, double from, double to, double ground, gw::RandomSource& random) {
  // Houses march right from `from` with gaps of 14 to 34, each 7 to 12 wide and 5 to 11 tall; the
  // last one may start just before `to` and reach past it.
  for (double x = from; x < to; x += 14 + random.NextDouble() * 20) {
    DrawFarHouse(cr, x, ground, 7 + random.NextDouble() * 5, 5 + random.NextDouble() * 6, kWalls[random.Next(4)]);
  }
}

// A headland: a rounded rock mass with a green top, from `x0` to `x1`, rising to `top`.
void DrawHeadland(cairo_t* cr, double x0, double x1, double top, Rgb rock) {
  // The outline starts and ends 4 below the horizon, where the front hill line drawn last in
  // DrawFarShore covers its base.
  cairo_move_to(cr, x0, kHorizon + 4);
  // Control points at fixed fractions of the span put the crest at about `top` between 0.4 and 0.6
  // of the width; the right side drops more steeply through x1 - 10.
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.15, top, x0 + (x1 - x0) * 0.4, top - 4, x0 + (x1 - x0) * 0.6, top);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.8, top + 2, x1 - 10, top + 18, x1, kHorizon + 4);
  cairo_close_path(cr);
  FillLinear(cr, {x0, 0}, Lighter(rock, 0.2), {x1, 0}, Darker(rock, 0.25));
  cairo_new_path(cr);
  // The green cap spans 0.1 to 0.85 of the width, bulging above top + 10 and returning through 0.7
  // and 0.5 of the width.
  cairo_move_to(cr, x0 + (x1 - x0) * 0.1, top + 10);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, top - 5, x0 + (x1 - x0) * 0.6, top - 5, x0 + (x1 - x0) * 0.85, top + 8);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.7, top + 12);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.5, top + 6, x0 + (x1 - x0) * 0.3, top + 8, x0 + (x1 - x0) * 0.1, top + 10);
  SetColour(cr, Hex(0x8DB46E));
  cairo_fill(cr);
}

void DrawPierOnPiles(cairo_t* cr, double x0, double x1, double y) {
  // One pile every 9 units, x1 included when it falls on the step; all piles fill in one pass.
  for (double x = x0; x <= x1; x += 9) {
    cairo_rectangle(cr, x, y, 1.2, 6);
  }
  SetColour(cr, Hex(0x5B4A3C));
  cairo_fill(cr);
  // The deck overhangs the end piles by 2 on each side and sits on their tops.
  cairo_rectangle(cr, x0 - 2, y - 2, x1 - x0 + 4, 2.5);
  SetColour(cr, Hex(0xB89572));
  cairo_fill(cr);
}

void DrawSpire(cairo_t* cr, double x, double ground, double h, bool clock) {
  cairo_rectangle(cr, x - 4, ground - h, 8, h);
  FillLinear(cr, {x - 4, 0}, palette::kWhite, {x + 4, 0}, Hex(0xC9CFD4));
  cairo_new_path(cr);
  cairo_move_to(cr, x - 5, ground - h);
  // The clock tower gets a low terracotta roof 7 tall and a lit dial 5 under the eaves; the plain
  // spire gets a slate point 16 tall.
  cairo_line_to(cr, x, ground - h - (clock ? 7 : 16));
  cairo_line_to(cr, x + 5, ground - h);
  cairo_close_path(cr);
  SetColour(cr, clock ? palette::kTerracotta : Hex(0x5D7A8C));
  cairo_fill(cr);
  if (clock) {
    cairo_arc(cr, x, ground - h + 5, 2.2, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFF3C4));
    cairo_fill(cr);
  }
}

void DrawBeachHuts(cairo_t* cr, double from, double to, double ground) {
  const Rgb huts[] = {palette::kCoral, Hex(0x7CCFE0), Hex(0xF4C542), palette::kWhite, Hex(0x9BD19A)};
  int k = 0;
  // Huts stand every 11 units and cycle through the five colours, so the sixth repeats the first.
  for (double x = from; x < to; x += 11, ++k) {
    DrawFarHouse(cr, x, ground, 7, 6, huts[k % 5]);
  }
}

void DrawCrane(cairo_t* cr, double x, double ground, double h, double jib) {
  // One path holds the mast, the jib reaching right and dropping 3, a counterjib a quarter as long
  // to the left, and a hook line hanging 11 from 0.9 of the jib; one stroke draws them all.
  cairo_move_to(cr, x, ground);
  cairo_line_to(cr, x, ground - h);
  cairo_line_to(cr, x + jib, ground - h + 3);
  cairo_move_to(cr, x - jib * 0.25, ground - h + 1);
  cairo_line_to(cr, x, ground - h);
  cairo_move_to(cr, x + jib * 0.9, ground - h + 3);
  cairo_line_to(cr, x + jib * 0.9, ground - h + 14);
  SetColour(cr, Hex(0x4F5D6A));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void DrawHullOnStocks(cairo_t* cr, double x, double ground) {
  cairo_move_to(cr, x, ground - 9);
  cairo_curve_to(cr, x + 10, ground - 1, x + 30, ground - 1, x + 40, ground - 10);
  cairo_close_path(cr);
  SetColour(cr, palette::kWood);
  cairo_fill(cr);
  for (int k = 0; k < 2; ++k) cairo_rectangle(cr, x + 12 + 14 * k, ground - 27, 1.2, 19);
  SetColour(cr, Hex(0x5B4A3C));
  cairo_fill(cr);
}

void DrawWindmill(cairo_t* cr, double x, double ground) {
  // The tower is a far house 8 wide placed at x - 4, so it is centred on x; the hub at ground - 15
  // sits just above its 14-high walls.
  DrawFarHouse(cr, x - 4, ground, 8, 14, palette::kWhite);
  for (int k = 0; k < 4; ++k) {
    // Four sails 11 long at 45, 135, 225 and 315 degrees make an X.
    const double a = kPi / 4 + k * kPi / 2;
    cairo_move_to(cr, x, ground - 15);
    cairo_line_to(cr, x + 11 * std::cos(a), ground - 15 + 11 * std::sin(a));
  }
  SetColour(cr, Hex(0x6B5848));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

void DrawChalkCliffs(cairo_t* cr, double w) {
  cairo_move_to(cr, 0, kHorizon + 4);
  // The crest and the gullies below call Ridge with the same seed 61 and base, so they follow this
  // cliff top exactly.
  for (double x = 0; x <= w; x += 10) cairo_line_to(cr, x, Ridge(x, kHorizon - 14, 18, 61));
  cairo_line_to(cr, w, kHorizon + 4);
  cairo_close_path(cr);
  FillLinear(cr, {0, kHorizon - 34}, Hex(0xFBF8EF), {0, kHorizon + 4}, Hex(0xD8D5CC));
  cairo_new_path(cr);
  for (double x = 0; x <= w; x += 10) {  // the green crest and the shade of the gullies
    const double y = Ridge(x, kHorizon - 14, 18, 61);
    // Each strip is 10.5 wide on a 10 step, so neighbours overlap by 0.5 and leave no seam.
    cairo_rectangle(cr, x, y - 1, 10.5, 3.5);
  }
  SetColour(cr, Hex(0x8DB46E));
  cairo_fill(cr);
  // Gullies every 37 from x = 17, each running from 5 under the crest to just below the horizon
  // and leaning 3 to the right.
  for (double x = 17; x < w; x += 37) {
    cairo_move_to(cr, x, Ridge(x, kHorizon - 14, 18, 61) + 5);
    cairo_line_to(cr, x + 3, kHorizon + 3);
  }
  SetColour(cr, Hex(0xB9BDC0), 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void DrawFort(cairo_t* cr, double x, double ground) {
  // The 90-wide wall with merlons every 6 and the keep 18 wide at x + 34 join one path, so one
  // gradient shades them together.
  cairo_rectangle(cr, x, ground - 12, 90, 12);
  for (double m = x; m < x + 90; m += 6) cairo_rectangle(cr, m, ground - 15, 3.5, 3);
  cairo_rectangle(cr, x + 34, ground - 28, 18, 16);
  for (double m = x + 34; m < x + 52; m += 5) cairo_rectangle(cr, m, ground - 31, 3, 3);
  FillLinear(cr, {x, 0}, Hex(0xE3D9C4), {x + 90, 0}, Hex(0xA99E8A));
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 43, ground - 44, 1.2, 13);
  SetColour(cr, Hex(0x4A5560));
  cairo_fill(cr);
  cairo_rectangle(cr, x + 44, ground - 44, 9, 5);
  SetColour(cr, palette::kCoral);
  cairo_fill(cr);
}

void DrawGullRock(cairo_t* cr, double x, double w, gw::RandomSource& random) {
  cairo_move_to(cr, x, kHorizon + 6);
  // The peak sits at a fixed y near 26, not relative to the horizon, so the rock stands far above
  // the town line.
  cairo_curve_to(cr, x + w * 0.1, 44, x + w * 0.3, 26, x + w * 0.5, 27);
  cairo_curve_to(cr, x + w * 0.7, 28, x + w * 0.85, 46, x + w, kHorizon + 6);
  cairo_close_path(cr);
  FillLinear(cr, {x, 0}, Hex(0xA8A49C), {x + w, 0}, Hex(0x5F5C58));
  cairo_new_path(cr);
  for (int k = 0; k < 9; ++k) {  // white ledges where the gulls nest
    // Nine ledges lie in the middle half of the rock's width, between y 34 and 60, and fill as one
    // path.
    const double lx = x + w * (0.25 + random.NextDouble() * 0.5);
    cairo_rectangle(cr, lx, 34 + random.NextDouble() * 26, 5 + random.NextDouble() * 6, 1.5);
  }
  SetColour(cr, palette::kWhite, 0.85);
  cairo_fill(cr);
  for (int k = 0; k < 8; ++k) {
    DrawFlyingGull(cr, {x + random.NextDouble() * w, 26 + random.NextDouble() * 14}, 0.5);
  }
}

}  // namespace

void DrawHills(cairo_t* cr, double w, double base, double amp, Rgb colour, unsigned seed) {
  // The shape closes 40 below base, so no sky shows under the hills.
  cairo_move_to(cr, 0, base + 40);
  for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, Ridge(x, base, amp, seed));
  cairo_line_to(cr, w, base + 40);
  cairo_close_path(cr);
  FillLinear(cr, {0, base - amp}, Lighter(colour, 0.15), {0, base + 20}, colour);
  cairo_new_path(cr);
}

void DrawFarHouse(cairo_t* cr, double x, double ground, double w, double h, Rgb wall) {
  // The gable overhangs 1.5 on each side and rises 0.45 of the width; the window is a quarter
  // wide, between 0.6 and 0.3 of the height above ground.
  cairo_rectangle(cr, x, ground - h, w, h);
  FillLinear(cr, {x, 0}, Lighter(wall, 0.2), {x + w, 0}, Darker(wall, 0.15));
  cairo_new_path(cr);
  cairo_move_to(cr, x - 1.5, ground - h);
  cairo_line_to(cr, x + w * 0.5, ground - h - w * 0.45);
  cairo_line_to(cr, x + w + 1.5, ground - h);
  cairo_close_path(cr);
  FillLinear(cr, {x, 0}, Lighter(palette::kTerracotta, 0.15), {x + w, 0}, Darker(palette::kTerracotta, 0.2));
  cairo_new_path(cr);
  cairo_rectangle(cr, x + w * 0.35, ground - h * 0.6, w * 0.25, h * 0.3);
  SetColour(cr, Hex(0x3C5A70), 0.8);
  cairo_fill(cr);
}

void DrawFarShore(cairo_t* cr, double w, int scene, gw::RandomSource& random) {
  const double g = kHorizon + 2;
  // The seed varies with the scene, so each scene gets its own back hills: scene 2 uses 13, scene
  // 8 uses 19.
  DrawHills(cr, w, kHorizon - 6, 20, Hex(0x9FA9C8), 11u + static_cast<unsigned>(scene));
  switch (scene) {
    case 2:
      DrawTownStrip(cr, 40, w * 0.5, g, random);
      DrawPierOnPiles(cr, w * 0.55, w * 0.8, g + 2);
      break;
    case 3:
      DrawTownStrip(cr, 30, w * 0.45, g, random);
      DrawHeadland(cr, w * 0.55, w * 0.95, 34, Hex(0x9C9386));
      DrawLighthouse(cr, w * 0.8, 38, 24);
      break;
    case 4:
      DrawTownStrip(cr, 20, w - 20, g, random);
      DrawSpire(cr, w * 0.3, g, 26, false);
      DrawSpire(cr, w * 0.62, g, 20, true);
      break;
    case 5:
      DrawHills(cr, w, kHorizon - 2, 12, Hex(0xE6CF9E), 71);
      DrawBeachHuts(cr, w * 0.2, w * 0.6, g);
      break;
    case 6:
      DrawTownStrip(cr, 30, w * 0.3, g, random);
      // Three cranes at 0.45, 0.59 and 0.73 of the width, 34, 29 and 24 tall.
      for (int k = 0; k < 3; ++k) DrawCrane(cr, w * (0.45 + 0.14 * k), g, 34 - 5 * k, 24);
      DrawHullOnStocks(cr, w * 0.5, g);
      break;
    case 7:
      DrawHeadland(cr, w * 0.35, w * 0.8, 30, Hex(0xA89C84));
      // Here the houses and windmill stand on the headland, at ground 40 and 34 near its crest at
      // 30, not on the horizon's ground line.
      DrawTownStrip(cr, w * 0.42, w * 0.7, 40, random);
      DrawWindmill(cr, w * 0.5, 34);
      break;
    case 8:
      DrawChalkCliffs(cr, w);
      break;
    case 9:
      DrawHeadland(cr, w * 0.3, w * 0.75, 38, Hex(0x8F9A7E));
      DrawFort(cr, w * 0.45, 50);
      DrawTownStrip(cr, 30, w * 0.25, g, random);
      break;
    case 12:
      DrawTownStrip(cr, 30, w * 0.4, g, random);
      DrawGullRock(cr, w * 0.55, 320, random);
      break;
    // Scenes without a case of their own, 0 and 1 among them, get this view.
    default:  // the harbour town round the bay, its lighthouse far off
      DrawTownStrip(cr, 230, w - 40, g, random);
      DrawLighthouse(cr, w - 170, kHorizon - 1, 40);
      break;
  }
  // Drawn last so it covers the feet of everything above: with amp 4 its crest lies between about
  // 61 and 69, across the ground line at 68.
  DrawHills(cr, w, kHorizon + 3, 4, Hex(0x7E9A86), 23);
}

void DrawStars(cairo_t* cr, double w, gw::RandomSource& random) {
  // One star per 9 units of width (800 gives 88), kept above kHorizon - 12 so they stay clear of
  // the hills, and filled once together.
  for (int k = 0; k < static_cast<int>(w / 9); ++k) {
    cairo_new_sub_path(cr);  // each star on its own, not joined to the last
    cairo_arc(cr, random.NextDouble() * w, random.NextDouble() * (kHorizon - 12), 0.4 + random.NextDouble() * 0.9,
              0, 2 * kPi);
  }
  SetColour(cr, Hex(0xFFF8E0), 0.85);
  cairo_fill(cr);
}

void DrawRain(cairo_t* cr, double w, double h, gw::RandomSource& random) {
  // One streak per 700 square units, so 800 x 600 gets 685; each falls 11 and leans 3 left, and
  // one faint stroke draws them all.
  for (int k = 0; k < static_cast<int>(w * h / 700); ++k) {
    const double x = random.NextDouble() * w;
    const double y = random.NextDouble() * h;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 3, y + 11);
  }
  SetColour(cr, Hex(0xDDE6EA), 0.28);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawRainbow(cairo_t* cr, double cx, double radius) {
  const Rgb bands[] = {Hex(0xE8574A), Hex(0xF2A33A), Hex(0xF4E04D), Hex(0x7CC46A), Hex(0x4C9BD8), Hex(0x8A6CC8)};
  for (int k = 0; k < 6; ++k) {
    // With y down, pi to 2 pi is the arc over the top; each band is 3 inside the last and 3 wide,
    // so the bands touch without gaps.
    cairo_arc(cr, cx, kHorizon + 10, radius - k * 3, kPi, 2 * kPi);
    SetColour(cr, bands[k], 0.28);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void DrawLanternStrings(cairo_t* cr, double w, double y, gw::RandomSource& random) {
  const Rgb glass[] = {Hex(0xFFD36B), Hex(0xFF8A66), Hex(0xFFF1A8), Hex(0x9BE3C8)};
  for (double x = 0; x < w; x += 160) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 50, y + 22, x + 110, y + 22, x + 160, y);
    SetColour(cr, Hex(0x2A2620), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int k = 1; k < 8; ++k) {
      const double t = k / 8.0;
      // The lanterns follow the string's own sag: with both control points 22 down the cubic drops
      // 66 t (1 - t), which this formula equals; at t = 0.5 both give 16.5. x is spread evenly,
      // close to the curve.
      const Pt p{x + 160 * t, y + 22 * 4 * t * (1 - t) * 0.75};
      // A halo of radius 12, centred 4 under the hang point, fades from 0.55 opacity to none in
      // the lantern's colour before the 5 x 7 body goes on top.
      cairo_pattern_t* halo = cairo_pattern_create_radial(p.x, p.y + 4, 0, p.x, p.y + 4, 12);
      const Rgb c = glass[random.Next(4)];
      AddStop(halo, 0, c, 0.55);
      AddStop(halo, 1, c, 0);
      cairo_set_source(cr, halo);
      cairo_arc(cr, p.x, p.y + 4, 12, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(halo);
      cairo_rectangle(cr, p.x - 2.5, p.y + 1, 5, 7);
      SetColour(cr, c);
      cairo_fill(cr);
    }
  }
}

void DrawFireworks(cairo_t* cr, double w, gw::RandomSource& random) {
  const Rgb sparks[] = {Hex(0xFFD36B), Hex(0xFF7F66), Hex(0x9BE3C8), Hex(0xE9B8FF)};
  for (int k = 0; k < 6; ++k) {
    // Bursts are spread at 0.1, 0.26 … 0.9 of the width plus up to 60 of jitter, in the band y 14
    // to 36; colours cycle through four.
    const Pt c{w * (0.1 + 0.16 * k) + random.NextDouble() * 60, 14 + random.NextDouble() * 22};
    const Rgb colour = sparks[k % 4];
    for (int r = 0; r < 18; ++r) {
      // 18 rays 20 degrees apart, from radius 3 to 13, leave the centre empty.
      const double a = r * 2 * kPi / 18;
      cairo_move_to(cr, c.x + 3 * std::cos(a), c.y + 3 * std::sin(a));
      cairo_line_to(cr, c.x + 13 * std::cos(a), c.y + 13 * std::sin(a));
    }
    SetColour(cr, colour, 0.8);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
}

}  // namespace gwdata
