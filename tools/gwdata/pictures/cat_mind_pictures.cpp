/*
 * Renders the cat's thought bubble and its six power icons, each returned as a named Picture. The
 * bubble is built from overlapping circles: first filled as the silhouette for a soft shadow, then
 * stroked thickly and refilled so the outline survives only around the union's edge. The icons
 * share small helpers: GlossyFill lights a shape and keeps its path, and Outline strokes and
 * consumes that path, so each shape is filled before it is outlined. DrawIcon gives every icon
 * function a fresh 44 x 44 canvas, so they all draw in icon coordinates.
 */
#include "tools/gwdata/pictures/cat_mind_pictures.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kInk = Hex(0x2A3A4A);

struct Circle {
  Pt c;
  double r;
};

// The cloud's puffs and the two trailing bubbles.
constexpr Circle kPuffs[] = {{{42, 32}, 24}, {{22, 34}, 17}, {{62, 34}, 17}, {{30, 18}, 14},
                             {{54, 17}, 14}, {{42, 46}, 15}};
constexpr Circle kTrail[] = {{{21, 70}, 6.5}, {{10, 82}, 4.2}};

// Each circle starts its own sub-path, so the arcs are not joined by straight lines.
void AddCircles(cairo_t* cr, const Circle* circles, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, circles[k].c.x, circles[k].c.y, circles[k].r, 0, 2 * kPi);
  }
}

void AddBubble(cairo_t* cr) {
  AddCircles(cr, kPuffs, std::size(kPuffs));
  AddCircles(cr, kTrail, std::size(kTrail));
}

Picture DrawBubble() {
  Canvas canvas(85, 90);
  cairo_t* cr = canvas.cr();
  DrawSoftShape(
      cr, 85, 90,
      [](cairo_t* m) {
        AddBubble(m);
        cairo_fill(m);
      },
      {1.5, 2.5}, 2, palette::kShadow, 0.35);
  // Outline every circle thickly, then fill them all: the outline stays only round the union.
  AddBubble(cr);
  SetColour(cr, Hex(0x7E9DB4));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  // Refilling the same circles over the stroke hides the outline's inner half and every part of it
  // that falls inside another circle.
  AddBubble(cr);
  // The winding rule fills overlapping circles as one solid union. Under even-odd rules, the
  // overlaps would become holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillLinear(cr, {30, 4}, palette::kWhite, {52, 86}, Hex(0xD9ECF6));
  cairo_new_path(cr);
  // A short white arc on the upper left of the top-left puff acts as a highlight.
  cairo_arc(cr, 30, 17, 6, kPi * 1.05, kPi * 1.55);
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  return {"CatMind.png", canvas.ToImage()};
}

