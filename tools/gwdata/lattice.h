#pragma once

#include <array>
#include <vector>

namespace gwdata {

// A screen point of the 800 x 600 game screen.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The isometric board lattice shared by every level. Cell (i, j) has the left vertex
// O + i*u + j*v with u = (27, -22) (up-right) and v = (27, 23) (down-right); its vertices in
// order are left, top, right, bottom, and its borders, clockwise from the upper right, are
// 1 (top-right edge), 2 (right-bottom), 3 (bottom-left) and 4 (left-top).
// Frag numbers run j * kWidth + i, so a cell and its up-right neighbour are consecutive.
class Lattice {
public:
  static constexpr int kWidth = 25;   // cells along u
  static constexpr int kHeight = 25;  // cells along v
  static constexpr ScreenPoint kOrigin{-262, 306};
  static constexpr ScreenPoint kU{27, -22};
  static constexpr ScreenPoint kV{27, 23};
  // The board rectangle, bounds included.
  static constexpr int kBoardLeft = 5;
  static constexpr int kBoardTop = 30;
  static constexpr int kBoardRight = 794;
  static constexpr int kBoardBottom = 595;

  static constexpr int FragCount() { return kWidth * kHeight; }
  static constexpr int PointCount() { return (kWidth + 1) * (kHeight + 1); }
  static constexpr int FragNumber(int i, int j) { return j * kWidth + i; }
  static constexpr int CellI(int frag) { return frag % kWidth; }
  static constexpr int CellJ(int frag) { return frag / kWidth; }
  static bool IsFrag(int frag) { return frag >= 0 && frag < FragCount(); }

  // Lattice vertex (i, j), 0 <= i <= kWidth, 0 <= j <= kHeight; its point number.
  static ScreenPoint Vertex(int i, int j);
  static int PointNumber(int i, int j) { return j * (kWidth + 1) + i; }

  // The four point numbers of a frag: left, top, right, bottom.
  static std::array<int, 4> FragPoints(int frag);
  static std::array<ScreenPoint, 4> FragCorners(int frag);
  // The frag's reference point: x of its left vertex, y of its top vertex.
  static ScreenPoint Reference(int frag);
  // Whether the whole cell lies inside the board rectangle.
  static bool FitsBoard(int frag);
  // The frag behind a border (1..4) of a frag, or -1 at the edge of the lattice.
  static int Neighbour(int frag, int border);
  // The border of the neighbour that touches `border`.
  static int OppositeBorder(int border) { return (border + 1) % 4 + 1; }
};

// One connect of the board: border `borderA` of `fragA` touches `borderB` of `fragB`.
struct LatticeConnect {
  int fragA = 0;
  int borderA = 0;
  int fragB = 0;
  int borderB = 0;
};

// Every touching pair once, in frag order: border 1 before border 2 of each frag.
std::vector<LatticeConnect> LatticeConnects();

}  // namespace gwdata
