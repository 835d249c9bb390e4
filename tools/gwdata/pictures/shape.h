#pragma once

#include <vector>

#include <cairo.h>

namespace gwdata {

struct Pt {
  double x = 0;
  double y = 0;
};

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline Pt Lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }

using Polygon = std::vector<Pt>;

// Moves every edge of a convex polygon (vertices in clockwise screen order) inward by `by`
// pixels; the new vertices are where neighbouring moved edges meet.
Polygon Inset(const Polygon& poly, double by);

// Rounds each corner with a circular arc of the given radius (clipped to half the shorter
// neighbouring edge), sampled finely enough to look smooth at 1:1.
Polygon Rounded(const Polygon& poly, double radius);

Polygon Translated(const Polygon& poly, Pt by);

// Convex hull, clockwise on screen; used to sweep a tile's top face down into its sides.
Polygon ConvexHull(Polygon points);

// Appends a closed path of the polygon to the current Cairo path.
void AddPolygon(cairo_t* cr, const Polygon& poly);

// The isometric board lattice: cell (i, j) has its left vertex at O + i*u + j*v.
struct CellShape {
  static constexpr Pt kU{27, -22};
  static constexpr Pt kV{27, 23};
  static constexpr int kCellWidth = 54;
  static constexpr int kCellHeight = 45;

  // Vertices left, top, right, bottom of the cell whose left vertex is `left`.
  static Polygon Cell(Pt left);
  // A cell as drawn in its own picture: reference point (bounding box top-left) at `origin`.
  static Polygon CellAt(Pt origin) { return Cell(origin + Pt{0, -kU.y}); }
  // Midpoint of border 1..4 (clockwise from the upper right) of a cell polygon.
  static Pt BorderMid(const Polygon& cell, int border);
  static Pt Centre(const Polygon& cell);
};

}  // namespace gwdata