void GlossyFill(cairo_t* cr, Pt c, double r, Rgb colour) {
  // Same lighting as the cat's fur, with stronger stops (60% lighter, 35% darker) and an outer
  // circle of 1.1 × r. The path is kept for Outline.
  cairo_pattern_t* p = cairo_pattern_create_radial(c.x - r * 0.4, c.y - r * 0.45, r * 0.1, c.x, c.y, r * 1.1);
  AddStop(p, 0, Lighter(colour, 0.6));
  AddStop(p, 0.5, colour);
  AddStop(p, 1, Darker(colour, 0.35));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void Outline(cairo_t* cr, double width = 1.6) {
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void DrawSpark(cairo_t* cr, Pt c, double r) {
  Polygon pts;
  // Sixteen points at 22.5° steps alternate between r and 0.4 r, giving an eight-pointed spark.
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    pts.push_back(c + Pt{std::cos(a), std::sin(a)} * (i % 2 == 0 ? r : r * 0.4));
  }
  AddPolygon(cr, pts);
  SetColour(cr, Hex(0xFF8A3D));
  cairo_fill(cr);
  cairo_arc(cr, c.x, c.y, r * 0.35, 0, 2 * kPi);
  SetColour(cr, Hex(0xFFF4B0));
  cairo_fill(cr);
}

void DrawBombIcon(cairo_t* cr) {
  // The fuse is stroked first, so the cap drawn later hides its lower end. Its top at (36, 6) is
  // where the spark goes.
  cairo_move_to(cr, 27, 13);
  cairo_curve_to(cr, 30, 6, 35, 10, 36, 6);
  SetColour(cr, Hex(0x9A6A45));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_arc(cr, 20, 26, 13, 0, 2 * kPi);
  GlossyFill(cr, {20, 26}, 13, Hex(0x34435A));
  Outline(cr);
  cairo_rectangle(cr, 23, 11, 7, 6);
  SetColour(cr, Hex(0x8597A8));
  cairo_fill_preserve(cr);
  Outline(cr, 1.2);
  DrawSpark(cr, {36, 6}, 6);
}

void DrawColoursIcon(cairo_t* cr) {
  const Circle blobs[] = {{{15, 17}, 9.5}, {{29, 17}, 9.5}, {{22, 29}, 9.5}};
  const Rgb colours[] = {Hex(0xE8C98A), Hex(0xF4C542), Hex(0x5DBB63)};
  // Each blob is glossy-filled and then rimmed in white before the next is drawn, so every later
  // blob overlaps the one before with a white edge.
  for (int k = 0; k < 3; ++k) {
    cairo_arc(cr, blobs[k].c.x, blobs[k].c.y, blobs[k].r, 0, 2 * kPi);
    GlossyFill(cr, blobs[k].c, blobs[k].r, colours[k]);
    SetColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The brush lies along one diagonal in three segments: a wooden handle from (41, 41) to (32,
  // 32), a metal ferrule to (29, 29) and a coral tip to (25, 25).
  cairo_move_to(cr, 41, 41);
  cairo_line_to(cr, 32, 32);
  SetColour(cr, palette::kWood);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, 32, 32);
  cairo_line_to(cr, 29, 29);
  SetColour(cr, Hex(0xB9CBD3));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, 29, 29);
  cairo_line_to(cr, 25, 25);
  SetColour(cr, palette::kCoral);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
}

// A whirlpool seen from above at a slant, with a piece dropping into it.
void DrawPortalIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 22, 29);
  // The 0.55 vertical squash turns the circle into a slanted ellipse, and the spiral below is
  // squashed the same way.
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 0, 19, 0, 2 * kPi);
  GlossyFill(cr, {0, 0}, 19, palette::kTeal);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Three arms sit 120° apart. Each steps its radius from 16 down to 4 in 1.5 px steps (9 points),
  // turning 0.35 rad per pixel, so 4.2 rad in all. The first cairo_line_to of an arm acts as a
  // move_to.
  for (int k = 0; k < 3; ++k) {
    const double start = k * 2 * kPi / 3;
    for (double r = 16; r > 3; r -= 1.5) {
      const double a = start + (16 - r) * 0.35;
      cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    cairo_new_sub_path(cr);
  }
  // Restoring before the stroke keeps the 1.8 px line from being squashed by the 0.55 scale.
  cairo_restore(cr);
  SetColour(cr, palette::kFoam);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // A diamond tile hangs over the whirlpool, with a short white motion line below it.
  Polygon tile = {{22, 4}, {31, 10}, {22, 16}, {13, 10}};
  AddPolygon(cr, tile);
  FillLinear(cr, {13, 4}, Hex(0xF6E6BE), {31, 16}, palette::kDarkSand);
  Outline(cr, 1.3);
  cairo_move_to(cr, 22, 18);
  cairo_line_to(cr, 22, 23);
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void DrawCoin(cairo_t* cr, Pt c, double r) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  // A 0.42 vertical squash makes the coin look as if it lies nearly flat. The restore comes before
  // the fill and outline, so their gradient and line width are not squashed.
  cairo_scale(cr, 1, 0.42);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  FillLinear(cr, c + Pt{-r, 0}, Hex(0xFFE27A), c + Pt{r, 0}, Hex(0xC98A1E));
  Outline(cr, 1.2);
}

