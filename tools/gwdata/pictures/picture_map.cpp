/*
 * Draws each level picture of a scene as an isometric block: walls along the layer's open front
 * edges, the cells' top faces, an optional ridge roof and small props. DrawPictureMapPart picks a
 * Dress of materials by finding words in the part's description and takes the layer's shape from
 * OutlineOf. It draws sides, then tops, then the roof, then props, so each covers the one before.
 * Most patterns are drawn in unit coordinates on a face mapped by MapFace, so their pixel sizes
 * appear divided by the face's length or height. DrawPictureMaps does this for every picture of
 * every level, in plan order.
 */
#include "tools/gwdata/pictures/picture_map.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/layer_outline.h"
#include "tools/gwdata/pictures/shape.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Top { kPlanks, kPaving, kTiles, kShingles, kCrates };
enum class Side { kStone, kTimber, kCrate };

struct Dress {
  Top top = Top::kPaving;
  Side side = Side::kStone;
  Rgb topColour = palette::kSand;
  Rgb sideColour = palette::kStone;
  bool windows = false;
  bool door = false;
  bool steps = false;
  bool ridgeRoof = false;
  bool wet = false;
};

// Plain case-sensitive substring search.
bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The part's description chooses its materials, so the plan can name new parts freely.
Dress DressFor(const PlanPicture& part) {
  const std::string& p = part.part;
  Dress d;
  // The branches are tested in order, so "crate" wins over "roof" and "roof" over "wall". Each
  // brace assignment replaces the whole Dress and resets the flags, which is why the flags are set
  // only after the chain.
  if (Has(p, "crate")) {
    d = {Top::kCrates, Side::kCrate, Hex(0xC99A62), Hex(0xB08050)};
  } else if (Has(p, "roof")) {
    const bool shingle = Has(p, "shingle");
    d = {shingle ? Top::kShingles : Top::kTiles, Side::kTimber,
         shingle ? Hex(0x6F8799) : palette::kTerracotta, Hex(0xE9DCC4)};
    // Only roofs rising more than 10 pixels get a ridge.
    d.ridgeRoof = part.rise > 10;
  } else if (Has(p, "wall") && !Has(p, "floor") && !Has(p, "foot")) {
    const bool timber = Has(p, "timber") || Has(p, "boathouse");
    d = {Top::kPlanks, timber ? Side::kTimber : Side::kStone, Hex(0xD8C29A),
         timber ? Hex(0xE8D9BC) : Hex(0xCFC6B4)};
  } else if (Has(p, "floor") || Has(p, "slipway")) {
    d = {Top::kPlanks, Side::kStone, Hex(0xC9A77A), Hex(0xB9B2A4)};
  } else {
    d = {Top::kPaving, Side::kStone, Hex(0xD9D1BF), Hex(0xA9B4B8)};
  }
  // "upper floor" turns windows on even for a part dressed as floor.
  d.windows = Has(p, "window") || Has(p, "shutter") || Has(p, "upper floor");
  d.door = Has(p, "door");
  d.steps = Has(p, "steps");
  d.wet = Has(p, "water");
  return d;
}

struct Slab {
  Pt l, t, r, b;  // top face corners in picture coordinates
  double height = 25;
};

// Maps the unit square onto a parallelogram: (0,0) -> origin, (1,0) -> origin + a, (0,1) ->
// origin + c. Shapes drawn in unit coordinates then follow the face's perspective.
void MapFace(cairo_t* cr, Pt origin, Pt a, Pt c) {
  cairo_matrix_t m;
  // cairo's matrix takes xx, yx, xy, yy, x0, y0, so a and c become the images of the unit x and y
  // axes. The transform is added to the current one, which is why every caller wraps it in save
  // and restore.
  cairo_matrix_init(&m, a.x, a.y, c.x, c.y, origin.x, origin.y);
  cairo_transform(cr, &m);
}

void UnitRect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void DrawStoneCourses(cairo_t* cr, double along, double height, Rgb line) {
  // Courses of stone blocks, joints staggered.
  const int rows = std::max(2, static_cast<int>(height / 7));
  for (int row = 0; row < rows; ++row) {
    // Dividing by height or along turns a size in pixels into unit size, here a 0.9-pixel joint;
    // all joints build one path, filled once.
    UnitRect(cr, 0, row / double(rows), 1, 0.9 / height);
    const int blocks = std::max(2, static_cast<int>(along / 14));
    for (int k = 0; k <= blocks; ++k) {
      const double x = (k + (row % 2) * 0.5) / blocks;
      if (x < 1) UnitRect(cr, x, row / double(rows), 0.9 / along, 1.0 / rows);
    }
  }
  SetColour(cr, line, 0.55);
  cairo_fill(cr);
}

