/*
 * Paints a scene's background panorama in layers from back to front: sky and sun, clouds, far
 * shore, haze, town lights at night, sea and its tint, the sun's glitter path, boats, quay, a
 * darkening veil, then stars and extras. The SceneLight chosen by name decides which layers appear
 * and in what colours. One RandomSource, seeded from the scene number, feeds every random draw, so
 * a scene always redraws the same. Because the draws share that generator in call order,
 * reordering layers or adding draws shifts every later layer.
 */
#include "tools/gwdata/pictures/scene_pictures.h"

#include <cmath>
#include <numbers>

#include "core/random_source.h"
#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/far_shore.h"
#include "tools/gwdata/pictures/scene_light.h"
#include "tools/gwdata/pictures/seaside_props.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

void DrawSkyOf(cairo_t* cr, double w, const SceneLight& light) {
  // sunX is a share of the width; for example, 0.5 on a panorama 2000 wide puts the sun at x=1000.
  // The sky rectangle runs 10 pixels past kHorizon, so no gap shows under the far shore.
  const Pt sun{light.sunX * w, light.sunY};
  cairo_rectangle(cr, 0, 0, w, kHorizon + 10);
  FillLinear(cr, {0, 0}, light.skyTop, {0, kHorizon + 10}, light.skyHorizon);
  cairo_new_path(cr);
  if (light.glow > 0) {
    // The glow reaches six times the sun's radius. It drops to 40% strength a quarter of the way
    // out, then fades to nothing.
    cairo_pattern_t* glow = cairo_pattern_create_radial(sun.x, sun.y, 0, sun.x, sun.y, light.sunRadius * 6);
    AddStop(glow, 0, light.sun, light.glow);
    AddStop(glow, 0.25, light.sun, light.glow * 0.4);
    AddStop(glow, 1, light.sun, 0);
    cairo_rectangle(cr, 0, 0, w, kHorizon + 10);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
  if (light.sunRadius > 0) {
    cairo_arc(cr, sun.x, sun.y, light.sunRadius, 0, 2 * kPi);
    SetColour(cr, Lighter(light.sun, 0.5));
    cairo_fill(cr);
  }
}

void DrawCloud(cairo_t* cr, Pt c, double s, const SceneLight& light) {
  const double puffs[][3] = {{-1.2, 0.2, 0.6}, {-0.4, -0.25, 0.85}, {0.5, -0.1, 0.7}, {1.2, 0.25, 0.5}};
  // Four overlapping puffs, scaled by s, are filled together with one vertical gradient that spans
  // c.y−s to c.y+s.
  for (const auto& p : puffs) cairo_arc(cr, c.x + p[0] * s, c.y + p[1] * s, p[2] * s, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, c.y - s, 0, c.y + s);
  AddStop(g, 0, light.cloudTop, light.cloudAlpha);
  AddStop(g, 1, light.cloudBottom, light.cloudAlpha * 0.88);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void DrawClouds(cairo_t* cr, double w, const SceneLight& light, gw::RandomSource& random) {
  for (int k = 0; k < light.clouds; ++k) {
    // Clouds are spaced w/clouds apart, starting at x=120, with up to 80 pixels of random jitter.
    // For example, 9 clouds on 2000 pixels are about 222 apart. Each cloud uses three random
    // draws: its x, its y (14 to 36) and its size (7 to 12, times cloudSize).
    const double x = 120 + k * (w / light.clouds) + random.NextDouble() * 80;
    DrawCloud(cr, {x, 14 + random.NextDouble() * 22}, (7 + random.NextDouble() * 5) * light.cloudSize, light);
  }
}

void DrawSunPath(cairo_t* cr, double w, double h, const SceneLight& light) {
  if (light.sunPath <= 0) return;
  const double x = light.sunX * w;
  cairo_pattern_t* path = cairo_pattern_create_linear(0, kHorizon, 0, h * 0.7);
  AddStop(path, 0, light.sun, light.sunPath);
  AddStop(path, 1, light.sun, 0);
  // The path is a trapezoid: 24 pixels wide just under the horizon and 220 pixels wide at 0.7 of
  // the height, fading from sunPath to transparent.
  cairo_move_to(cr, x - 12, kHorizon + 4);
  cairo_line_to(cr, x + 12, kHorizon + 4);
  cairo_line_to(cr, x + 110, h * 0.7);
  cairo_line_to(cr, x - 110, h * 0.7);
  cairo_close_path(cr);
  cairo_set_source(cr, path);
  cairo_fill(cr);
  cairo_pattern_destroy(path);
}

void DrawQuay(cairo_t* cr, double w, double h, int scene) {
  // The near quay along the bottom: paving stones with a lit edge toward the water.
  const double top = h - 34;
  cairo_rectangle(cr, 0, top, w, h - top);
  FillLinear(cr, {0, top}, Hex(0xE3D5B8), {0, h}, Hex(0xC4B08E));
  cairo_new_path(cr);
  // The joints are 23 pixels apart and start 8 pixels below the quay's top edge. The lit kerb is
  // painted afterwards and covers the tops of the joints.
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
  // Bollards spaced differently in every scene, so the quays do not repeat.
  for (double x = 40 + scene * 17; x < w; x += 200 + scene * 9) {
    cairo_rectangle(cr, x, top - 6, 8, 10);
    FillLinear(cr, {x, 0}, Hex(0x6B7884), {x + 8, 0}, Hex(0x2E3A44));
    cairo_new_path(cr);
  }
}

void DrawBoats(cairo_t* cr, double w, double h, int scene, gw::RandomSource& random) {
  const Rgb hulls[] = {palette::kCoral, palette::kWoodBlue, palette::kTeal, Hex(0xF2C14E)};
  // Scene 11 gets 2 boats; every other scene gets 4 to 7, for example 5 for scene 5.
  const int count = scene == 11 ? 2 : 4 + scene % 4;
  for (int k = 0; k < count; ++k) {
    const double x = 120 + k * (w - 200) / count + random.NextDouble() * 60;
    // Boats are placed between 40 pixels below the horizon and 90 pixels above the bottom. Lower
    // boats are drawn bigger, by 0.8 + (y−kHorizon)/h, and the hull colour rotates with the scene.
    // Each boat uses two random draws.
    const double y = kHorizon + 40 + random.NextDouble() * (h - kHorizon - 130);
    DrawBoat(cr, {x, y}, 0.8 + (y - kHorizon) / h, hulls[(k + scene) % 4]);
  }
}

void Veil(cairo_t* cr, double w, double top, double bottom, Rgb colour, double alpha) {
  // An alpha of 0 or less draws nothing, so lights that leave a veil at its default of 0 are
  // unaffected.
  if (alpha <= 0) return;
  cairo_rectangle(cr, 0, top, w, bottom - top);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

// Lit windows along the far shore at night.
void DrawTownLights(cairo_t* cr, double w, gw::RandomSource& random) {
  // Windows are 6 to 24 pixels apart and sit 3 to 9 pixels above the horizon. All of them are
  // collected into one path and filled at once.
  for (double x = 10; x < w; x += 6 + random.NextDouble() * 18) {
    cairo_rectangle(cr, x, kHorizon - 3 - random.NextDouble() * 6, 1.6, 1.6);
  }
  SetColour(cr, Hex(0xFFD98A), 0.9);
  cairo_fill(cr);
}

void DrawLightExtras(cairo_t* cr, double w, double h, int scene, const SceneLight& light,
                     gw::RandomSource& random) {
  // Only scene 10 gets fireworks and lantern strings. The gull spacing w/gulls is computed inside
  // the loop, so gulls = 0 never divides by zero.
  if (light.rainbow) DrawRainbow(cr, w * 0.62, 150);
  if (light.rain) DrawRain(cr, w, h, random);
  if (scene == 10) {
    DrawFireworks(cr, w, random);
    DrawLanternStrings(cr, w, h - 70, random);
  }
  for (int k = 0; k < light.gulls; ++k) {
    DrawFlyingGull(cr, {60 + k * (w / light.gulls) + random.NextDouble() * 60, 20 + random.NextDouble() * 60},
                   0.8 + random.NextDouble() * 0.6);
  }
}

}  // namespace

Picture DrawScenePanorama(const ScenePlan& plan) {
  const double w = plan.backWidth;
  const double h = plan.backHeight;
  const SceneLight light = LightNamed(plan.light);
  Canvas canvas(plan.backWidth, plan.backHeight);
  cairo_t* cr = canvas.cr();
  // The sea takes its own seed (scene×31) rather than this generator.
  gw::RandomSource random(static_cast<unsigned>(plan.scene) * 7919u);
  DrawSkyOf(cr, w, light);
  DrawClouds(cr, w, light, random);
  DrawFarShore(cr, w, plan.scene, random);
  // The haze uses the horizon colour and runs down to 4 pixels below the horizon, fading the far
  // shore into the sky.
  Veil(cr, w, 0, kHorizon + 4, light.skyHorizon, light.haze);
  if (light.stars) DrawTownLights(cr, w, random);
  DrawSea(cr, w, kHorizon + 4, h, static_cast<unsigned>(plan.scene) * 31u);
  Veil(cr, w, kHorizon + 4, h, light.seaTint, light.seaTintAlpha);
  DrawSunPath(cr, w, h, light);
  DrawBoats(cr, w, h, plan.scene, random);
  DrawQuay(cr, w, h, plan.scene);
  // At night and in the storm the land darkens too; the lights drawn after it still glow.
  Veil(cr, w, 0, h, light.seaTint, light.landShade);
  if (light.stars) DrawStars(cr, w, random);
  DrawLightExtras(cr, w, h, plan.scene, light, random);
  return {plan.backPicture, canvas.ToImage(), true};
}

}  // namespace gwdata
