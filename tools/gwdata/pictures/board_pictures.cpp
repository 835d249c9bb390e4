/*
 * Builds the board's picture set. Each helper opens a Canvas sized for one picture and lays out a
 * cell polygon from CellShape at a chosen reference point. It then draws slabs, blurred soft
 * shapes and strokes through Cairo, and returns the file name with the canvas's ToImage result.
 * DrawBoardPictures calls the helpers in a fixed order and returns the pictures in that order. The
 * helpers share only the metric constants and the palette, so each picture is drawn independently
 * of the others.
 */
#include "tools/gwdata/pictures/board_pictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/colour_symbols.h"
#include "tools/gwdata/pictures/tiles.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// Variants 1 and 2 tint the stone a little, by weights 0.3 and 0.25, toward sand and shallow
// water. Every other value, including 0, gives plain stone.
Rgb PlateColour(int variant) {
  switch (variant) {
    case 1: return Mix(palette::kStone, palette::kSand, 0.3);
    case 2: return Mix(palette::kStone, palette::kShallow, 0.25);
    default: return palette::kStone;
  }
}

// Small marks that make the three plates differ at a glance without looking noisy.
void DrawPlateDetail(cairo_t* cr, const Polygon& cell, int variant, Rgb colour) {
  const Pt c = CellShape::Centre(cell);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (variant == 1) {  // a fine hairline crack
    cairo_move_to(cr, c.x + 6, c.y - 9);
    cairo_line_to(cr, c.x + 9, c.y - 4);
    cairo_line_to(cr, c.x + 8, c.y + 1);
    cairo_line_to(cr, c.x + 12, c.y + 5);
    SetColour(cr, Darker(colour, 0.35), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  } else if (variant == 2) {  // a tiny shell pressed into the stone
    // The shell is a fan of five strokes from a point 1.5 below s. The angles run from 1.15π (i=0)
    // to 1.85π (i=4) in steps of 0.175π. Their sines are all negative, so the fan opens upward on
    // screen. All five strokes collect into one path and are stroked once.
    const Pt s = c + Pt{-7, 6};
    for (int i = 0; i < 5; ++i) {
      const double a = kPi * (1.15 + 0.175 * i);
      cairo_move_to(cr, s.x, s.y + 1.5);
      cairo_line_to(cr, s.x + 4 * std::cos(a), s.y + 1.5 + 3.2 * std::sin(a));
    }
    SetColour(cr, Darker(colour, 0.3), 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // A faint inner frame shows the plate is a socket waiting for a tile.
  AddPolygon(cr, Rounded(Inset(cell, TileMetrics::kTileInset + 5), 2.5));
  SetColour(cr, palette::kWhite, 0.28);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

Picture DrawPlate(int variant) {
  // The height adds the plate thickness to the cell height, leaving room for the slab's side below
  // its top face.
  Canvas canvas(TileMetrics::kWidth, CellShape::kCellHeight + TileMetrics::kPlateThickness);
  const Polygon cell = CellShape::CellAt({0, 0});
  const Rgb colour = PlateColour(variant);
  DrawSlab(canvas.cr(), TileFace(cell), {colour, TileMetrics::kPlateThickness, 0.25, 1.2});
  DrawPlateDetail(canvas.cr(), cell, variant, colour);
  // Variants 0, 1 and 2 give CubicPlate0.png to CubicPlate2.png.
  return {"CubicPlate" + std::to_string(variant) + ".png", canvas.ToImage()};
}

// Places the cell's reference point at the canvas centre and draws its rounded outline as a
// blurred soft shape. grow widens the outline, shift offsets the shape and blur sets the radius.
// For example, the glow grows by 3 and shifts by {0, 2}; the shadow grows by 1 and shifts by {3,
// 5}.
Picture DrawCentredSoft(const std::string& name, Rgb colour, double alpha, double grow, Pt shift,
                        int blur) {
  Canvas canvas(HaloMetrics::kWidth, HaloMetrics::kHeight);
  const Pt ref{HaloMetrics::kWidth / 2.0, HaloMetrics::kHeight / 2.0};
  const Polygon cell = CellShape::CellAt(ref);
  DrawSoftShape(
      canvas.cr(), canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        // A negative inset pushes the outline outward by grow units.
        AddPolygon(m, Rounded(Inset(cell, -grow), 4));
        cairo_fill(m);
      },
      shift, blur, colour, alpha);
  return {name, canvas.ToImage()};
}

// The glow a colour bonus lays on each plate of the group; with `symbol`, the colour's symbol
// stands in its middle.
Picture DrawFlash(int colourIndex, bool symbol) {
  Canvas canvas(FlashMetrics::kWidth, FlashMetrics::kHeight);
  cairo_t* cr = canvas.cr();
  // The plate's centre (27, 25) sits at the picture's centre; the piece stands a tile higher.
  const Pt ref{FlashMetrics::kWidth / 2.0 - 27, FlashMetrics::kHeight / 2.0 - 25};
  // Raising the cell by one tile thickness puts the face where the top of a standing piece would
  // be.
  const Polygon cell = CellShape::CellAt(ref + Pt{0, -TileMetrics::kTileThickness});
  const Polygon face = TileFace(cell);
  // colourIndex 1 picks the first tint, and every other index falls to the second.
  const Rgb tint = colourIndex == 1 ? Hex(0xFFD23A) : Hex(0x5CE07A);
  // The face plus a copy of it moved down by two tile thicknesses. The hull of both outlines the
  // piece's top and its sides together.
  Polygon swept = face;
  for (const Pt& p : face) swept.push_back(p + Pt{0, TileMetrics::kTileThickness * 2.0});
  const Polygon hull = ConvexHull(swept);
  // The hull is stroked 6 wide and softened with blur 3, giving a glowing rim round the whole
  // piece.
  DrawSoftShape(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        AddPolygon(m, hull);
        cairo_set_line_width(m, 6);
        cairo_stroke(m);
      },
      {0, 0}, 3, tint, 0.95);
  // The face is filled translucent first, and fill_preserve keeps the path for the brighter
  // outline stroked on top.
  AddPolygon(cr, face);
  SetColour(cr, Lighter(tint, 0.55), 0.45);
  cairo_fill_preserve(cr);
  SetColour(cr, Lighter(tint, 0.75), 0.95);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (symbol) {
    DrawColourSymbol(cr, CellShape::Centre(cell), colourIndex, {palette::kWhite, Darker(tint, 0.6), 1.5});
  }
  // Produces CubicPlateColor1.png and CubicPlateColor2.png, and the same names with an s before
  // .png when the symbol is drawn.
  return {"CubicPlateColor" + std::to_string(colourIndex) + (symbol ? "s" : "") + ".png", canvas.ToImage()};
}

Picture DrawColourBlock() {
  Canvas canvas(TileMetrics::kWidth, CellShape::kCellHeight + TileMetrics::kPlateThickness);
  const Polygon cell = CellShape::CellAt({0, 0});
  // Mixes stone with the colour of entry 2 of Glazes() at weight 0.55.
  const Rgb colour = Mix(palette::kStone, Glazes()[2].colour, 0.55);
  DrawSlab(canvas.cr(), TileFace(cell), {colour, TileMetrics::kPlateThickness, 0.35, 1.2});
  DrawEmblem(canvas.cr(), CellShape::Centre(cell), {"", colour, 2});
  return {"CubicColor2.png", canvas.ToImage()};
}

Picture DrawHelpLine(int border) {
  Canvas canvas(TileMetrics::kWidth, CellShape::kCellHeight + TileMetrics::kPlateThickness);
  cairo_t* cr = canvas.cr();
  const Polygon edge = Inset(CellShape::CellAt({0, 0}), TileMetrics::kTileInset + 1.5);
  // border % 4 picks the edge running from corner `from` to the next corner. The call sites pass 1
  // to 4, so border 4 wraps to corner 0.
  const size_t from = static_cast<size_t>(border % 4);
  // The line runs from 10% to 90% along the edge, so its round caps stop short of the corners.
  const Pt a = Lerp(edge[from], edge[(from + 1) % 4], 0.1);
  const Pt b = Lerp(edge[from], edge[(from + 1) % 4], 0.9);
  auto line = [&](cairo_t* c) {
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(c, a.x, a.y);
    cairo_line_to(c, b.x, b.y);
  };
  // A 5-wide blurred sun-coloured stroke gives the line its halo before the sharp line is drawn
  // over it.
  DrawSoftShape(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        line(m);
        cairo_set_line_width(m, 5);
        cairo_stroke(m);
      },
      {0, 0}, 2, palette::kSun, 1.0);
  // Brightest in the middle, where the neighbour's water channel will meet this cell.
  cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  // Alpha runs 0.2 → 1.0 → 0.2 along the line from a to b.
  AddStop(p, 0, palette::kWhite, 0.2);
  AddStop(p, 0.5, palette::kWhite, 1.0);
  AddStop(p, 1, palette::kWhite, 0.2);
  line(cr);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The context holds its own reference while the pattern is its source, so this releases only the
  // local one.
  cairo_pattern_destroy(p);
  return {"HelpShadowLine" + std::to_string(border) + ".png", canvas.ToImage()};
}

// The key cursor's ring: a glow around a gold line with a dark rim, so it reads on the pale
// plates, the coloured tiles and the dark sea of the queue alike.
void StrokeCursorRing(Canvas& canvas, const Polygon& ring) {
  // The glow is stroked first and then the whole canvas is blurred. The ring must therefore be the
  // first drawing on the canvas, and the sharp rim and gold line come after the blur so they stay
  // crisp.
  cairo_t* cr = canvas.cr();
  AddPolygon(cr, ring);
  SetColour(cr, palette::kSun, 0.9);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  canvas.Blur(2);
  AddPolygon(cr, ring);
  SetColour(cr, palette::kShadow, 0.85);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke_preserve(cr);
  SetColour(cr, palette::kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

Picture DrawKeyCursor() {
  constexpr int kMargin = 6;
  // The 6-unit margin on each side keeps the 6-wide glow and its blur inside the picture.
  Canvas canvas(CellShape::kCellWidth + 2 * kMargin, CellShape::kCellHeight + 2 * kMargin);
  StrokeCursorRing(canvas, Rounded(CellShape::CellAt({kMargin, kMargin}), 4));
  return {"KeyCursor.png", canvas.ToImage()};
}

Picture DrawKeyCursorDrop() {
  constexpr int kMargin = 6;
  // The drop box is a fixed 116 × 91, placed inside the same 6-unit margin as the cell cursor.
  constexpr double kWidth = 116;
  constexpr double kHeight = 91;
  Canvas canvas(static_cast<int>(kWidth) + 2 * kMargin, static_cast<int>(kHeight) + 2 * kMargin);
  const Polygon box{{kMargin, kMargin}, {kMargin + kWidth, kMargin}, {kMargin + kWidth, kMargin + kHeight},
                    {kMargin, kMargin + kHeight}};
  StrokeCursorRing(canvas, Rounded(box, 10));
  return {"KeyCursorDrop.png", canvas.ToImage()};
}

}  // namespace

// Returns 16 pictures in this order: 3 plates, the glow and the shadow, the colour block, 4
// flashes (colours 1 and 2 without a symbol, then with one), 4 light lines and 2 cursors.
std::vector<Picture> DrawBoardPictures() {
  std::vector<Picture> out;
  for (int v = 0; v < 3; ++v) out.push_back(DrawPlate(v));
  out.push_back(DrawCentredSoft("CubicOreol.png", Hex(0xFFF1B8), 0.9, 3, {0, 2}, 4));
  out.push_back(DrawCentredSoft("ShadowOreol.png", palette::kShadow, 0.45, 1, {3, 5}, 4));
  out.push_back(DrawColourBlock());
  for (const bool symbol : {false, true}) {
    out.push_back(DrawFlash(1, symbol));
    out.push_back(DrawFlash(2, symbol));
  }
  for (int b = 1; b <= 4; ++b) out.push_back(DrawHelpLine(b));
  out.push_back(DrawKeyCursor());
  out.push_back(DrawKeyCursorDrop());
  return out;
}

}  // namespace gwdata
