#pragma once

#include <vector>

#include "tools/gwdata/pictures/shape.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {

// The outline of a layer's picture in its own picture coordinates: the top faces of its cells
// and the runs of edges where the layer ends. Shapes of any kind (stairs, rings, L-shapes)
// are drawn from these, so a picture always covers exactly the layer's cells.
struct EdgeRun {
  Pt from;
  Pt to;
};

struct LayerOutline {
  std::vector<Polygon> tops;       // each cell's top face: left, top, right, bottom
  std::vector<EdgeRun> frontLeft;  // lit sides (border 3), far runs first
  std::vector<EdgeRun> frontRight; // shaded sides (border 2), far runs first
  std::vector<EdgeRun> rims;       // exposed back edges (borders 4 and 1), catching the light
  Pt centre;                       // the top face centre of the cell nearest the middle
  bool block = false;              // the cells fill their bounding block
};

LayerOutline OutlineOf(const PlanPicture& part);

}  // namespace gwdata
