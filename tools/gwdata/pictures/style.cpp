/*
 * Shared drawing helpers for the pictures: colour mixing, gradient fills, the glazed slab used for
 * tile faces, soft blurred shadows, water channels, painted wood, rope, sky and sea. They draw on
 * the caller's context and current path. FillLinear fills but keeps the path, so callers either
 * stroke it next or clear it with cairo_new_path. Several helpers set line cap or width without
 * restoring them. Each pattern is created, used and destroyed within one call. The grain and wave
 * marks are seeded from the function arguments.
 */
#include "tools/gwdata/pictures/style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/random_source.h"
#include "tools/gwdata/pictures/canvas.h"

namespace gwdata {

Rgb Mix(Rgb a, Rgb b, double t) {
  // Linear interpolation per channel: t = 0 gives a, t = 1 gives b, and t = 0.25 moves a quarter
  // of the way. Lighter mixes toward white, and Darker toward the cool shadow colour rather than
  // black.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

cairo_pattern_t* Linear(Pt from, Rgb a, Pt to, Rgb b, double alphaA, double alphaB) {
  cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  AddStop(p, 0, a, alphaA);
  AddStop(p, 1, b, alphaB);
  return p;
}

void FillLinear(cairo_t* cr, Pt from, Rgb a, Pt to, Rgb b) {
  // The context holds its own reference to its source, so the pattern can be released right after
  // the fill.
  cairo_pattern_t* p = Linear(from, a, to, b);
  cairo_set_source(cr, p);
  // The path is kept for a following stroke or fill; callers that do neither must clear it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

namespace {

struct Bounds {
  double left, top, right, bottom;
  // The axis-aligned box of a polygon plus its lowest point, used to place gradients and the side
  // split.
  Pt lowest;  // the face's bottom-most point, where the two visible sides meet
};

Bounds BoundsOf(const Polygon& poly) {
  // Sentinel values let the first point set every bound; an empty polygon keeps them.
  Bounds b{1e9, 1e9, -1e9, -1e9, {}};
  for (const Pt& p : poly) {
    b.left = std::min(b.left, p.x);
    b.top = std::min(b.top, p.y);
    b.right = std::max(b.right, p.x);
    // Only a strictly lower point replaces lowest, so on a tie the earliest such vertex stays.
    if (p.y > b.bottom) b.lowest = p;
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

void DrawSlabSides(cairo_t* cr, const Polygon& face, const SlabLook& look, const Bounds& b) {
  // The face plus a copy moved down by thickness. Their convex hull outlines the whole slab, and
  // only the sides still show once the face is drawn over it.
  Polygon swept = face;
  for (const Pt& p : face) swept.push_back(p + Pt{0, look.thickness});
  AddPolygon(cr, ConvexHull(swept));
  // Two side colours meeting in a sharp line under the face's lowest corner.
  cairo_pattern_t* p = cairo_pattern_create_linear(b.left, 0, b.right, 0);
  // split is where the lowest corner falls across the width; a face from x 0 to 54 with its lowest
  // point at 27 gives 0.5. The max(1, …) guard avoids dividing by zero for a zero-width face.
  const double split = (b.lowest.x - b.left) / std::max(1.0, b.right - b.left);
  const Rgb lit = Darker(look.colour, 0.22);
  const Rgb shade = Darker(look.colour, 0.48);
  AddStop(p, 0, Lighter(lit, 0.08));
  // Stops just either side of split (0.49 and 0.51 in that example) turn the change from lit to
  // shaded side into an almost hard edge. Clamping keeps the offsets within 0..1.
  AddStop(p, std::max(0.0, split - 0.01), lit);
  AddStop(p, std::min(1.0, split + 0.01), shade);
  AddStop(p, 1, Darker(shade, 0.15));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawSlabFace(cairo_t* cr, const Polygon& face, const SlabLook& look, const Bounds& b) {
  const Pt topLeft{b.left, b.top};
  const Pt bottomRight{b.right, b.bottom};
  AddPolygon(cr, face);
  // The whole face is first filled in a dark rim colour; after the next two fills only its
  // bottom-right rim is left.
  SetColour(cr, Darker(look.colour, 0.32));
  cairo_fill(cr);
  cairo_save(cr);
  AddPolygon(cr, face);
  cairo_clip(cr);
  // A copy shifted up-left by bevel, clipped to the face, covers all of it in a light tone except
  // a strip along the bottom-right edges.
  AddPolygon(cr, Translated(face, {-look.bevel, -look.bevel}));
  SetColour(cr, Lighter(look.colour, 0.55));
  cairo_fill(cr);
  // The inset face covers the middle with the main gradient. This leaves a rim one bevel wide,
  // light along the top-left edges and dark along the bottom-right.
  AddPolygon(cr, Inset(face, look.bevel));
  FillLinear(cr, topLeft, Lighter(look.colour, 0.22), bottomRight, Darker(look.colour, 0.08));
  // FillLinear kept the inset path; clearing it keeps it out of later fills or strokes.
  cairo_new_path(cr);
  if (look.gloss > 0) {
    // A soft sheen toward the light, fading before the middle of the face.
    const double w = b.right - b.left;
    const double h = b.bottom - b.top;
    // The sheen is centred 30% across and 25% down the face, with a radius of 45% of its larger
    // side. It is painted inside the face clip, so it only brightens the face.
    cairo_pattern_t* sheen = cairo_pattern_create_radial(b.left + w * 0.3, b.top + h * 0.25, 0,
                                                         b.left + w * 0.3, b.top + h * 0.25,
                                                         std::max(w, h) * 0.45);
    AddStop(sheen, 0, palette::kWhite, look.gloss * 0.55);
    AddStop(sheen, 1, palette::kWhite, 0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
  }
  cairo_restore(cr);
}

}  // namespace

void DrawSlab(cairo_t* cr, const Polygon& face, const SlabLook& look) {
  const Bounds b = BoundsOf(face);
  // Sides are drawn first so the face covers the hull's upper part; a thickness of 0 or less gives
  // a flat face only.
  if (look.thickness > 0) DrawSlabSides(cr, face, look, b);
  DrawSlabFace(cr, face, look, b);
}

void DrawSoftShape(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape,
                   Pt offset, int radius, Rgb colour, double alpha) {
  // The mask has the picture's size, so mask pixel (x, y) lines up with picture pixel (x, y) when
  // applied at 0, 0.
  Canvas mask(width, height);
  cairo_set_source_rgba(mask.cr(), 0, 0, 0, 1);
  // The offset is a translation on the mask, so the callback draws in unshifted coordinates. It
  // must fill its own path, as the callers do.
  cairo_translate(mask.cr(), offset.x, offset.y);
  shape(mask.cr());
  mask.Blur(radius);
  cairo_save(cr);
  SetColour(cr, colour, alpha);
  // Paints colour at alpha through the blurred mask's alpha; save/restore keeps the caller's
  // source unchanged.
  cairo_mask_surface(cr, mask.surface(), 0, 0);
  cairo_restore(cr);
}

namespace {

void StrokeLine(cairo_t* cr, Pt from, Pt to, double width, cairo_line_cap_t cap) {
  // Cap and width stay set on the context after the stroke.
  cairo_set_line_cap(cr, cap);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_stroke(cr);
}

Pt Extended(Pt from, Pt to) { return to + (to - from) * 0.35; }

}  // namespace

void DrawChannelBed(cairo_t* cr, Pt from, Pt to, const ChannelLook& look) {
  const Pt end = Extended(from, to);
  // The groove: its upper-left wall in shade, its lower-right wall catching the light.
  SetColour(cr, Lighter(look.glaze, 0.6));
  // A light stroke shifted down-right, with a slightly narrower dark one shifted up-left drawn
  // over it. The light shows only along the lower-right wall.
  StrokeLine(cr, from + Pt{0.9, 0.9}, end + Pt{0.9, 0.9}, look.width + 1.6, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, Darker(look.glaze, 0.55));
  StrokeLine(cr, from + Pt{-0.5, -0.5}, end + Pt{-0.5, -0.5}, look.width + 1.2,
             CAIRO_LINE_CAP_ROUND);
}

void DrawChannelWater(cairo_t* cr, Pt from, Pt to, const ChannelLook& look) {
  const Pt end = Extended(from, to);
  SetColour(cr, palette::kDeepSea);
  // Deep water across the full width, then the sea colour 2.2 px narrower and nudged down-right,
  // leaving a dark upper-left edge.
  StrokeLine(cr, from, end, look.width, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, palette::kSea);
  StrokeLine(cr, from + Pt{0.5, 0.6}, end + Pt{0.5, 0.6}, look.width - 2.2, CAIRO_LINE_CAP_ROUND);
  // A glint on the water, toward the light.
  SetColour(cr, palette::kFoam, 0.85);
  // The glint spans 38% to 68% of the unextended segment, nudged up-left toward the light.
  StrokeLine(cr, Lerp(from, to, 0.38) + Pt{-0.3, -0.6}, Lerp(from, to, 0.68) + Pt{-0.3, -0.6}, 1.2,
             CAIRO_LINE_CAP_ROUND);
}

void DrawPool(cairo_t* cr, Pt centre, double radius, const ChannelLook& look) {
  // The same two-tone scheme as the channel bed, as discs: a light disc shifted down-right, then a
  // dark one shifted up-left on top.
  cairo_arc(cr, centre.x + 0.9, centre.y + 0.9, radius + 0.9, 0, 2 * std::numbers::pi);
  SetColour(cr, Lighter(look.glaze, 0.6));
  cairo_fill(cr);
  cairo_arc(cr, centre.x - 0.5, centre.y - 0.5, radius + 0.6, 0, 2 * std::numbers::pi);
  SetColour(cr, Darker(look.glaze, 0.55));
  cairo_fill(cr);
}

namespace {

// A few long, faint grain lines along a plank, waving gently; the same plank index always
// gives the same grain.
void DrawGrain(cairo_t* cr, double x, double y, double w, double h, bool horizontal, Rgb colour,
               int plank) {
  // The seed depends only on the plank index, not on the plank's position or size.
  gw::RandomSource random(static_cast<uint64_t>(plank) * 2654435761u + 17);
  const double length = horizontal ? w : h;
  const double across = horizontal ? h : w;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int line = 0; line < 3; ++line) {
    // The three lines sit near 20%, 50% and 80% across the plank, each pushed up to a further 10%
    // by the random draw.
    const double offset = across * (0.2 + 0.3 * line + 0.1 * random.NextDouble());
    const double phase = random.NextDouble() * 6.28;
    // The sine repeats every 2π × wave, about 250 to 750 px, so the lines bend gently; the
    // amplitude is 8% of the plank's width.
    const double wave = 40 + random.NextDouble() * 80;
    // Points are sampled every 4 px along the plank; the clip trims anything outside the
    // rectangle.
    for (double t = 0; t <= length; t += 4) {
      const double o = offset + std::sin(t / wave + phase) * across * 0.08;
      const Pt p = horizontal ? Pt{x + t, y + o} : Pt{x + o, y + t};
      if (t == 0) cairo_move_to(cr, p.x, p.y);
      else cairo_line_to(cr, p.x, p.y);
    }
    SetColour(cr, colour, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void DrawPaintedWood(cairo_t* cr, double x, double y, double w, double h, Rgb paint,
                     bool horizontal, double plank) {
  const double across = horizontal ? h : w;
  // Planks are sized to fill the span exactly: across 50 with plank 12 gives round(4.17) = 4
  // planks of 12.5 px. There is always at least one plank, even when across is under half a plank.
  const int planks = std::max(1, static_cast<int>(std::lround(across / plank)));
  const double size = across / planks;
  for (int i = 0; i < planks; ++i) {
    const double o = i * size;
    const double px = horizontal ? x : x + o;
    const double py = horizontal ? y + o : y;
    const double pw = horizontal ? w : size;
    const double ph = horizontal ? size : h;
    // (i * 37 % 5) / 8 gives each plank a tone step of 0, 0.25, 0.5, 0.125 or 0.375 for i = 0..4,
    // so neighbouring planks differ.
    const Rgb tone = Mix(paint, Lighter(paint, 0.2), (i * 37 % 5) / 8.0);
    cairo_rectangle(cr, px, py, pw, ph);
    const Pt a{px, py};
    const Pt b = horizontal ? Pt{px, py + ph} : Pt{px + pw, py};
    // Gradient across the plank, lighter on its top or left edge.
    FillLinear(cr, a, Lighter(tone, 0.18), b, Darker(tone, 0.18));
    cairo_new_path(cr);
    DrawGrain(cr, px, py, pw, ph, horizontal, Darker(tone, 0.4), i);
    // Seams: a dark groove and a light lip, lit from the top left.
    SetColour(cr, Darker(paint, 0.55), 0.8);
    // A 1 px dark seam on the far edge (bottom of a horizontal plank, right of a vertical one),
    // then a 1 px light lip on the near edge.
    cairo_rectangle(cr, horizontal ? px : px + pw - 1, horizontal ? py + ph - 1 : py,
                    horizontal ? pw : 1, horizontal ? 1 : ph);
    cairo_fill(cr);
    SetColour(cr, palette::kWhite, 0.25);
    cairo_rectangle(cr, px, py, horizontal ? pw : 1, horizontal ? 1 : ph);
    cairo_fill(cr);
  }
}

void DrawSky(cairo_t* cr, double w, double h, Rgb top, Rgb horizon, Pt sun, double sunRadius) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillLinear(cr, {0, 0}, top, {0, h}, horizon);
  cairo_new_path(cr);
  // The glow reaches six sun radii and fills the whole sky rectangle: alpha 0.9 at the sun, 0.35 a
  // quarter of the way out, clear at the edge.
  cairo_pattern_t* glow = cairo_pattern_create_radial(sun.x, sun.y, 0, sun.x, sun.y, sunRadius * 6);
  AddStop(glow, 0, palette::kSun, 0.9);
  AddStop(glow, 0.25, palette::kSun, 0.35);
  AddStop(glow, 1, palette::kSun, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, sun.x, sun.y, sunRadius, 0, 2 * std::numbers::pi);
  SetColour(cr, Hex(0xFFF6DC));
  cairo_fill(cr);
}

void DrawSea(cairo_t* cr, double w, double top, double bottom, unsigned seed) {
  cairo_rectangle(cr, 0, top, w, bottom - top);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  // Bright shallow water just below the top, sea colour at 35% of the height and deep sea at the
  // bottom.
  AddStop(p, 0, Lighter(palette::kShallow, 0.25));
  AddStop(p, 0.35, palette::kSea);
  AddStop(p, 1, palette::kDeepSea);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  gw::RandomSource random(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Rows spread out downward: the step is 5 px plus 6% of the row's distance below the top, e.g.
  // 5.36 px after the first row at top + 6.
  for (double y = top + 6; y < bottom; y += 5 + (y - top) * 0.06) {
    // depth runs from 0 at the top to 1 at the bottom; max(1, …) guards a zero-height sea.
    const double depth = (y - top) / std::max(1.0, bottom - top);
    const double len = 6 + 22 * depth;
    // Marks get longer, thicker and fewer with depth. For w = 400, a top row holds 11 marks about
    // 6 px long, and a row near the bottom 5 marks near 28 px.
    const int count = static_cast<int>(w / (40 + 60 * depth)) + 1;
    for (int i = 0; i < count; ++i) {
      const double x = random.NextDouble() * w;
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + len * 0.3, y - 1.5 - depth, x + len * 0.7, y - 1.5 - depth, x + len, y);
      SetColour(cr, palette::kFoam, 0.35 + 0.2 * (1 - depth));
      cairo_set_line_width(cr, 0.8 + 1.2 * depth);
      cairo_stroke(cr);
    }
  }
}

void AddStar(cairo_t* cr, Pt centre, double outer, double inner) {
  Polygon pts;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36° apart, starting straight up and alternating outer tips and inner notches.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = (i % 2 == 0) ? outer : inner;
    pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  AddPolygon(cr, pts);
}

void DrawRope(cairo_t* cr, double x, double y, double w, double h) {
  // The rope runs along the longer side; a square rectangle runs horizontally.
  const bool horizontal = w >= h;
  const double thick = horizontal ? h : w;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillLinear(cr, {x, y}, Lighter(palette::kDarkSand, 0.2),
             horizontal ? Pt{x, y + h} : Pt{x + w, y}, Darker(palette::kDarkSand, 0.35));
  cairo_new_path(cr);
  const double length = horizontal ? w : h;
  const double step = thick * 1.1;
  cairo_set_line_width(cr, thick * 0.28);
  // Each strand crosses from one long edge to the other while moving one thickness along, hence
  // the 45° slant. Strands start one thickness before the rectangle and end one after, so both
  // ends are covered before the clip trims them.
  for (double t = -thick; t < length + thick; t += step) {
    const Pt a = horizontal ? Pt{x + t, y + h} : Pt{x + w, y + t};
    const Pt b = horizontal ? Pt{x + t + thick, y} : Pt{x, y + t + thick};
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    // Each strand is a dark line with a lighter one 0.3 thicknesses beside it.
    SetColour(cr, Darker(palette::kDarkSand, 0.55), 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, a.x + thick * 0.3, a.y);
    cairo_line_to(cr, b.x + thick * 0.3, b.y);
    SetColour(cr, Lighter(palette::kSand, 0.5), 0.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace gwdata
