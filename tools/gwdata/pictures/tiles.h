#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "tools/gwdata/pictures/shape.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {

// Sizes shared by every picture that sits on a board cell. A tile's top face is its cell's
// rhombus moved in by kTileInset, so neighbouring tiles leave a groove between them; its sides
// fall kTileThickness below. A piece is drawn kTileThickness higher than its cell (the game's
// PieceShiftYUp), so it stands exactly on the plate beneath it, and a side never reaches into a
// neighbouring tile's face (the side's slant is at most the two insets together).
struct TileMetrics {
  static constexpr double kTileInset = 2.0;
  static constexpr double kCorner = 3.5;
  static constexpr int kTileThickness = 5;
  static constexpr int kPlateThickness = 5;
  static constexpr int kWidth = CellShape::kCellWidth;
  static constexpr int kHeight = CellShape::kCellHeight + kTileThickness;
};

// The three colours a piece comes in, with the small emblem that tells them apart without
// relying on colour.
struct Glaze {
  std::string suffix;  // "", "_1", "_2"
  Rgb colour;
  int emblem;  // 0 ring, 1 sparkle, 2 leaf
};
const std::vector<Glaze>& Glazes();

// The rounded top face of a tile on `cell`.
Polygon TileFace(const Polygon& cell);

void DrawEmblem(cairo_t* cr, Pt centre, const Glaze& glaze);

// A cell's signature: the borders (digits 1..4) through which it opens.
struct CellSignature {
  Polygon cell;
  std::string borders;
};

// Water channels from each cell's centre to each of its open borders, clipped to `face`.
void DrawChannels(cairo_t* cr, const Polygon& face, const std::vector<CellSignature>& cells,
                  Rgb glaze);

}  // namespace gwdata
