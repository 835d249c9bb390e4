/*
 * Draws the help illustrations, each a 220 x 150 picture on a shallow-water backdrop.
 * DrawHelpPictures hands the `drawn` list down, and most illustrations look their plates, pieces
 * and drop section up there by file name through DrawnPicture, so those pictures must be drawn
 * first. CellReference places cells from a lattice origin, and PaintPiece lifts a piece by the
 * tile thickness so it stands on the plate painted at the same reference. DrawCatHelp alone draws
 * everything itself.
 */
#include "tools/gwdata/pictures/help_pictures.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/shape.h"
#include "tools/gwdata/pictures/style.h"
#include "tools/gwdata/pictures/tiles.h"
#include "tools/gwdata/pictures/ui_style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kWidth = 220;
constexpr int kHeight = 150;
constexpr double kLayerRise = 25;  // a layer one step up is drawn this much higher

// Top-left of the bounding box of cell (i, j) for a lattice whose cell (0, 0) has its left
// vertex at `origin`.
Pt CellReference(Pt origin, int i, int j) {
  // The left vertex lies i steps of kU and j steps of kV from the origin; the box shares its x,
  // and its top is kU.y away.
  const Pt left = origin + CellShape::kU * i + CellShape::kV * j;
  return {left.x, left.y + CellShape::kU.y};
}

// Shallow water behind each illustration, so the tiles stand out from the cloth.
void DrawBackdrop(cairo_t* cr) {
  // The border is inset half a unit more than the fill, so the 2-wide line sits along the fill's
  // edge.
  AddRoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, 12);
  FillLinear(cr, {0, 0}, Lighter(palette::kShallow, 0.35), {0, kHeight}, palette::kSea);
  AddRoundedRect(cr, 1.5, 1.5, kWidth - 3, kHeight - 3, 12);
  cairo_set_line_width(cr, 2);
  SetColour(cr, palette::kWoodBlue);
  cairo_stroke(cr);
}

void DrawArrow(cairo_t* cr, Pt from, Pt to, Rgb colour) {
  // from and to must differ, because the direction is divided by their distance.
  const Pt d = to - from;
  const double len = std::hypot(d.x, d.y);
  const Pt u{d.x / len, d.y / len};
  const Pt n{-u.y, u.x};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, from.x, from.y);
  // The shaft stops 6 short of the tip so its round cap stays inside the head, which is 11 long
  // and 14 wide.
  cairo_line_to(cr, to.x - u.x * 6, to.y - u.y * 6);
  SetColour(cr, colour);
  cairo_stroke(cr);
  cairo_move_to(cr, to.x, to.y);
  cairo_line_to(cr, to.x - u.x * 11 + n.x * 7, to.y - u.y * 11 + n.y * 7);
  cairo_line_to(cr, to.x - u.x * 11 - n.x * 7, to.y - u.y * 11 - n.y * 7);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void PaintPiece(cairo_t* cr, const std::vector<Picture>& drawn, const std::string& type, Pt reference,
                double rise, double alpha = 1.0) {
  // Type "13" gives "13.png"; lifting by kTileThickness puts the piece's base on the plate at the
  // same reference, and `rise` lifts it higher.
  PaintImage(cr, DrawnPicture(drawn, type + ".png"), reference.x,
             reference.y - TileMetrics::kTileThickness - rise, 1.0, alpha);
}

Picture DrawFit(const std::vector<Picture>& drawn) {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  DrawBackdrop(cr);
  const Pt origin{30, 92};
  // A 3 x 2 patch of plates, painted before any piece so the pieces cover them.
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 3; ++i) {
      PaintImage(cr, DrawnPicture(drawn, "CubicPlate0.png"), CellReference(origin, i, j).x,
                 CellReference(origin, i, j).y);
    }
  }
  PaintPiece(cr, drawn, "13", CellReference(origin, 0, 0), 0);
  PaintPiece(cr, drawn, "13", CellReference(origin, 1, 0), 0);
  PaintPiece(cr, drawn, "34", CellReference(origin, 1, 1), 0);
  // The piece in the hand hovers over its place: its one channel meets the water next door.
  const Pt target = CellReference(origin, 2, 0);
  // A sun-coloured glow in the target cell's shape, blurred by 3, marks where the hovering piece
  // belongs.
  DrawSoftShape(cr, kWidth, kHeight, [&](cairo_t* c) {
    AddPolygon(c, CellShape::CellAt(target));
    cairo_fill(c);
  }, {0, 0}, 3, palette::kSun, 0.9);
  // Piece "3" hovers 22 above the glow; the arrow comes down on its right, from (64, -4) to (60,
  // 26) past the cell's reference.
  PaintPiece(cr, drawn, "3", target, 22);
  DrawArrow(cr, target + Pt{64, -4}, target + Pt{60, 26}, palette::kGold);
  return {"HelpFit.png", canvas.ToImage()};
}

