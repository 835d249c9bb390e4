/*
 * Computes the rhombus lattice of the board. Vertex (i, j) is the origin plus i steps of U and j
 * steps of V. A frag is the cell whose corners are (i, j), (i + 1, j), (i + 1, j + 1) and (i, j +
 * 1) in that order. Borders 1 to 4 step +i, +j, -i and -j to the neighbouring cell.
 * LatticeConnects lists each shared border once.
 */
#include "tools/gwdata/lattice.h"

namespace gwdata {

ScreenPoint Lattice::Vertex(int i, int j) {
  return {kOrigin.x + i * kU.x + j * kV.x, kOrigin.y + i * kU.y + j * kV.y};
}

std::array<int, 4> Lattice::FragPoints(int frag) {
  const int i = CellI(frag);
  const int j = CellJ(frag);
  return {PointNumber(i, j), PointNumber(i + 1, j), PointNumber(i + 1, j + 1),
          PointNumber(i, j + 1)};
}

std::array<ScreenPoint, 4> Lattice::FragCorners(int frag) {
  const int i = CellI(frag);
  const int j = CellJ(frag);
  return {Vertex(i, j), Vertex(i + 1, j), Vertex(i + 1, j + 1), Vertex(i, j + 1)};
}

ScreenPoint Lattice::Reference(int frag) {
  const auto corners = FragCorners(frag);
  // The x comes from corner 0 and the y from corner 1, the same two slots named in the frag type
  // record.
  return {corners[0].x, corners[1].y};
}

bool Lattice::FitsBoard(int frag) {
  for (const ScreenPoint& p : FragCorners(frag)) {
    // All four corners must lie within the board bounds, edges included.
    if (p.x < kBoardLeft || p.x > kBoardRight || p.y < kBoardTop || p.y > kBoardBottom) {
      return false;
    }
  }
  return true;
}

// Returns -1 for a border outside 1 to 4 and for a step off the lattice.
int Lattice::Neighbour(int frag, int border) {
  int i = CellI(frag);
  int j = CellJ(frag);
  switch (border) {
    case 1: ++i; break;
    case 2: ++j; break;
    case 3: --i; break;
    case 4: --j; break;
    default: return -1;
  }
  if (i < 0 || j < 0 || i >= kWidth || j >= kHeight) {
    return -1;
  }
  return FragNumber(i, j);
}

std::vector<LatticeConnect> LatticeConnects() {
  std::vector<LatticeConnect> connects;
  for (int frag = 0; frag < Lattice::FragCount(); ++frag) {
    // Only borders 1 and 2 are walked, so each shared edge appears once, with the neighbour's side
    // given by OppositeBorder.
    for (int border : {1, 2}) {
      const int other = Lattice::Neighbour(frag, border);
      if (other >= 0) {
        connects.push_back({frag, border, other, Lattice::OppositeBorder(border)});
      }
    }
  }
  return connects;
}

}  // namespace gwdata
