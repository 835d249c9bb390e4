/*
 * Turns a layer's cell list into the shapes its picture is drawn from. OutlineOf puts the cells
 * into a CellSet for neighbour lookups, builds each cell's raised top face and keeps its open back
 * edges as rims. It then scans the cells' bounding block with AddLeftRuns and AddRightRuns, which
 * join open front edges into runs, and sorts both run lists far first. The centre is the top face
 * of the cell nearest the mean of all cell centres.
 */
#include "tools/gwdata/pictures/layer_outline.h"

#include <algorithm>
#include <set>

namespace gwdata {
namespace {

class CellSet {
public:
  explicit CellSet(const std::vector<Cell>& cells) {
    for (const Cell& c : cells) {
      cells_.insert({c.i, c.j});
    }
  }
  bool Has(int i, int j) const { return cells_.contains({i, j}); }

private:
  std::set<std::pair<int, int>> cells_;
};

// Vertex (i, j) of the lattice raised onto the layer's top face, in picture coordinates.
Pt TopVertex(const PlanPicture& part, int i, int j) {
  const ScreenPoint v = Lattice::Vertex(i, j);
  // The top face sits altitude + 1 steps up, so a layer at altitude 0 is already raised by one
  // kAltitudeStep.
  return {static_cast<double>(v.x - part.topLeft.x),
          static_cast<double>(v.y - kAltitudeStep * (part.altitude + 1) - part.topLeft.y)};
}

void SortFarFirst(std::vector<EdgeRun>& runs) {
  // Screen y grows downward, so a run whose lowest point has the smaller y lies farther back and
  // is drawn first; stable_sort keeps scan order among equal keys.
  std::stable_sort(runs.begin(), runs.end(), [](const EdgeRun& a, const EdgeRun& b) {
    return std::max(a.from.y, a.to.y) < std::max(b.from.y, b.to.y);
  });
}

// Runs along j at fixed i of cells whose border 3 is open (front-left sides).
void AddLeftRuns(const PlanPicture& part, const CellSet& set, int i0, int i1, int j0, int j1,
                 LayerOutline& out) {
  for (int i = i0; i < i1; ++i) {
    for (int j = j0; j < j1;) {
      // A run grows only over cells that are present and have no cell at i - 1; for cells (0,0),
      // (0,1), (1,1), row i = 0 gives one run from vertex (0,0) to (0,2) and row 1 gives none.
      if (!set.Has(i, j) || set.Has(i - 1, j)) {
        ++j;
        continue;
      }
      const int start = j;
      while (j < j1 && set.Has(i, j) && !set.Has(i - 1, j)) ++j;
      out.frontLeft.push_back({TopVertex(part, i, start), TopVertex(part, i, j)});
    }
  }
}

// Runs along i at fixed j of cells whose border 2 is open (front-right sides).
void AddRightRuns(const PlanPicture& part, const CellSet& set, int i0, int i1, int j0, int j1,
                  LayerOutline& out) {
  for (int j = j0; j < j1; ++j) {
    for (int i = i0; i < i1;) {
      // The neighbour tested here is (i, j + 1) and the run lies on the line j + 1; for the same
      // three cells only column j = 1 gives a run, from vertex (0,2) to (2,2).
      if (!set.Has(i, j) || set.Has(i, j + 1)) {
        ++i;
        continue;
      }
      const int start = i;
      while (i < i1 && set.Has(i, j) && !set.Has(i, j + 1)) ++i;
      out.frontRight.push_back({TopVertex(part, start, j + 1), TopVertex(part, i, j + 1)});
    }
  }
}

}  // namespace

LayerOutline OutlineOf(const PlanPicture& part) {
  LayerOutline out;
  const CellSet set(part.cells);
  // The cells must not be empty, since the first cell seeds the half-open bounds [i0, i1) x [j0,
  // j1).
  int i0 = part.cells.front().i, i1 = i0 + 1, j0 = part.cells.front().j, j1 = j0 + 1;
  Pt sum;
  for (const Cell& c : part.cells) {
    i0 = std::min(i0, c.i);
    i1 = std::max(i1, c.i + 1);
    j0 = std::min(j0, c.j);
    j1 = std::max(j1, c.j + 1);
    const Polygon top{TopVertex(part, c.i, c.j), TopVertex(part, c.i + 1, c.j),
                      TopVertex(part, c.i + 1, c.j + 1), TopVertex(part, c.i, c.j + 1)};
    out.tops.push_back(top);
    sum = sum + CellShape::Centre(top);
    // With no cell at j - 1 or at i + 1, the back edges top[0]-top[1] and top[1]-top[2] are open
    // and become rims.
    if (!set.Has(c.i, c.j - 1)) out.rims.push_back({top[0], top[1]});
    if (!set.Has(c.i + 1, c.j)) out.rims.push_back({top[1], top[2]});
  }
  // A 2 x 3 rectangle has 6 cells in a 6-cell block, so block is true; an L of 3 cells in a 2 x 2
  // block gives 3 against 4.
  out.block = static_cast<int>(part.cells.size()) == (i1 - i0) * (j1 - j0);
  AddLeftRuns(part, set, i0, i1, j0, j1, out);
  AddRightRuns(part, set, i0, i1, j0, j1, out);
  SortFarFirst(out.frontLeft);
  SortFarFirst(out.frontRight);
  const Pt middle = sum * (1.0 / static_cast<double>(part.cells.size()));
  double best = 1e18;
  for (const Polygon& top : out.tops) {
    const Pt c = CellShape::Centre(top);
    const double d = (c.x - middle.x) * (c.x - middle.x) + (c.y - middle.y) * (c.y - middle.y);
    // The strict comparison keeps the first of equally near cells.
    if (d < best) {
      best = d;
      out.centre = c;
    }
  }
  return out;
}

}  // namespace gwdata