Picture DrawLayer(const std::vector<Picture>& drawn) {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  DrawBackdrop(cr);
  const Pt origin{36, 98};
  // The finished layer's pieces, by row then column, painted at 0.55 opacity over their plates.
  const char* ground[2][3] = {{"13", "134", "3"}, {"12", "1234", "34"}};
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 3; ++i) {
      PaintImage(cr, DrawnPicture(drawn, "CubicPlate1.png"), CellReference(origin, i, j).x,
                 CellReference(origin, i, j).y);
      PaintPiece(cr, drawn, ground[j][i], CellReference(origin, i, j), 0, 0.55);
    }
  }
  // The finished layer fades and sinks away; the next layer's plates wait above it.
  for (int i = 0; i < 2; ++i) {
    // Two plates of the next layer, over cells (1, 0) and (2, 0), raised kLayerRise above them.
    PaintImage(cr, DrawnPicture(drawn, "CubicPlate0.png"), CellReference(origin, i + 1, 0).x,
               CellReference(origin, i + 1, 0).y - kLayerRise);
  }
  // Arrows at both sides point down from 38 to 84, the way the layer sinks.
  for (double x : {28.0, 192.0}) {
    DrawArrow(cr, {x, 38}, {x, 84}, palette::kGold);
  }
  return {"HelpLayer.png", canvas.ToImage()};
}

Picture DrawDrop(const std::vector<Picture>& drawn) {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  DrawBackdrop(cr);
  PaintImage(cr, DrawnPicture(drawn, "DropSection.png"), 92, 50);
  cairo_save(cr);
  // Piece "24" is tilted 0.35 radians, about 20 degrees, counter-clockwise round (44, 34), as if
  // in mid-throw.
  cairo_translate(cr, 44, 34);
  cairo_rotate(cr, -0.35);
  PaintImage(cr, DrawnPicture(drawn, "24.png"), -27, -25);
  cairo_restore(cr);
  cairo_move_to(cr, 78, 28);
  cairo_curve_to(cr, 120, 10, 150, 30, 150, 74);
  cairo_set_line_width(cr, 3);
  // The dashed flight path runs from the thrown piece over to the tub; the dash is cleared right
  // after, so the arrow drawn next is solid.
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  SetColour(cr, palette::kGold);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  DrawArrow(cr, {150, 66}, {150, 84}, palette::kGold);
  return {"HelpDrop.png", canvas.ToImage()};
}

// Pieces standing on plates in a row, left to right.
Picture DrawPieceRow(const std::vector<Picture>& drawn, const char* name, const std::vector<std::string>& pieces) {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  DrawBackdrop(cr);
  // A little larger than on the board, so the emblems and channels read at a glance.
  constexpr double kZoom = 1.3;
  cairo_scale(cr, kZoom, kZoom);
  // At zoom 1.3 the picture is about 169 units wide; three or more pieces step 56 apart, fewer
  // step 64.
  const double step = pieces.size() > 2 ? 56 : 64;
  // Centres the run from the first cell's left to the last cell's right; casting the size to
  // double before subtracting 1 keeps an empty list from wrapping the unsigned value.
  const double left = (kWidth / kZoom - step * (static_cast<double>(pieces.size()) - 1) - CellShape::kCellWidth) / 2;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const Pt reference{left + step * static_cast<double>(k), 34};
    PaintImage(cr, DrawnPicture(drawn, "CubicPlate0.png"), reference.x, reference.y);
    PaintPiece(cr, drawn, pieces[k], reference, 0);
  }
  return {name, canvas.ToImage()};
}

