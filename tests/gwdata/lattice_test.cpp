/*
 * Tests the Lattice geometry: the rhombic cells of the board, their numbering and neighbours, the
 * border pairs that LatticeConnects lists, and how the cells fitting the board lie on screen.
 * Inside tests a point against a cell's four corners, taken left, top, right, bottom. FragAt
 * returns the first fitting cell that contains a point, or -1.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/gwdata/lattice.h"

namespace gwdata {
namespace {

bool Inside(const std::array<ScreenPoint, 4>& c, ScreenPoint p) {
  for (size_t k = 0; k < 4; ++k) {
    const ScreenPoint a = c[k];
    const ScreenPoint b = c[(k + 1) % 4];
    // The cross product of edge a→b with a→p is negative when p lies outside that edge, given y
    // grows downward. For the left corner (0,0), the top corner (27,-22) and the point (27,0), it
    // gives 594, so the point is inside. Points on an edge count as inside.
    if ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y) < 0) {
      return false;
    }
  }
  return true;
}

int FragAt(ScreenPoint p) {
  for (int frag = 0; frag < Lattice::FragCount(); ++frag) {
    // Cells that do not fit the board are skipped. A point on a shared border goes to the
    // lower-numbered cell, because it is tested first.
    if (Lattice::FitsBoard(frag) && Inside(Lattice::FragCorners(frag), p)) {
      return frag;
    }
  }
  return -1;
}

TEST(Lattice, CellsAreRhombiOfTheGuideSize) {
  // Relative to the left corner, the top lies at (27,-22), the right at (54,0) and the bottom 45
  // below the top. A cell therefore spans 54 by 45 pixels, and Reference is the top-left corner of
  // that box.
  for (int frag : {0, 263, 287, Lattice::FragCount() - 1}) {
    const auto c = Lattice::FragCorners(frag);
    EXPECT_EQ(c[1].x - c[0].x, 27);
    EXPECT_EQ(c[1].y - c[0].y, -22);
    EXPECT_EQ(c[2].x - c[0].x, 54);
    EXPECT_EQ(c[3].y - c[1].y, 45);
    EXPECT_EQ(Lattice::Reference(frag).x, c[0].x);
    EXPECT_EQ(Lattice::Reference(frag).y, c[1].y);
  }
}

TEST(Lattice, NeighboursFollowTheNumbering) {
  // Direction 1 adds 1, direction 2 adds kWidth, direction 3 subtracts 1 and direction 4 subtracts
  // kWidth. A step off the grid, or a direction outside 1 to 4, gives -1.
  const int frag = Lattice::FragNumber(10, 10);
  EXPECT_EQ(Lattice::Neighbour(frag, 1), frag + 1);  // up-right neighbour is the next number
  EXPECT_EQ(Lattice::Neighbour(frag, 2), frag + Lattice::kWidth);
  EXPECT_EQ(Lattice::Neighbour(frag, 3), frag - 1);
  EXPECT_EQ(Lattice::Neighbour(frag, 4), frag - Lattice::kWidth);
  EXPECT_EQ(Lattice::Neighbour(Lattice::FragNumber(Lattice::kWidth - 1, 3), 1), -1);
  EXPECT_EQ(Lattice::Neighbour(Lattice::FragNumber(0, 3), 3), -1);
  EXPECT_EQ(Lattice::Neighbour(Lattice::FragNumber(4, 0), 4), -1);
  EXPECT_EQ(Lattice::Neighbour(frag, 5), -1);
}

TEST(Lattice, ConnectedBordersShareTheirEdge) {
  const auto connects = LatticeConnects();
  constexpr int W = Lattice::kWidth;
  constexpr int H = Lattice::kHeight;
  // Each pair of side-by-side cells in a row and each pair in a column appears once, which gives
  // (W-1)·H plus W·(H-1) pairs.
  EXPECT_EQ(static_cast<int>(connects.size()), (W - 1) * H + W * (H - 1));
  std::set<std::pair<int, int>> seen;
  for (const LatticeConnect& c : connects) {
    ASSERT_EQ(c.borderB, Lattice::OppositeBorder(c.borderA));
    // A repeated (fragA, fragB) pair fails, but the reversed pair would not be caught here.
    EXPECT_TRUE(seen.insert({c.fragA, c.fragB}).second);
    // Border b runs from corner b (top, right ...) to corner b + 1 in left-top-right-bottom order.
    const auto a = Lattice::FragCorners(c.fragA);
    const auto b = Lattice::FragCorners(c.fragB);
    const auto edge = [](const std::array<ScreenPoint, 4>& corners, int border) {
      return std::pair{corners[static_cast<size_t>(border % 4)], corners[static_cast<size_t>((border + 1) % 4)]};
    };
    const auto [a0, a1] = edge(a, c.borderA);
    const auto [b0, b1] = edge(b, c.borderB);
    // The two cells run their shared edge in opposite directions, so A's start must meet B's end
    // and A's end must meet B's start.
    EXPECT_TRUE(a0.x == b1.x && a0.y == b1.y && a1.x == b0.x && a1.y == b0.y)
        << "frags " << c.fragA << " and " << c.fragB;
  }
}

TEST(Lattice, CoversTheBoardSymmetrically) {
  int minX = 10000, maxX = -10000, minY = 10000, maxY = -10000, count = 0;
  for (int frag = 0; frag < Lattice::FragCount(); ++frag) {
    if (!Lattice::FitsBoard(frag)) {
      continue;
    }
    ++count;
    for (const ScreenPoint& p : Lattice::FragCorners(frag)) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  EXPECT_EQ(count, 325);
  // Exactly 325 cells fit the board. Their corners reach the board's top and bottom exactly and
  // leave equal margins on the left and right.
  EXPECT_EQ(minX - Lattice::kBoardLeft, Lattice::kBoardRight - maxX);
  EXPECT_EQ(minY, Lattice::kBoardTop);
  EXPECT_EQ(maxY, Lattice::kBoardBottom);
}

TEST(Lattice, TutorialPointsLieInsideCellsNearTheirCentres) {
  // The two points lie 45 pixels apart, one cell height, and fall in cells one column left and one
  // row down from each other.
  EXPECT_EQ(FragAt({382, 250}), Lattice::FragNumber(13, 10));
  EXPECT_EQ(FragAt({382, 295}), Lattice::FragNumber(12, 11));
  // A few pixels of a shaky hand still find the same cells.
  EXPECT_EQ(FragAt({377, 246}), Lattice::FragNumber(13, 10));
  EXPECT_EQ(FragAt({387, 299}), Lattice::FragNumber(12, 11));
}

}  // namespace
}  // namespace gwdata
