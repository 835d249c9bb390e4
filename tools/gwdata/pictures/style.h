#pragma once

#include <functional>

#include <cairo.h>

#include "tools/gwdata/pictures/shape.h"

namespace gwdata {

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

constexpr Rgb Hex(unsigned v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// The game's palette: sea blues and teals, sand and terracotta, white gulls, a touch of coral.
namespace palette {
constexpr Rgb kDeepSea = Hex(0x1B5E8C);
constexpr Rgb kSea = Hex(0x2E93C4);
constexpr Rgb kShallow = Hex(0x7CCFE0);
constexpr Rgb kFoam = Hex(0xF2FBFF);
constexpr Rgb kTeal = Hex(0x2A9D8F);
constexpr Rgb kSand = Hex(0xF0DCAE);
constexpr Rgb kDarkSand = Hex(0xCFAE78);
constexpr Rgb kTerracotta = Hex(0xC8643C);
constexpr Rgb kCoral = Hex(0xFF7F66);
constexpr Rgb kWhite = Hex(0xFFFFFF);
constexpr Rgb kGullGrey = Hex(0xD9E1E8);
constexpr Rgb kShadow = Hex(0x1D2B3C);  // shade is cool, the light warm
constexpr Rgb kSun = Hex(0xFFE9A8);
constexpr Rgb kWoodBlue = Hex(0x3F7DA8);
constexpr Rgb kWood = Hex(0x9A6A45);
constexpr Rgb kStone = Hex(0xB9CBD3);
constexpr Rgb kGold = Hex(0xF4C542);
}  // namespace palette

Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) { return Mix(c, palette::kWhite, t); }
inline Rgb Darker(Rgb c, double t) { return Mix(c, palette::kShadow, t); }

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// A linear gradient pattern between two points; the caller sets it as source and destroys it.
cairo_pattern_t* Linear(Pt from, Rgb a, Pt to, Rgb b, double alphaA = 1.0, double alphaB = 1.0);

// Fills the current path with a gradient, keeping the path.
void FillLinear(cairo_t* cr, Pt from, Rgb a, Pt to, Rgb b);

// A glazed (or, with gloss 0, matte) slab: the rounded top face `face` seen from above, its
// sides falling `thickness` pixels below the lower edges. Light from the top left: the top-left
// rim catches a bright line, the front-left side is half lit, the front-right side in shade.
struct SlabLook {
  Rgb colour;
  double thickness = 5;
  double gloss = 0.5;
  double bevel = 1.4;
};
void DrawSlab(cairo_t* cr, const Polygon& face, const SlabLook& look);

// Draws a soft shadow (or glow) of whatever `shape` fills, blurred by `radius`, into `cr`
// at `offset`. `width` x `height` is the picture size.
void DrawSoftShape(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape,
                   Pt offset, int radius, Rgb colour, double alpha);

// A water channel carved into a glaze, from `from` (round end) to `to` (cut by the clip).
struct ChannelLook {
  Rgb glaze;
  double width = 7;
};
void DrawChannelBed(cairo_t* cr, Pt from, Pt to, const ChannelLook& look);
void DrawChannelWater(cairo_t* cr, Pt from, Pt to, const ChannelLook& look);
void DrawPool(cairo_t* cr, Pt centre, double radius, const ChannelLook& look);

// Painted planks filling the rectangle, running horizontally (or vertically).
void DrawPaintedWood(cairo_t* cr, double x, double y, double w, double h, Rgb paint,
                     bool horizontal, double plank);

// A twisted rope running along the rectangle's long side; strands slant at 45 degrees.
void DrawRope(cairo_t* cr, double x, double y, double w, double h);

// Sky from top colour to horizon colour with a soft sun glow at `sun`.
void DrawSky(cairo_t* cr, double w, double h, Rgb top, Rgb horizon, Pt sun, double sunRadius);

// Calm sea below `horizon`: depth gradient and rows of small light wave marks.
void DrawSea(cairo_t* cr, double w, double top, double bottom, unsigned seed);

// A five-pointed star with rounded tips, centred, pointing up.
void AddStar(cairo_t* cr, Pt centre, double outer, double inner);

}  // namespace gwdata