// A ginger cat sitting on the pier, seen from the front, tail curled round its paws.
void DrawSittingCat(cairo_t* cr, Pt feet) {
  const Rgb fur = Hex(0xE89A4E);
  cairo_save(cr);
  // All parts are drawn relative to the feet; save and restore hand the caller back its transform.
  cairo_translate(cr, feet.x, feet.y);
  // The tail goes first, so the body drawn next covers its root.
  cairo_move_to(cr, 18, -4);
  cairo_curve_to(cr, 44, -4, 46, -30, 30, -36);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, Darker(fur, 0.15));
  cairo_stroke(cr);
  cairo_move_to(cr, -24, 0);
  cairo_curve_to(cr, -28, -40, -14, -62, 0, -62);
  cairo_curve_to(cr, 14, -62, 28, -40, 24, 0);
  cairo_close_path(cr);
  FillLinear(cr, {-24, -60}, Lighter(fur, 0.25), {24, 0}, Darker(fur, 0.2));
  cairo_new_path(cr);
  cairo_move_to(cr, -9, 0);
  cairo_curve_to(cr, -10, -26, 10, -26, 9, 0);
  SetColour(cr, Hex(0xFFF4E4));
  cairo_fill(cr);
  // Head with ears.
  for (int s = -1; s <= 1; s += 2) {
    // Ears are drawn before the head circle, so the head covers their lower corners.
    cairo_move_to(cr, s * 18, -76);
    cairo_line_to(cr, s * 20, -98);
    cairo_line_to(cr, s * 6, -86);
    cairo_close_path(cr);
    SetColour(cr, fur);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -76, 20, 0, 2 * kPi);
  FillLinear(cr, {-20, -96}, Lighter(fur, 0.3), {20, -56}, Darker(fur, 0.1));
  cairo_new_path(cr);
  // For each side: a green eye, a white highlight up and to the left, and two whiskers fanning out
  // from the cheek.
  for (int s = -1; s <= 1; s += 2) {
    cairo_arc(cr, s * 7.5, -79, 3.2, 0, 2 * kPi);
    SetColour(cr, Hex(0x2E4A2A));
    cairo_fill(cr);
    cairo_arc(cr, s * 7.5 - 0.8, -80, 1, 0, 2 * kPi);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) {
      cairo_move_to(cr, s * 6, -70 + k * 3);
      cairo_line_to(cr, s * 22, -72 + k * 5);
    }
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, palette::kWhite, 0.9);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -2.5, -72);
  cairo_line_to(cr, 2.5, -72);
  cairo_line_to(cr, 0, -69);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xE46A6A));
  cairo_fill(cr);
  cairo_restore(cr);
}

Picture DrawCatHelp() {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  DrawBackdrop(cr);
  cairo_save(cr);
  // The plank strip is clipped to the backdrop's rounded rectangle, so the picture's lower corners
  // stay round.
  AddRoundedRect(cr, 1, 1, kWidth - 2, kHeight - 2, 12);
  cairo_clip(cr);
  DrawPaintedWood(cr, 0, 118, kWidth, 32, Hex(0xC9A27A), true, 11);
  cairo_restore(cr);
  DrawSittingCat(cr, {70, 128});
  // The thought bubble with a star: the cat has a bonus to give.
  for (const auto& [c, r] : {std::pair{Pt{104, 50}, 4.0}, std::pair{Pt{114, 40}, 6.0}}) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
  }
  cairo_arc(cr, 160, 36, 28, 0, 2 * kPi);
  SetColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColour(cr, palette::kWoodBlue);
  cairo_stroke(cr);
  AddStar(cr, {160, 37}, 17, 7.5);
  FillLinear(cr, {146, 22}, Lighter(palette::kGold, 0.4), {174, 52}, Darker(palette::kGold, 0.1));
  cairo_new_path(cr);
  return {"HelpCat.png", canvas.ToImage()};
}

}  // namespace

std::vector<Picture> DrawHelpPictures(const std::vector<Picture>& drawn) {
  // Returned as fit, layer, drop, cat, then the star-and-bomb row and the glaze row; each picture
  // carries its own file name.
  return {DrawFit(drawn), DrawLayer(drawn), DrawDrop(drawn), DrawCatHelp(),
          DrawPieceRow(drawn, "HelpStarBomb.png", {"FishStar", "FishBomb"}),
          DrawPieceRow(drawn, "HelpGlazes.png", {"13", "13_1", "13_2"})};
}

}  // namespace gwdata