void DrawBoards(cairo_t* cr, double along, double height, bool crate, Rgb base) {
  // Vertical boards for timber walls; horizontal ones with corner posts for crates.
  const int boards = crate ? 3 : std::max(3, static_cast<int>(along / 6));
  for (int k = 1; k < boards; ++k) {
    if (crate) UnitRect(cr, 0, k / double(boards), 1, 0.9 / height);
    else UnitRect(cr, k / double(boards), 0, 0.8 / along, 1);
  }
  SetColour(cr, Darker(base, 0.35), 0.5);
  cairo_fill(cr);
  if (!crate) return;
  // Posts stand at every k / cells, both ends included, so a 70-pixel crate side gets 3-pixel
  // posts centred at 0, 0.5 and 1.
  const int cells = std::max(1, static_cast<int>(std::lround(along / 35.0)));
  for (int k = 0; k <= cells; ++k) UnitRect(cr, k / double(cells) - 1.5 / along, 0, 3 / along, 1);
  SetColour(cr, Darker(base, 0.2));
  cairo_fill(cr);
}

void FinishSide(cairo_t* cr, double height, Rgb base, bool wet, bool lit) {
  // The wet band covers the lowest 28 percent of the wall, and the last 10 percent of it is foam.
  if (wet) {  // the foot stands in the sea: dark wet stone and a line of foam
    UnitRect(cr, 0, 0.72, 1, 0.28);
    SetColour(cr, Mix(base, palette::kDeepSea, 0.55));
    cairo_fill(cr);
    UnitRect(cr, 0, 0.9, 1, 0.1);
    SetColour(cr, palette::kFoam, 0.7);
    cairo_fill(cr);
  }
  // A lit coping under the top edge and a little shade toward the ground.
  UnitRect(cr, 0, 0, 1, 1.5 / height);
  SetColour(cr, palette::kWhite, lit ? 0.45 : 0.2);
  cairo_fill(cr);
  // The gradient runs down the unit face from 0.6 to 1, clear to 25 percent shadow, so only the
  // lower part darkens; the pattern is destroyed after the fill.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0.6, 0, 1);
  AddStop(shade, 0, palette::kShadow, 0);
  AddStop(shade, 1, palette::kShadow, 0.25);
  UnitRect(cr, 0, 0, 1, 1);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void DrawSide(cairo_t* cr, Pt from, Pt to, double height, const Dress& d, bool lit) {
  // Lit walls are the side colour darkened by 0.12, shaded walls darkened by 0.42.
  const Rgb base = lit ? Darker(d.sideColour, 0.12) : Darker(d.sideColour, 0.42);
  cairo_save(cr);
  // The face's second axis points straight down by height pixels, so walls hang vertically from
  // the top edge.
  MapFace(cr, from, to - from, {0, height});
  UnitRect(cr, 0, 0, 1, 1);
  SetColour(cr, base);
  cairo_fill(cr);
  // The run's length in pixels sets how many blocks or boards fit.
  const double along = std::hypot(to.x - from.x, to.y - from.y);
  if (d.side == Side::kStone) DrawStoneCourses(cr, along, height, Darker(base, 0.35));
  else DrawBoards(cr, along, height, d.side == Side::kCrate, base);
  FinishSide(cr, height, base, d.wet, lit);
  cairo_restore(cr);
}

void DrawOpenings(cairo_t* cr, const EdgeRun& wall, double height, const Dress& d) {
  // Windows and the door sit on the lit front-left wall; shutters frame the windows.
  cairo_save(cr);
  MapFace(cr, wall.from, wall.to - wall.from, {0, height});
  const double along = std::hypot(wall.to.x - wall.from.x, wall.to.y - wall.from.y);
  // At least 2 bays, one per 30 pixels: a 75-pixel wall gets 2 bays centred at 0.25 and 0.75, each
  // 9 pixels wide.
  const int bays = std::max(2, static_cast<int>(along / 30));
  for (int k = 0; k < bays; ++k) {
    const double cx = (k + 0.5) / bays;
    const double w = 9.0 / along;
    // A door takes the last bay. The other bays get windows whenever either flag is set, so a door
    // alone still brings windows.
    if (d.door && k == bays - 1) {
      UnitRect(cr, cx - w * 0.7, 0.3, w * 1.4, 0.7);
      SetColour(cr, Hex(0x3F6E8E));
      cairo_fill(cr);
      UnitRect(cr, cx - w * 0.7, 0.3, w * 1.4, 0.05);
      SetColour(cr, palette::kWhite, 0.6);
      cairo_fill(cr);
    } else if (d.windows || d.door) {
      // Teal shutters stand either side of a dark pane, with a light glint over the pane's upper
      // left.
      UnitRect(cr, cx - w / 2 - w * 0.45, 0.25, w * 0.4, 0.42);
      UnitRect(cr, cx + w / 2 + w * 0.05, 0.25, w * 0.4, 0.42);
      SetColour(cr, palette::kTeal);
      cairo_fill(cr);
      UnitRect(cr, cx - w / 2, 0.25, w, 0.42);
      SetColour(cr, Hex(0x23405A));
      cairo_fill(cr);
      UnitRect(cr, cx - w / 2, 0.25, w * 0.45, 0.18);
      SetColour(cr, Hex(0xBFE3F2), 0.8);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void DrawSteps(cairo_t* cr, const EdgeRun& wall, double height) {
  // A flight of steps cut into the lit wall, rising to the left.
  cairo_save(cr);
  MapFace(cr, wall.from, wall.to - wall.from, {0, height});
  constexpr int kSteps = 5;
  for (int k = 0; k < kSteps; ++k) {
    // Step k starts at x = 0.15 + 0.07k, spans 0.5 - 0.05k and has its top at 1 - (k + 1) / 5: the
    // bottom step covers 0.15 to 0.65 and the top one 0.43 to 0.63.
    const double x = 0.15 + k * 0.07;
    const double y = 1.0 - (k + 1) / double(kSteps);
    UnitRect(cr, x, y, 0.5 - k * 0.05, 1.0 / kSteps);
    SetColour(cr, k % 2 ? Hex(0xE6DFD0) : Hex(0xD4CCBB));
    cairo_fill(cr);
    UnitRect(cr, x, y, 0.5 - k * 0.05, 0.04);
    SetColour(cr, palette::kWhite, 0.8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The pattern of one cell's top face.
void DrawTopPattern(cairo_t* cr, const Slab& s, const Dress& d) {
  cairo_save(cr);
  // Unit x follows the left-to-top edge and unit y the left-to-bottom edge.
  MapFace(cr, s.l, s.t - s.l, s.b - s.l);
  const Rgb line = Darker(d.topColour, 0.4);
  // Each case adds only line shapes to the path, apart from the crate's gap and brace, which fill
  // themselves; the shared fill after the switch paints whatever is left in the line colour.
  switch (d.top) {
    case Top::kPlanks:
      // Five lines at sixths make six planks; paving draws two lines each way for a 3 x 3 grid;
      // tiles and shingles draw four courses at fifths.
      for (int k = 1; k < 6; ++k) UnitRect(cr, k / 6.0, 0, 0.6 / 27.0, 1);
      break;
    case Top::kPaving:
      for (int k = 1; k < 3; ++k) UnitRect(cr, k / 3.0, 0, 0.6 / 27.0, 1);
      for (int k = 1; k < 3; ++k) UnitRect(cr, 0, k / 3.0, 1, 0.6 / 27.0);
      break;
    case Top::kTiles:
    case Top::kShingles:
      for (int k = 1; k < 5; ++k) UnitRect(cr, 0, k / 5.0, 1, 1.0 / 27.0);
      break;
    case Top::kCrates:
      // A crate: a dark gap round the lid and a diagonal brace across it.
      for (int k = 0; k <= 1; ++k) UnitRect(cr, k - 1.2 / 35.0, 0, 2.4 / 35.0, 1);
      for (int k = 0; k <= 1; ++k) UnitRect(cr, 0, k - 1.2 / 35.0, 1, 2.4 / 35.0);
      SetColour(cr, Darker(d.topColour, 0.6), 0.8);
      cairo_fill(cr);
      cairo_move_to(cr, 0.15, 0.15);
      cairo_line_to(cr, 0.85, 0.85);
      cairo_line_to(cr, 0.85, 0.72);
      cairo_line_to(cr, 0.28, 0.15);
      cairo_close_path(cr);
      SetColour(cr, Lighter(d.topColour, 0.25));
      cairo_fill(cr);
      for (int k = 1; k < 3; ++k) UnitRect(cr, k / 3.0, 0, 0.6 / 35.0, 1);
      break;
  }
  SetColour(cr, line, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawRidgeRoof(cairo_t* cr, const Slab& s, const Dress& d, double height) {
  // The ridge starts height pixels above the middle of the left-to-bottom edge and runs parallel
  // to the left-to-top edge; for rise 30 the caller passes 24.
  const Pt mid = Lerp(s.l, s.b, 0.5) + Pt{0, -height};
  const Pt ridgeEnd = mid + (s.t - s.l);
  const Polygon back{s.l, s.t, ridgeEnd, mid};
  const Polygon gable{s.l, mid, s.b};
  const Polygon front{mid, ridgeEnd, s.r, s.b};
  // Back slope, gable end and front slope are filled in that order; only the front slope gets tile
  // courses, then a light line runs along the ridge.
  AddPolygon(cr, back);
  SetColour(cr, Lighter(d.topColour, 0.2));
  cairo_fill(cr);
  AddPolygon(cr, gable);
  SetColour(cr, Darker(d.sideColour, 0.1));
  cairo_fill(cr);
  AddPolygon(cr, front);
  SetColour(cr, Darker(d.topColour, 0.15));
  cairo_fill(cr);
  cairo_save(cr);
  MapFace(cr, mid, ridgeEnd - mid, s.b - mid);
  for (int k = 1; k < 6; ++k) UnitRect(cr, 0, k / 6.0, 1, 0.02);
  SetColour(cr, Darker(d.topColour, 0.45), 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, mid.x, mid.y);
  cairo_line_to(cr, ridgeEnd.x, ridgeEnd.y);
  SetColour(cr, Lighter(d.topColour, 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Declared here because its definition and helpers follow the public functions.
void DrawProps(cairo_t* cr, const PlanPicture& part, const Slab& s, Pt centre);

double Length(const EdgeRun& run) { return std::hypot(run.to.x - run.from.x, run.to.y - run.from.y); }

// Far sides first, so nearer walls cover them where the layer turns a corner.
void DrawSides(cairo_t* cr, const LayerOutline& outline, double height, const Dress& d) {
  struct Wall {
    EdgeRun run;
    bool lit;
  };
  std::vector<Wall> sides;
  for (const EdgeRun& run : outline.frontLeft) sides.push_back({run, true});
  for (const EdgeRun& run : outline.frontRight) sides.push_back({run, false});
  // Merging both lists and sorting again by lowest point puts lit and shaded walls into one depth
  // order; on ties the stable sort keeps lit walls first, since they were pushed first.
  std::stable_sort(sides.begin(), sides.end(), [](const Wall& a, const Wall& b) {
    return std::max(a.run.from.y, a.run.to.y) < std::max(b.run.from.y, b.run.to.y);
  });
  for (const Wall& side : sides) DrawSide(cr, side.run.from, side.run.to, height, d, side.lit);
  // Openings go on every lit run after all walls are painted. Steps go only on the longest lit
  // run, the first of equal length; the pointer stays valid because frontLeft is not changed.
  const EdgeRun* longest = nullptr;
  for (const EdgeRun& run : outline.frontLeft) {
    if (!longest || Length(run) > Length(*longest)) longest = &run;
    if (d.windows || d.door) DrawOpenings(cr, run, height, d);
  }
  if (d.steps && longest) DrawSteps(cr, *longest, height);
}

void DrawTops(cairo_t* cr, const LayerOutline& outline, const Slab& s, const Dress& d) {
  // All top faces share one path and one gradient, from 20 pixels above the left corner to the
  // right corner, so the cells shade as one surface.
  for (const Polygon& top : outline.tops) AddPolygon(cr, top);
  FillLinear(cr, s.l + Pt{0, -20}, Lighter(d.topColour, 0.18), s.r, Darker(d.topColour, 0.1));
  cairo_new_path(cr);
  for (const Polygon& top : outline.tops) {
    DrawTopPattern(cr, Slab{top[0], top[1], top[2], top[3]}, d);
  }
  // Edges catch the light along the top-left, shade along the front.
  cairo_set_line_width(cr, 1.2);
  // Rims and lit front edges are gathered into one path and stroked once in translucent white.
  for (const EdgeRun& run : outline.rims) {
    cairo_move_to(cr, run.from.x, run.from.y);
    cairo_line_to(cr, run.to.x, run.to.y);
  }
  for (const EdgeRun& run : outline.frontLeft) {
    cairo_move_to(cr, run.from.x, run.from.y);
    cairo_line_to(cr, run.to.x, run.to.y);
  }
  SetColour(cr, palette::kWhite, 0.55);
  cairo_stroke(cr);
}

}  // namespace

Picture DrawPictureMapPart(const PlanPicture& part) {
  Canvas canvas(part.width, part.height);
  cairo_t* cr = canvas.cr();
  // The plan's top face is in scene coordinates; subtracting topLeft moves it into this picture.
  const Pt o{static_cast<double>(part.topLeft.x), static_cast<double>(part.topLeft.y)};
  auto at = [&](size_t k) {
    return Pt{static_cast<double>(part.topFace[k].x), static_cast<double>(part.topFace[k].y)} - o;
  };
  // The walls are one altitude step high.
  const Slab s{at(0), at(1), at(2), at(3), static_cast<double>(kAltitudeStep)};
  const Dress d = DressFor(part);
  const LayerOutline outline = OutlineOf(part);
  DrawSides(cr, outline, s.height, d);
  DrawTops(cr, outline, s, d);
  // A ridge needs a plain block under it; other shapes keep a flat roof.
  if (d.ridgeRoof && outline.block) DrawRidgeRoof(cr, s, d, part.rise - 6.0);
  // Props come last so they sit over the roof and the tops.
  DrawProps(cr, part, s, outline.centre);
  return {part.name, canvas.ToImage()};
}

std::vector<Picture> DrawPictureMaps(const ScenePlan& plan) {
  std::vector<Picture> out;
  for (const PlanLevel& level : plan.levels) {
    for (const PlanPicture& part : level.pictures) out.push_back(DrawPictureMapPart(part));
  }
  return out;
}

namespace {

// The post's gradient runs light to dark from left to right across its width.
void DrawPost(cairo_t* cr, Pt foot, double height, double width, Rgb colour) {
  cairo_rectangle(cr, foot.x - width / 2, foot.y - height, width, height);
  FillLinear(cr, foot + Pt{-width / 2, 0}, Lighter(colour, 0.3), foot + Pt{width / 2, 0},
             Darker(colour, 0.35));
  cairo_new_path(cr);
}

void DrawGull(cairo_t* cr, Pt c) {
  cairo_save(cr);
  // The scale applies only while the arc is built; the path keeps its squashed shape after
  // restore, and the fill then uses the unscaled matrix.
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, 1.0, 0.8);
  cairo_arc(cr, 0, 0, 4.5, 0, 2 * kPi);
  cairo_restore(cr);
  FillLinear(cr, c + Pt{-4, -4}, palette::kWhite, c + Pt{4, 4}, palette::kGullGrey);
  cairo_new_path(cr);
  cairo_arc(cr, c.x + 4, c.y - 4, 2.6, 0, 2 * kPi);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_move_to(cr, c.x + 6.2, c.y - 4.4);
  cairo_line_to(cr, c.x + 9, c.y - 3.8);
  cairo_line_to(cr, c.x + 6.2, c.y - 3.2);
  SetColour(cr, Hex(0xF2A33A));
  cairo_fill(cr);
  cairo_move_to(cr, c.x - 4, c.y - 1);
  cairo_curve_to(cr, c.x - 1, c.y - 2, c.x + 2, c.y, c.x + 3, c.y + 1);
  SetColour(cr, Hex(0x8896A3));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void DrawFlag(cairo_t* cr, Pt foot, double height) {
  DrawPost(cr, foot, height, 2, Hex(0xE8E2D6));
  cairo_move_to(cr, foot.x + 1, foot.y - height + 1);
  cairo_curve_to(cr, foot.x + 7, foot.y - height - 1, foot.x + 10, foot.y - height + 4,
                 foot.x + 15, foot.y - height + 3);
  cairo_line_to(cr, foot.x + 14, foot.y - height + 10);
  cairo_curve_to(cr, foot.x + 9, foot.y - height + 11, foot.x + 6, foot.y - height + 7,
                 foot.x + 1, foot.y - height + 9);
  cairo_close_path(cr);
  SetColour(cr, palette::kCoral);
  cairo_fill(cr);
}

void DrawLookout(cairo_t* cr, Pt c, double rise, bool vane) {
  // A small turret: white walls, a dark window, a pointed cap.
  const double w = 16;
  // The turret is 16 wide and 0.45 of the rise high, at least 10; for rise 40 it is 18 high.
  const double h = std::max(10.0, rise * 0.45);
  cairo_rectangle(cr, c.x - w / 2, c.y - h, w, h);
  FillLinear(cr, c + Pt{-w / 2, 0}, palette::kWhite, c + Pt{w / 2, 0}, Hex(0xB8C2CA));
  cairo_new_path(cr);
  cairo_rectangle(cr, c.x - 3, c.y - h + 3, 5, 5);
  SetColour(cr, Hex(0x23405A));
  cairo_fill(cr);
  cairo_move_to(cr, c.x - w / 2 - 2, c.y - h);
  cairo_line_to(cr, c.x, c.y - h - 9);
  cairo_line_to(cr, c.x + w / 2 + 2, c.y - h);
  cairo_close_path(cr);
  FillLinear(cr, c + Pt{-w, 0}, Lighter(palette::kTerracotta, 0.2), c + Pt{w, 0},
             Darker(palette::kTerracotta, 0.3));
  cairo_new_path(cr);
  if (vane) {
    DrawPost(cr, c + Pt{0, -h - 9}, 8, 1.2, Hex(0x555F68));
    cairo_move_to(cr, c.x - 5, c.y - h - 15);
    cairo_line_to(cr, c.x + 5, c.y - h - 15);
    cairo_line_to(cr, c.x + 3, c.y - h - 18);
    SetColour(cr, Hex(0x4A5560));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  } else {
    // The flag pole gets the rise left above the turret and its 9-pixel cap, less 4, and at least
    // 6; for rise 40 that is max(6, 9) = 9.
    DrawFlag(cr, c + Pt{0, -h - 9}, std::max(6.0, rise - h - 13));
  }
}

void DrawRopeAndLantern(cairo_t* cr, Pt coil, Pt lamp) {
  // Three rope rings, each 2.2 higher and 1.3 smaller in radius, squashed to 0.55 height; stroking
  // after restore keeps the line width even.
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_translate(cr, coil.x, coil.y - k * 2.2);
    cairo_scale(cr, 1.0, 0.55);
    cairo_arc(cr, 0, 0, 7 - k * 1.3, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, k % 2 ? Hex(0xD9B97C) : Hex(0xB8935A));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, lamp.x - 4, lamp.y - 12, 8, 11);
  SetColour(cr, Hex(0xFFE38A));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x2E3A44));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_move_to(cr, lamp.x - 5, lamp.y - 12);
  cairo_line_to(cr, lamp.x, lamp.y - 17);
  cairo_line_to(cr, lamp.x + 5, lamp.y - 12);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void DrawBollard(cairo_t* cr, Pt b) {
  DrawPost(cr, b, 9, 7, Hex(0x3A4652));
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y - 9);
  cairo_scale(cr, 1.0, 0.45);
  cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, Hex(0x5C6B78));
  cairo_fill(cr);
}

void DrawNets(cairo_t* cr, const Slab& s) {
  // Nets hung to dry along the shaded wall.
  cairo_save(cr);
  // The nets hang on the face below the slab's bottom-to-right edge, the shaded side, height
  // pixels deep; they are stroked after restore, so the lines are 0.8 pixels wide in the picture.
  MapFace(cr, s.b, s.r - s.b, {0, s.height});
  for (int k = 0; k < 9; ++k) {
    cairo_move_to(cr, 0.1 + k * 0.09, 0.1);
    cairo_line_to(cr, 0.15 + k * 0.09, 0.8);
  }
  cairo_restore(cr);
  SetColour(cr, Hex(0xE9E4D8), 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void DrawProps(cairo_t* cr, const PlanPicture& part, const Slab& s, Pt centre) {
  const std::string& p = part.part;
  // Each word adds its prop on its own, so one description can bring several; positions lie part
  // way from the centre toward the slab's corners.
  if (Has(p, "lantern")) DrawRopeAndLantern(cr, Lerp(centre, s.l, 0.45), Lerp(centre, s.r, 0.4));
  if (Has(p, "bollard")) DrawBollard(cr, Lerp(centre, s.l, 0.4));
  if (Has(p, "gull")) DrawGull(cr, Lerp(centre, s.r, 0.35) + Pt{0, -4});
  if (Has(p, "cupola")) DrawLookout(cr, centre + Pt{0, 2}, part.rise, true);
  if (Has(p, "lookout")) DrawLookout(cr, centre + Pt{0, 2}, part.rise, false);
  if (Has(p, "nets")) DrawNets(cr, s);
}

}  // namespace

}  // namespace gwdata
