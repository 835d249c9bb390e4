/*
 * Draws every piece picture: for each glaze, the emblem version and the symbol version of each
 * one-cell type, each four-cell block and the star, and then one bomb that does not depend on
 * glaze. Each glazed piece follows the same order: a slab from DrawSlab with PieceLook, then water
 * channels from DrawChannels, keyed by cell signatures, then the mark. The mark is drawn last so
 * that it lies on top of the channels. PictureName builds each file name, so the emblem and symbol
 * versions of a piece differ only by the trailing "s".
 */
#include "tools/gwdata/pictures/piece_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/colour_symbols.h"
#include "tools/gwdata/pictures/tiles.h"

namespace gwdata {
namespace {

// Used for the arc sweeps and the angle steps of the star and its arms.
constexpr double kPi = std::numbers::pi;

// A block is drawn 23 pixels above its left cell's reference point, so its top vertex lands
// one pixel below the picture's top edge.
constexpr Pt kBlockLeftVertex{0, 45};
// The block canvas is two cells wide and two cells tall, plus one pixel and the tile's thickness,
// so the slab's sides below the face stay inside the picture.
constexpr int kBlockWidth = 2 * CellShape::kCellWidth;
constexpr int kBlockHeight = 2 * CellShape::kCellHeight + 1 + TileMetrics::kTileThickness;

// Every piece slab has the tile's thickness; only the colour changes from glaze to glaze.
SlabLook PieceLook(const Glaze& glaze) { return {glaze.colour, TileMetrics::kTileThickness, 0.7}; }

// The coloured pieces come twice: with the small pressed emblem, and with the colour's symbol
// in its place (the pictures whose names end in "s", for players who ask for the symbols).
enum class Mark { kEmblem, kSymbol };

// The symbol sits in a cell's left or right corner, clear of the water channels.
constexpr double kSymbolInset = 12.0;

// Both anchors are passed because the emblem and the symbol sit at different offsets. Only the one
// that matches the mark is drawn. The symbol is drawn in the glaze colour darkened by 0.78,
// together with white.
void DrawMark(cairo_t* cr, Pt emblemAt, Pt symbolAt, const Glaze& glaze, Mark mark) {
  if (mark == Mark::kEmblem) {
    DrawEmblem(cr, emblemAt, glaze);
  } else {
    DrawColourSymbol(cr, symbolAt, glaze.emblem, {Darker(glaze.colour, 0.78), palette::kWhite, 1.0});
  }
}

// Example: base "X" with suffix "_1" and the symbol mark gives "X_1s.png"; a glaze with an empty
// suffix and the emblem mark gives "X.png".
std::string PictureName(const std::string& base, const Glaze& glaze, Mark mark) {
  return base + glaze.suffix + (mark == Mark::kSymbol ? "s" : "") + ".png";
}

// One cell at the origin. Its only channel signature pairs the cell with the type's name. The
// symbol sits 12 pixels in from the cell's first vertex, and the emblem sits 9.5 pixels in.
Picture DrawSimplePiece(const std::string& name, const Glaze& glaze, Mark mark) {
  Canvas canvas(TileMetrics::kWidth, TileMetrics::kHeight);
  const Polygon cell = CellShape::CellAt({0, 0});
  const Polygon face = TileFace(cell);
  DrawSlab(canvas.cr(), face, PieceLook(glaze));
  DrawChannels(canvas.cr(), face, {{cell, name}}, glaze.colour);
  DrawMark(canvas.cr(), cell[0] + Pt{9.5, 0.5}, cell[0] + Pt{kSymbolInset, 0.5}, glaze, mark);
  return {PictureName(name, glaze, mark), canvas.ToImage()};
}

// Two grooves split the block face into its four cells: one runs from l+u to l+u+2v, the other
// from l+v to l+2u+v. The clip to the face inset by 1.5 stops the grooves short of the rounded
// rim. Each groove is stroked twice: first a white line shifted 0.8 pixels right and down, then
// the shadow line on top. The save and restore pair removes the clip again.
void DrawBlockSeams(cairo_t* cr, const Polygon& face) {
  const Pt l = kBlockLeftVertex;
  const Pt u = CellShape::kU;
  const Pt v = CellShape::kV;
  cairo_save(cr);
  AddPolygon(cr, Inset(face, 1.5));
  cairo_clip(cr);
  cairo_set_line_width(cr, 1.1);
  const Pt seams[2][2] = {{l + u, l + u + v * 2}, {l + v, l + u * 2 + v}};
  for (const auto& seam : seams) {
    SetColour(cr, palette::kWhite, 0.5);
    cairo_move_to(cr, seam[0].x + 0.8, seam[0].y + 0.8);
    cairo_line_to(cr, seam[1].x + 0.8, seam[1].y + 0.8);
    cairo_stroke(cr);
    SetColour(cr, palette::kShadow, 0.35);
    cairo_move_to(cr, seam[0].x, seam[0].y);
    cairo_line_to(cr, seam[1].x, seam[1].y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The block polygon runs from the left vertex along two u steps and two v steps. Its face is inset
// and rounded one pixel more than TileMetrics::kCorner.
Picture DrawBlockPiece(const FourCellType& item, const Glaze& glaze, Mark mark) {
  Canvas canvas(kBlockWidth, kBlockHeight);
  const Pt l = kBlockLeftVertex;
  const Pt u = CellShape::kU;
  const Pt v = CellShape::kV;
  const Polygon block{l, l + u * 2, l + (u + v) * 2, l + v * 2};
  const Polygon face = Rounded(Inset(block, TileMetrics::kTileInset), TileMetrics::kCorner + 1);
  DrawSlab(canvas.cr(), face, PieceLook(glaze));
  DrawBlockSeams(canvas.cr(), face);
  // Probe order: top, left, right, bottom.
  const std::vector<CellSignature> cells{{CellShape::Cell(l + u), item.cells[0]},
                                         {CellShape::Cell(l), item.cells[1]},
                                         {CellShape::Cell(l + u + v), item.cells[2]},
                                         {CellShape::Cell(l + v), item.cells[3]}};
  // The order of the signatures must match the order of item.cells (top, left, right, bottom), or
  // the channels land on the wrong cells.
  DrawChannels(canvas.cr(), face, cells, glaze.colour);
  // There are two marks: one near the left vertex, and one near the opposite vertex block[2],
  // pulled back inward by the negative offsets. The symbols sit 2 and 4 pixels further in than the
  // emblems.
  DrawMark(canvas.cr(), l + Pt{9.5, 0.5}, l + Pt{kSymbolInset + 2, 0.5}, glaze, mark);
  DrawMark(canvas.cr(), block[2] + Pt{-11.5, -0.5}, block[2] + Pt{-kSymbolInset - 4, -0.5}, glaze, mark);
  return {PictureName(item.name, glaze, mark), canvas.ToImage()};
}

// The star has no channels. It is drawn in coordinates moved to the cell centre and squashed
// vertically to 0.83, and the save and restore pair undoes this before the mark is drawn.
Picture DrawStar(const Glaze& glaze, Mark mark) {
  Canvas canvas(TileMetrics::kWidth, TileMetrics::kHeight);
  cairo_t* cr = canvas.cr();
  const Polygon cell = CellShape::CellAt({0, 0});
  const Polygon face = TileFace(cell);
  DrawSlab(cr, face, PieceLook(glaze));
  const Pt c = CellShape::Centre(cell);
  // A sea star pressed flat onto the glaze (squashed to the tile's perspective).
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, 1.0, 0.83);
  const Polygon star = [] {
    Polygon pts;
    for (int i = 0; i < 10; ++i) {
      // The points alternate between radius 17 and radius 7.5, 36 degrees apart, starting straight
      // up. For example, i=0 gives (0,-17), and i=1 lies at -54 degrees with radius 7.5.
      const double a = -kPi / 2 + i * kPi / 5;
      const double r = (i % 2 == 0) ? 17.0 : 7.5;
      pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
  }();
  // The shadow copy is filled first, shifted by (1.2,1.4), so the star itself covers all of it
  // except the lower right edge.
  AddPolygon(cr, Translated(Rounded(star, 2.2), {1.2, 1.4}));
  SetColour(cr, palette::kShadow, 0.35);
  cairo_fill(cr);
  AddPolygon(cr, Rounded(star, 2.2));
  FillLinear(cr, {-12, -14}, Hex(0xFFE7A0), {12, 14}, Hex(0xF08A4B));
  SetColour(cr, Hex(0xB4532A));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {  // the dotted arms of a sea star
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    for (int k = 1; k <= 3; ++k) {
      // Three dots per arm, at distances 3.6, 7.2 and 10.8, on five arms spaced 72 degrees apart.
      cairo_arc(cr, std::cos(a) * 3.6 * k, std::sin(a) * 3.6 * k, 0.9, 0, 2 * kPi);
      SetColour(cr, palette::kWhite, 0.85);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  DrawMark(cr, cell[0] + Pt{8.5, 0.5}, cell[0] + Pt{kSymbolInset - 1, 0.5}, glaze, mark);
  return {PictureName("FishStar", glaze, mark), canvas.ToImage()};
}

// A single picture in no glaze. The soft shadow is a circle squashed to 0.38 of its height and
// placed below and to the right of the body. The radial highlight is centred 6 pixels up and to
// the left of the body's centre.
Picture DrawBomb() {
  Canvas canvas(TileMetrics::kWidth, TileMetrics::kHeight);
  cairo_t* cr = canvas.cr();
  const Pt c{27, 27};
  DrawSoftShape(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        cairo_save(m);
        cairo_translate(m, c.x + 3, c.y + 14);
        cairo_scale(m, 1.0, 0.38);
        cairo_arc(m, 0, 0, 16, 0, 2 * kPi);
        cairo_restore(m);
        cairo_fill(m);
      },
      {0, 0}, 2, palette::kShadow, 0.45);
  cairo_arc(cr, c.x, c.y, 15.5, 0, 2 * kPi);
  cairo_pattern_t* body = cairo_pattern_create_radial(c.x - 6, c.y - 6, 1, c.x, c.y, 16);
  AddStop(body, 0, Hex(0x8FA3B8));
  AddStop(body, 0.35, Hex(0x3A4A5E));
  AddStop(body, 1, Hex(0x141C28));
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_rectangle(cr, c.x + 4, c.y - 19, 8, 6);  // the cap the fuse comes out of
  FillLinear(cr, {c.x + 4, 0}, Hex(0xB08A50), {c.x + 12, 0}, Hex(0x6B4E26));
  // Starts the fuse stroke from an empty path, after the cap has been filled.
  cairo_new_path(cr);
  cairo_move_to(cr, c.x + 8, c.y - 19);
  cairo_curve_to(cr, c.x + 9, c.y - 24, c.x + 15, c.y - 26, c.x + 18, c.y - 22);
  SetColour(cr, Hex(0x7A5A33));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  const Pt spark{c.x + 18.5, c.y - 22};
  // The glow fades from opaque white through gold to fully transparent coral at radius 6, so it
  // has no hard edge.
  cairo_pattern_t* glow = cairo_pattern_create_radial(spark.x, spark.y, 0, spark.x, spark.y, 6);
  AddStop(glow, 0, palette::kWhite, 1);
  AddStop(glow, 0.3, palette::kGold, 0.9);
  AddStop(glow, 1, palette::kCoral, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, spark.x, spark.y, 6, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  return {"FishBomb.png", canvas.ToImage()};
}

}  // namespace

// The loop goes over glazes, then marks, then one-cell types, then blocks, then the star. With G
// glazes, E of them with an empty suffix, the result holds (2G−E)·(S+B+1)+1 pictures. For example,
// 3 glazes with 1 plain, 4 simple types and 2 blocks give 5·7+1 = 36.
std::vector<Picture> DrawPiecePictures(const std::vector<OneCellType>& simple,
                                       const std::vector<FourCellType>& blocks) {
  std::vector<Picture> out;
  for (const Glaze& glaze : Glazes()) {
    for (const Mark mark : {Mark::kEmblem, Mark::kSymbol}) {
      // A glaze with an empty suffix gets only the emblem version, because there is no colour
      // symbol for it.
      if (mark == Mark::kSymbol && glaze.suffix.empty()) continue;  // plain pieces have no colour
      for (const OneCellType& type : simple) out.push_back(DrawSimplePiece(type.name, glaze, mark));
      for (const FourCellType& block : blocks) out.push_back(DrawBlockPiece(block, glaze, mark));
      out.push_back(DrawStar(glaze, mark));
    }
  }
  out.push_back(DrawBomb());
  return out;
}

}  // namespace gwdata