void DrawScoreIcon(cairo_t* cr) {
  // Coins are drawn bottom first at y 37, 33 and 29, so each higher coin overlaps the one below.
  for (int k = 0; k < 3; ++k) DrawCoin(cr, {15, 37.0 - k * 4}, 10);
  cairo_arc(cr, 27, 20, 13, 0, 2 * kPi);
  GlossyFill(cr, {27, 20}, 13, palette::kGold);
  Outline(cr);
  // An inner rim ring, then a white plus sign across the big coin's face.
  cairo_arc(cr, 27, 20, 9.5, 0, 2 * kPi);
  SetColour(cr, Hex(0xC98A1E));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 22, 20);
  cairo_line_to(cr, 32, 20);
  cairo_move_to(cr, 27, 15);
  cairo_line_to(cr, 27, 25);
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void DrawStarIcon(cairo_t* cr) {
  AddStar(cr, {22, 23}, 19, 8.5);
  GlossyFill(cr, {22, 23}, 19, palette::kGold);
  Outline(cr, 1.8);
  // Two small white twinkles sit in opposite corners.
  for (const Pt p : {Pt{37, 7}, Pt{7, 36}}) {
    AddStar(cr, p, 4, 1.6);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
  }
}

void DrawRainIcon(cairo_t* cr) {
  const Rgb drops[] = {Hex(0xF4C542), Hex(0x5DBB63), Hex(0xF4C542)};
  for (int k = 0; k < 3; ++k) {
    // Drops sit at x 11, 22 and 33, and the middle one hangs 5 px lower.
    const Pt c{11.0 + k * 11, 31.0 + (k % 2) * 5};
    cairo_move_to(cr, c.x, c.y - 7);
    cairo_curve_to(cr, c.x + 1.5, c.y - 3, c.x + 4.5, c.y, c.x + 4.5, c.y + 2.5);
    // The arc from 0 to π runs through the bottom of a circle centred 2.5 px below c, rounding the
    // drop between its two curved sides up to the point at c.y − 7.
    cairo_arc(cr, c.x, c.y + 2.5, 4.5, 0, kPi);
    cairo_curve_to(cr, c.x - 4.5, c.y, c.x - 1.5, c.y - 3, c.x, c.y - 7);
    GlossyFill(cr, c, 6, drops[k]);
    Outline(cr, 1.2);
  }
  // The cloud is drawn after the drops, so it overlaps their tops. Like the bubble, it is stroked
  // and then refilled so the outline shows only around the union.
  const Circle puffs[] = {{{14, 16}, 8}, {{24, 12}, 10}, {{33, 17}, 7.5}, {{22, 20}, 8}};
  AddCircles(cr, puffs, std::size(puffs));
  SetColour(cr, Hex(0x6E8CA6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  AddCircles(cr, puffs, std::size(puffs));
  FillLinear(cr, {18, 2}, palette::kWhite, {24, 27}, Hex(0xB9CCDB));
  // The fill kept the cloud's path, so it is cleared here.
  cairo_new_path(cr);
}

// Every icon function draws into its own fresh kCatMindIconSize square canvas.
Picture DrawIcon(const char* name, const std::function<void(cairo_t*)>& draw) {
  Canvas canvas(kCatMindIconSize, kCatMindIconSize);
  draw(canvas.cr());
  return {name, canvas.ToImage()};
}

}  // namespace

std::vector<Picture> DrawCatMindPictures() {
  return {DrawBubble(),
          DrawIcon("CatMindBomb.png", DrawBombIcon),
          DrawIcon("CatMindColors.png", DrawColoursIcon),
          DrawIcon("CatMindDropSection.png", DrawPortalIcon),
          DrawIcon("CatMindScore.png", DrawScoreIcon),
          DrawIcon("CatMindStar.png", DrawStarIcon),
          DrawIcon("CatMindRain.png", DrawRainIcon)};
}

}  // namespace gwdata
