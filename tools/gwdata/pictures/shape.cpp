/*
 * Plane geometry for the picture tools, on polygons stored as point vectors in screen coordinates
 * with y pointing down. The polygon functions return new polygons and leave their inputs
 * untouched. Inset and Rounded are chained to turn a lattice cell into a tile face. ConvexHull
 * gives the outline of a face swept downward. AddPolygon hands any polygon to Cairo as a closed
 * path, and CellShape places cells on the isometric board.
 */
#include "tools/gwdata/pictures/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gwdata {
namespace {

double Length(Pt p) { return std::hypot(p.x, p.y); }

Pt Unit(Pt p) {
  const double len = Length(p);
  // A zero-length vector has no direction, so it maps to (0, 0) instead of dividing by zero.
  return len > 0 ? p * (1.0 / len) : Pt{};
}

// Twice the signed area of triangle o, a, b; its sign tells which side of line o→a point b lies
// on, and zero means collinear.
double Cross(Pt o, Pt a, Pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

Polygon Inset(const Polygon& poly, double by) {
  const size_t n = poly.size();
  Polygon out;
  for (size_t i = 0; i < n; ++i) {
    const Pt prev = poly[(i + n - 1) % n];
    const Pt cur = poly[i];
    const Pt next = poly[(i + 1) % n];
    // Screen y points down, so the inward normal of a clockwise edge d is (-d.y, d.x).
    const Pt d1 = Unit(cur - prev);
    const Pt d2 = Unit(next - cur);
    const Pt n1{-d1.y, d1.x};
    const Pt n2{-d2.y, d2.x};
    const Pt a = prev + n1 * by;  // a point on the first moved edge
    const Pt b = cur + n2 * by;   // a point on the second moved edge
    const double denom = d1.x * d2.y - d1.y * d2.x;
    // Solves a + d1·t = b + d2·s for t (Cramer's rule), giving the point where the two moved edges
    // cross.
    const double t = ((b.x - a.x) * d2.y - (b.y - a.y) * d2.x) / denom;
    out.push_back(a + d1 * t);
  }
  return out;
}

Polygon Rounded(const Polygon& poly, double radius) {
  const size_t n = poly.size();
  Polygon out;
  for (size_t i = 0; i < n; ++i) {
    const Pt prev = poly[(i + n - 1) % n];
    const Pt cur = poly[i];
    const Pt next = poly[(i + 1) % n];
    const Pt din = Unit(prev - cur);
    const Pt dout = Unit(next - cur);
    // half is half the corner angle; at a square corner acos(0) = 90°, so half = 45°.
    const double half = std::acos(std::clamp(din.x * dout.x + din.y * dout.y, -1.0, 1.0)) / 2;
    const double maxCut = std::min(Length(prev - cur), Length(next - cur)) / 2;
    // cut is how far along each edge the arc touches. For radius 3 at a right angle, cut = 3 / tan
    // 45° = 3. If the neighbouring edges are only 4 px long, maxCut caps cut at 2 and r shrinks to
    // 2.
    const double cut = std::min(radius / std::tan(half), maxCut);
    const double r = cut * std::tan(half);
    const Pt start = cur + din * cut;
    // The centre lies on the corner's bisector, r / sin(half) from the vertex (about 4.24 for r =
    // 3 at a right angle).
    const Pt centre = cur + Unit(din + dout) * (r / std::sin(half));
    const double a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    const Pt end = cur + dout * cut;
    double a1 = std::atan2(end.y - centre.y, end.x - centre.x);
    while (a1 < a0) a1 += 2 * std::numbers::pi;
    if (a1 - a0 > std::numbers::pi) a1 -= 2 * std::numbers::pi;
    // Each corner becomes kSteps + 1 = 9 points, so the output has nine times as many vertices as
    // the input.
    constexpr int kSteps = 8;
    for (int s = 0; s <= kSteps; ++s) {
      const double a = a0 + (a1 - a0) * s / kSteps;
      out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
  }
  return out;
}

Polygon Translated(const Polygon& poly, Pt by) {
  Polygon out = poly;
  for (Pt& p : out) p = p + by;
  return out;
}

Polygon ConvexHull(Polygon points) {
  std::sort(points.begin(), points.end(),
            [](Pt a, Pt b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Fewer than three points enclose no area; they come back sorted.
  if (points.size() < 3) return points;
  Polygon hull(2 * points.size());
  size_t k = 0;
  for (const Pt& p : points) {  // upper chain on screen (clockwise with y down)
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The second chain may not pop back into the first one, which ends at index k - 1.
  const size_t lower = k + 1;
  for (size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The last point pushed repeats the first sorted point, so it is dropped.
  hull.resize(k - 1);
  return hull;
}

void AddPolygon(cairo_t* cr, const Polygon& poly) {
  if (poly.empty()) return;
  cairo_move_to(cr, poly[0].x, poly[0].y);
  for (size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr, poly[i].x, poly[i].y);
  cairo_close_path(cr);
}

// The vertices come out left, top, right, bottom; e.g. left (0, 22) gives top (27, 0), right (54,
// 1) and bottom (27, 45).
Polygon CellShape::Cell(Pt left) { return {left, left + kU, left + kU + kV, left + kV}; }

Pt CellShape::BorderMid(const Polygon& cell, int border) {
  // Border 1 runs top -> right, 2 right -> bottom, 3 bottom -> left, 4 left -> top.
  const size_t from = static_cast<size_t>(border % 4);
  return Lerp(cell[from], cell[(from + 1) % 4], 0.5);
}

// The midpoint of the left and right vertices (indices 0 and 2).
Pt CellShape::Centre(const Polygon& cell) { return Lerp(cell[0], cell[2], 0.5); }

}  // namespace gwdata
