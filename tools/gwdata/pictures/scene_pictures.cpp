#include "tools/gwdata/pictures/scene_pictures.h"

#include <cmath>
#include <numbers>

#include "core/random_source.h"
#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/seaside_props.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
// High, so that everything the levels build stands on the water, not against the sky.
constexpr double kHorizon = 66;

// A smooth ridge line: a sum of a few gentle waves, the same for the same seed.
double Ridge(double x, double base, double amp, unsigned seed) {
  gw::RandomSource r(seed);
  double y = base;
  for (int k = 0; k < 4; ++k) {
    const double freq = (0.002 + r.NextDouble() * 0.006) * (k + 1);
    y -= amp / (k + 1) * (0.5 + 0.5 * std::sin(x * freq + r.NextDouble() * 6.28));
  }
  return y;
}

void DrawHills(cairo_t* cr, double w, double base, double amp, Rgb colour, unsigned seed) {
  cairo_move_to(cr, 0, base + 40);
  for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, Ridge(x, base, amp, seed));
  cairo_line_to(cr, w, base + 40);
  cairo_close_path(cr);
  FillLinear(cr, {0, base - amp}, Lighter(colour, 0.15), {0, base + 20}, colour);
  cairo_new_path(cr);
}

void DrawCloud(cairo_t* cr, Pt c, double s) {
  const double puffs[][3] = {{-1.2, 0.2, 0.6}, {-0.4, -0.25, 0.85}, {0.5, -0.1, 0.7}, {1.2, 0.25, 0.5}};
  for (const auto& p : puffs) cairo_arc(cr, c.x + p[0] * s, c.y + p[1] * s, p[2] * s, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, c.y - s, 0, c.y + s);
  AddStop(g, 0, Hex(0xFFF4E6), 0.9);
  AddStop(g, 1, Hex(0xF6C9B6), 0.75);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A house of the far shore: a white or pastel box with a terracotta roof, lit from the left.
void DrawFarHouse(cairo_t* cr, double x, double ground, double w, double h, Rgb wall) {
  cairo_rectangle(cr, x, ground - h, w, h);
  FillLinear(cr, {x, 0}, Lighter(wall, 0.2), {x + w, 0}, Darker(wall, 0.15));
  cairo_new_path(cr);
  cairo_move_to(cr, x - 1.5, ground - h);
  cairo_line_to(cr, x + w * 0.5, ground - h - w * 0.45);
  cairo_line_to(cr, x + w + 1.5, ground - h);
  cairo_close_path(cr);
  FillLinear(cr, {x, 0}, Lighter(palette::kTerracotta, 0.15), {x + w, 0},
             Darker(palette::kTerracotta, 0.2));
  cairo_new_path(cr);
  cairo_rectangle(cr, x + w * 0.35, ground - h * 0.6, w * 0.25, h * 0.3);
  SetColour(cr, Hex(0x3C5A70), 0.8);
  cairo_fill(cr);
}

void DrawQuay(cairo_t* cr, double w, double h) {
  // The near quay along the bottom: paving stones with a lit edge toward the water.
  const double top = h - 34;
  cairo_rectangle(cr, 0, top, w, h - top);
  FillLinear(cr, {0, top}, Hex(0xE3D5B8), {0, h}, Hex(0xC4B08E));
  cairo_new_path(cr);
  for (double x = 0; x < w; x += 46) {
    cairo_rectangle(cr, x, top + 8, 1, h - top);
    cairo_rectangle(cr, x + 23, top + 8, 1, h - top);
  }
  cairo_rectangle(cr, 0, top + 20, w, 1);
  SetColour(cr, Hex(0x9C8766), 0.5);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, top, w, 8);
  FillLinear(cr, {0, top}, Hex(0xF6EEDC), {0, top + 8}, Hex(0xB5A587));
  cairo_new_path(cr);
  for (double x = 60; x < w; x += 260) {  // bollards
    cairo_rectangle(cr, x, top - 6, 8, 10);
    FillLinear(cr, {x, 0}, Hex(0x6B7884), {x + 8, 0}, Hex(0x2E3A44));
    cairo_new_path(cr);
  }
}

void DrawFarShore(cairo_t* cr, double w, gw::RandomSource& random) {
  DrawHills(cr, w, kHorizon - 6, 20, Hex(0x9FA9C8), 11);
  // A strip of town at the water's edge.
  for (double x = 230; x < w - 40; x += 16 + random.NextDouble() * 22) {
    const Rgb walls[] = {palette::kWhite, Hex(0xF3E1C7), Hex(0xDDEBF0), Hex(0xF6D2C4)};
    DrawFarHouse(cr, x, kHorizon + 2, 7 + random.NextDouble() * 5, 5 + random.NextDouble() * 5,
                 walls[random.Next(4)]);
  }
  DrawHills(cr, w, kHorizon + 3, 4, Hex(0x7E9A86), 23);
  DrawLighthouse(cr, w - 170, kHorizon - 1, 40);
}

}  // namespace

Picture DrawScenePanorama(const ScenePlan& plan) {
  const double w = plan.backWidth;
  const double h = plan.backHeight;
  Canvas canvas(plan.backWidth, plan.backHeight);
  cairo_t* cr = canvas.cr();
  DrawSky(cr, w, kHorizon + 10, Hex(0x9CC2E4), Hex(0xFFD9B0), {104, 58}, 17);
  gw::RandomSource random(plan.scene * 7919u);
  for (int k = 0; k < 9; ++k) {
    DrawCloud(cr, {180 + k * (w / 9) + random.NextDouble() * 80, 14 + random.NextDouble() * 22},
              7 + random.NextDouble() * 5);
  }
  DrawFarShore(cr, w, random);
  DrawSea(cr, w, kHorizon + 4, h, plan.scene * 31u);
  // The sun's path on the water, below the sun.
  cairo_pattern_t* path = cairo_pattern_create_linear(0, kHorizon, 0, h * 0.7);
  AddStop(path, 0, palette::kSun, 0.55);
  AddStop(path, 1, palette::kSun, 0);
  cairo_move_to(cr, 92, kHorizon + 4);
  cairo_line_to(cr, 116, kHorizon + 4);
  cairo_line_to(cr, 260, h * 0.7);
  cairo_line_to(cr, 40, h * 0.7);
  cairo_close_path(cr);
  cairo_set_source(cr, path);
  cairo_fill(cr);
  cairo_pattern_destroy(path);
  const Rgb hulls[] = {palette::kCoral, palette::kWoodBlue, palette::kTeal, Hex(0xF2C14E)};
  DrawBoat(cr, {610, 250}, 1.1, palette::kCoral);
  DrawBoat(cr, {300, 118}, 0.8, palette::kWoodBlue);
  for (int k = 0; k < 7; ++k) {
    const double x = 850 + k * (w - 900) / 7 + random.NextDouble() * 40;
    const double y = kHorizon + 60 + random.NextDouble() * (h - kHorizon - 140);
    DrawBoat(cr, {x, y}, 0.9 + (y - kHorizon) / h, hulls[k % 4]);
  }
  DrawQuay(cr, w, h);
  for (int k = 0; k < 10; ++k) {
    DrawFlyingGull(cr, {60 + k * (w / 10) + random.NextDouble() * 60, 20 + random.NextDouble() * 60},
                   0.8 + random.NextDouble() * 0.6);
  }
  Picture pic{plan.backPicture, canvas.ToImage(), true};
  return pic;
}

}  // namespace gwdata
