#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"
#include "tools/gwdata/lattice.h"

namespace gwdata {

// The board geometry as it was written to the archive, read back for the content check: the
// check judges the files the game will load, not the generator's intentions.
struct ShippedGeometry {
  struct Frag {
    std::vector<ScreenPoint> corners;
    ScreenPoint reference;
  };
  struct Connect {
    int frag[2] = {0, 0};
    int border[2] = {0, 0};
  };
  std::vector<Frag> frags;
  std::vector<Connect> connects;
  std::vector<std::string> simpleTypes;       // names in file order
  std::vector<std::string> simpleNextRotate;  // their next-rotate names

  bool IsFrag(int frag) const { return frag >= 0 && frag < static_cast<int>(frags.size()); }
  // The convex inside test of the game: points on an edge are inside.
  bool Contains(int frag, ScreenPoint p) const;
  // The game's hit test over a list of frags (its top-reference window included), or -1.
  int FindFragAt(ScreenPoint p, const std::vector<int>& candidates) const;
  // The frag behind a border of a frag, or -1 when no connect names that border.
  int Across(int frag, int border) const;
  int SimpleTypeNumber(const std::string& name) const;
};

// Reads the five "Romb" files; every record and index is validated, problems are reported.
ShippedGeometry ReadShippedGeometry(const ContentIndex& content, CheckProblems& problems);

// The four-cell pieces probe (0, -22), (-27, 0), (27, 0) and (0, 23) around the mouse for their
// top, left, right and bottom cells: around every block centre of the board those probes must
// find the block's own cells, and a block's left and top cells must be consecutive frags (the
// board view draws the piece there).
void CheckBlockProbes(const ShippedGeometry& geometry, CheckProblems& problems);

}  // namespace gwdata
