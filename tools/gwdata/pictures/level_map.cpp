/*
 * Paints the 800 x 600 level map as one opaque picture named "map.jpg". DrawLevelMap lays it down
 * back to front: sea, island, coastal landmarks, houses and trees along the road, the road itself,
 * numbered scene signposts and the compass, so each step covers the ones before it. The road
 * points come from MapPath. Two fixed RandomSource seeds make the coast and the town come out the
 * same on every run.
 */
#include <cmath>
#include <numbers>

#include "core/random_source.h"
#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/scene_pictures.h"
#include "tools/gwdata/pictures/seaside_props.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMapWidth = 800;
constexpr int kMapHeight = 600;

void AddSmoothPath(cairo_t* cr, const std::vector<PathPoint>& path) {
  // A Catmull-Rom curve through every point, so the road passes exactly over the markers.
  auto at = [&](long i) {
    // The path must not be empty, since the index is clamped into [0, n - 1]; a single point
    // issues only the move_to.
    const long n = static_cast<long>(path.size());
    const PathPoint& p = path[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
    return Pt{static_cast<double>(p.x), static_cast<double>(p.y)};
  };
  cairo_move_to(cr, at(0).x, at(0).y);
  for (long i = 0; i + 1 < static_cast<long>(path.size()); ++i) {
    const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Catmull-Rom to Bezier: the segment p1 to p2 gets control points p1 + (p2 - p0) / 6 and p2 -
    // (p3 - p1) / 6; clamping the index makes each end segment reuse its end point as the missing
    // neighbour.
    const Pt c1 = p1 + (p2 - p0) * (1 / 6.0);
    const Pt c2 = p2 - (p3 - p1) * (1 / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
}

void DrawLand(cairo_t* cr) {
  // An island filling the map, its coast wobbling gently; a beach rim, then meadow.
  gw::RandomSource random(4242);
  Polygon coast;
  const Pt c{kMapWidth / 2.0, kMapHeight / 2.0 + 10};
  // 72 coast points, one every 5 degrees, on radii of 372 by 262 plus a sine wobble and up to 5
  // pixels of noise.
  for (int k = 0; k < 72; ++k) {
    const double a = k * 2 * kPi / 72;
    const double rx = 372 + 10 * std::sin(a * 3 + 1) + random.NextDouble() * 5;
    const double ry = 262 + 10 * std::sin(a * 5) + random.NextDouble() * 5;
    // The signs are split off so pow works on the absolute cosine and sine; at 45 degrees
    // 0.707^0.6 is about 0.81 rather than 0.707, which pushes the corners outward.
    const double sx = std::cos(a) >= 0 ? 1 : -1;
    const double sy = std::sin(a) >= 0 ? 1 : -1;
    // A squarish ellipse: |cos|^0.6 keeps the corners full.
    coast.push_back({c.x + rx * sx * std::pow(std::abs(std::cos(a)), 0.6),
                     c.y + ry * sy * std::pow(std::abs(std::sin(a)), 0.6)});
  }
  // A soft shallow-water halo from the coast inset by -12 goes down first. Sand then fills the
  // coast and meadow fills the coast inset by 14, so the strip of sand left between them shows as
  // a beach.
  DrawSoftShape(
      cr, kMapWidth, kMapHeight,
      [&](cairo_t* m) {
        AddPolygon(m, Rounded(Inset(coast, -12), 20));
        cairo_fill(m);
      },
      {0, 0}, 8, palette::kShallow, 0.9);
  AddPolygon(cr, Rounded(coast, 20));
  SetColour(cr, palette::kSand);
  cairo_fill(cr);
  AddPolygon(cr, Rounded(Inset(coast, 14), 20));
  FillLinear(cr, {0, 0}, Hex(0xCFE3A8), {kMapWidth, kMapHeight}, Hex(0xA9CC8C));
  cairo_new_path(cr);
}

void DrawTree(cairo_t* cr, Pt p, double s) {
  // A shadow disc offset 2 pixels down-right at 0.2 alpha goes under the crown.
  cairo_arc(cr, p.x + 2, p.y + 2, s, 0, 2 * kPi);
  SetColour(cr, palette::kShadow, 0.2);
  cairo_fill(cr);
  cairo_arc(cr, p.x, p.y, s, 0, 2 * kPi);
  FillLinear(cr, p + Pt{-s, -s}, Hex(0x9ED17E), p + Pt{s, s}, Hex(0x4E9A5A));
  cairo_new_path(cr);
}

void DrawHouse(cairo_t* cr, Pt p, Rgb roof) {
  cairo_rectangle(cr, p.x - 7 + 2, p.y - 5 + 2, 14, 10);
  SetColour(cr, palette::kShadow, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, p.x - 7, p.y - 5, 14, 10);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_move_to(cr, p.x - 8, p.y - 4);
  cairo_line_to(cr, p.x, p.y - 10);
  cairo_line_to(cr, p.x + 8, p.y - 4);
  cairo_close_path(cr);
  SetColour(cr, roof);
  cairo_fill(cr);
}

void DrawCompass(cairo_t* cr, Pt c) {
  cairo_arc(cr, c.x, c.y, 26, 0, 2 * kPi);
  SetColour(cr, palette::kWhite, 0.6);
  cairo_fill_preserve(cr);
  SetColour(cr, palette::kWoodBlue);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    // k = 0 gives angle -pi/2, the needle pointing up, and only that one is painted coral; l and r
    // lie 5 pixels either side of the centre, so each needle is a thin triangle.
    const double a = k * kPi / 2 - kPi / 2;
    const Pt tip = c + Pt{std::cos(a), std::sin(a)} * 23;
    const Pt l = c + Pt{std::cos(a - kPi / 2), std::sin(a - kPi / 2)} * 5;
    const Pt r = c + Pt{std::cos(a + kPi / 2), std::sin(a + kPi / 2)} * 5;
    AddPolygon(cr, {l, tip, r});
    SetColour(cr, k == 0 ? palette::kCoral : palette::kWoodBlue);
    cairo_fill(cr);
  }
}

void DrawPier(cairo_t* cr, double x, double top, double length) {
  cairo_rectangle(cr, x + 3, top + 3, 12, length);
  SetColour(cr, palette::kShadow, 0.25);
  cairo_fill(cr);
  DrawPaintedWood(cr, x, top, 12, length, Hex(0xB89572), false, 4);
}

// Landmarks round the coast: where the first scenes' harbour and piers lie, the lighthouse
// cape and the gulls' rock out at sea.
void DrawLandmarks(cairo_t* cr) {
  // The piers start 42 and 38 pixels above the bottom and are 40 and 36 long, so both end 2 pixels
  // short of the bottom edge.
  DrawPier(cr, 150, kMapHeight - 42, 40);
  DrawPier(cr, 330, kMapHeight - 38, 36);
  DrawBoat(cr, {195, kMapHeight - 16}, 0.8, palette::kCoral);
  DrawBoat(cr, {380, kMapHeight - 10}, 0.7, palette::kWoodBlue);
  DrawLighthouse(cr, kMapWidth - 30, 330, 44);
  cairo_move_to(cr, kMapWidth - 110, 34);
  cairo_curve_to(cr, kMapWidth - 104, 12, kMapWidth - 84, 8, kMapWidth - 74, 22);
  cairo_line_to(cr, kMapWidth - 64, 36);
  cairo_close_path(cr);
  FillLinear(cr, {kMapWidth - 110, 10}, Hex(0xB7B0A6), {kMapWidth - 64, 36}, Hex(0x6E6A66));
  cairo_new_path(cr);
  DrawFlyingGull(cr, {kMapWidth - 86, 10}, 0.9);
  DrawFlyingGull(cr, {kMapWidth - 140, 24}, 0.7);
}

// Digits painted as strokes (the segments of a seven-segment figure), so the map needs no font.
void DrawNumber(cairo_t* cr, Pt centre, int number) {
  // Segments a-g as (x0, y0, x1, y1) on a 5 x 10 cell; bit k of a digit's mask lights segment k.
  constexpr double kSegments[7][4] = {{0, 0, 5, 0}, {5, 0, 5, 5}, {5, 5, 5, 10}, {0, 10, 5, 10},
                                      {0, 5, 0, 10}, {0, 0, 0, 5}, {0, 5, 5, 5}};
  constexpr int kMasks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const std::string digits = std::to_string(number);
  // Each digit is 5 wide with a 3-pixel gap, so n digits span 8n - 3; for 12 that is 13, which
  // puts the digits at centre.x - 6.5 and centre.x + 1.5, and '1' with mask 0x06 lights segments b
  // and c.
  const double width = static_cast<double>(digits.size()) * 8 - 3;
  for (size_t d = 0; d < digits.size(); ++d) {
    const double x0 = centre.x - width / 2 + static_cast<double>(d) * 8;
    for (int k = 0; k < 7; ++k) {
      if (kMasks[digits[d] - '0'] & (1 << k)) {
        cairo_move_to(cr, x0 + kSegments[k][0], centre.y - 5 + kSegments[k][1]);
        cairo_line_to(cr, x0 + kSegments[k][2], centre.y - 5 + kSegments[k][3]);
      }
    }
  }
  // All segments share one path and are stroked once.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.8);
  SetColour(cr, palette::kWoodBlue);
  cairo_stroke(cr);
}

// A small signpost with the scene's number where each scene's stretch of the road begins.
void DrawSceneSigns(cairo_t* cr, const std::vector<ScenePlan>& scenes, const std::vector<PathPoint>& path) {
  // The first road point of each scene has the index of the total level count of the scenes before
  // it; the loop stops once that index passes the end of the path.
  size_t first = 0;
  for (const ScenePlan& scene : scenes) {
    if (first >= path.size()) break;
    const Pt foot{static_cast<double>(path[first].x) - 16, static_cast<double>(path[first].y) - 8};
    cairo_rectangle(cr, foot.x - 1, foot.y - 20, 2, 20);
    SetColour(cr, Hex(0x6B5440));
    cairo_fill(cr);
    // The board spans foot.y - 36 to foot.y - 18, so the number at foot.y - 27 sits in its middle.
    cairo_rectangle(cr, foot.x - 13 + 1.5, foot.y - 36 + 1.5, 26, 18);
    SetColour(cr, palette::kShadow, 0.25);
    cairo_fill(cr);
    DrawPaintedWood(cr, foot.x - 13, foot.y - 36, 26, 18, Hex(0xF4EBDA), true, 9);
    DrawNumber(cr, {foot.x, foot.y - 27}, scene.scene);
    first += scene.levels.size();
  }
}

}  // namespace

Picture DrawLevelMap(const std::vector<ScenePlan>& scenes) {
  const std::vector<PathPoint> path = MapPath(scenes);
  Canvas canvas(kMapWidth, kMapHeight);
  cairo_t* cr = canvas.cr();
  DrawSea(cr, kMapWidth, 0, kMapHeight, 99);
  DrawLand(cr);
  DrawLandmarks(cr);
  // Each road point draws two random numbers for its offset, even when the spot is then skipped,
  // and each tree draws a third, so changing any draw moves every later house and tree.
  gw::RandomSource random(77);
  const Rgb roofs[] = {palette::kTerracotta, palette::kWoodBlue, palette::kCoral};
  for (size_t k = 0; k < path.size(); ++k) {  // the town grows along the road
    const Pt p{static_cast<double>(path[k].x), static_cast<double>(path[k].y)};
    const Pt side{(random.NextDouble() - 0.5) * 40, random.NextDouble() < 0.5 ? -30.0 : 30.0};
    const Pt at = p + side;
    // Spots within 70 pixels of the sides or the bottom, or within 80 of the top, stay empty.
    if (at.x < 70 || at.x > kMapWidth - 70 || at.y < 80 || at.y > kMapHeight - 70) continue;
    // Even points get a house and odd points a tree; roofs cycle by k % 3, so k = 0, 2 and 4 get
    // terracotta, coral and wood blue.
    if (k % 2 == 0) DrawHouse(cr, at, roofs[k % 3]);
    else DrawTree(cr, at, 6 + random.NextDouble() * 3);
  }
  if (!path.empty()) {
    AddSmoothPath(cr, path);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0xB89A6A));
    cairo_set_line_width(cr, 14);
    // Three strokes share one path: a 14-pixel edge, a 10-pixel surface and a dashed 2.5-pixel
    // centre line (2 on, 9 off). The dash is cleared afterwards so the sign numbers are stroked
    // solid.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xF4E6C4));
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    const double dash[] = {2, 9};
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, Hex(0xC9A978));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  DrawSceneSigns(cr, scenes, path);
  DrawCompass(cr, {40, 40});
  // The third field marks the picture opaque, and opaque pictures are stored as JPEG.
  Picture pic{"map.jpg", canvas.ToImage(), true};
  return pic;
}

}  // namespace gwdata
