/*
 * Tile artwork helpers: the glaze table, the tile face built from a board cell, the emblem pressed
 * into a glaze and the water channels cut across a face. DrawChannels draws in two passes under a
 * clip to the face. Every bed and pool goes down first and all the water second, so no cell's bed
 * lands on another cell's water. Glazes() builds its table once and returns the same vector on
 * every call.
 */
#include "tools/gwdata/pictures/tiles.h"

#include <cmath>
#include <numbers>

namespace gwdata {

const std::vector<Glaze>& Glazes() {
  // Each entry holds a name suffix, a glaze colour and the emblem index passed to AddEmblemShape.
  static const std::vector<Glaze> kGlazes = {
      {"", Hex(0xEDD3A2), 0},
      {"_1", Hex(0xF8C42E), 1},
      {"_2", Hex(0x5DBB6A), 2},
  };
  return kGlazes;
}

Polygon TileFace(const Polygon& cell) {
  // Insets first, then rounds, so the corner arcs are cut from the already shrunk outline.
  return Rounded(Inset(cell, TileMetrics::kTileInset), TileMetrics::kCorner);
}

namespace {

void AddEmblemShape(cairo_t* cr, Pt c, int emblem) {
  constexpr double kPi = std::numbers::pi;
  switch (emblem) {
    case 0:  // a ring, like a small shell seen from above
      cairo_arc(cr, c.x, c.y, 3.3, 0, 2 * kPi);
      // The inner circle runs the other way; under the even-odd rule set by DrawEmblem it becomes
      // a hole, leaving a ring.
      cairo_arc_negative(cr, c.x, c.y, 1.6, 2 * kPi, 0);
      break;
    case 1:  // a four-pointed sparkle
      cairo_move_to(cr, c.x, c.y - 4.6);
      cairo_curve_to(cr, c.x + 0.7, c.y - 1, c.x + 1, c.y - 0.7, c.x + 4.6, c.y);
      cairo_curve_to(cr, c.x + 1, c.y + 0.7, c.x + 0.7, c.y + 1, c.x, c.y + 4.6);
      cairo_curve_to(cr, c.x - 0.7, c.y + 1, c.x - 1, c.y + 0.7, c.x - 4.6, c.y);
      cairo_curve_to(cr, c.x - 1, c.y - 0.7, c.x - 0.7, c.y - 1, c.x, c.y - 4.6);
      cairo_close_path(cr);
      break;
    // Any emblem index other than 0 and 1 draws the leaf.
    default:  // a leaf leaning to the right
      cairo_move_to(cr, c.x - 3.6, c.y + 3.6);
      cairo_curve_to(cr, c.x - 3.8, c.y - 1.5, c.x - 1.5, c.y - 3.8, c.x + 3.6, c.y - 3.6);
      cairo_curve_to(cr, c.x + 3.8, c.y + 1.5, c.x + 1.5, c.y + 3.8, c.x - 3.6, c.y + 3.6);
      cairo_close_path(cr);
      break;
  }
}

}  // namespace

void DrawEmblem(cairo_t* cr, Pt centre, const Glaze& glaze) {
  // Pressed into the glaze: a light lip below right, the shape itself a deeper tone.
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The lip is the shape 0.7 px down-right in a light tone. The darker shape drawn over it at the
  // true centre leaves only a light sliver on the lower right.
  AddEmblemShape(cr, centre + Pt{0.7, 0.7}, glaze.emblem);
  SetColour(cr, Lighter(glaze.colour, 0.7), 0.9);
  cairo_fill(cr);
  AddEmblemShape(cr, centre, glaze.emblem);
  SetColour(cr, Darker(glaze.colour, 0.5));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawChannels(cairo_t* cr, const Polygon& face, const std::vector<CellSignature>& cells,
                  Rgb glaze) {
  const ChannelLook look{glaze, 6.5};
  constexpr double kPoolRadius = 4.6;
  cairo_save(cr);
  // The clip, slightly inside the face, cuts off channel ends extended past the border midpoints
  // before they reach the rim.
  AddPolygon(cr, Inset(face, 0.6));
  cairo_clip(cr);
  for (int pass = 0; pass < 2; ++pass) {
    for (const CellSignature& sig : cells) {
      // Cells whose border string is empty or just "0" get no pool or channels.
      if (sig.borders.empty() || sig.borders == "0") continue;
      const Pt c = CellShape::Centre(sig.cell);
      if (pass == 0) DrawPool(cr, c, kPoolRadius, look);
      for (const char d : sig.borders) {
        // Only digits 1 to 4 name borders, and d - '0' turns the digit into the border number; any
        // other character is skipped.
        if (d < '1' || d > '4') continue;
        const Pt mid = CellShape::BorderMid(sig.cell, d - '0');
        if (pass == 0) DrawChannelBed(cr, c, mid, look);
        if (pass == 1) DrawChannelWater(cr, c, mid, look);
      }
      // The pool water goes on after this cell's channel water, covering the point where the
      // channels meet; its foam highlight sits up-left, toward the light.
      if (pass == 1) {
        cairo_arc(cr, c.x, c.y, kPoolRadius, 0, 2 * std::numbers::pi);
        SetColour(cr, palette::kDeepSea);
        cairo_fill(cr);
        cairo_arc(cr, c.x + 0.5, c.y + 0.6, kPoolRadius - 1.2, 0, 2 * std::numbers::pi);
        SetColour(cr, palette::kSea);
        cairo_fill(cr);
        cairo_arc(cr, c.x - 1.2, c.y - 1.3, 1.3, 0, 2 * std::numbers::pi);
        SetColour(cr, palette::kFoam, 0.9);
        cairo_fill(cr);
      }
    }
  }
  cairo_restore(cr);
}

}  // namespace gwdata
