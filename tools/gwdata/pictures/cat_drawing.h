#pragma once

#include <cairo.h>

#include "tools/gwdata/pictures/cat_pose.h"

namespace gwdata {

// One animation frame of the cat; the game centres it 17 pixels below the cat's point, so the
// sitting cat with its bollard fills the cat's click rectangle (frame x 14..114, y 29..179).
struct CatFrameSize {
  static constexpr int kWidth = 128;
  static constexpr int kHeight = 192;
};

// The ginger harbour cat sitting on a mooring bollard, in the given pose, drawn into a
// CatFrameSize cell whose top-left is the current origin.
void DrawSittingCat(cairo_t* cr, const CatFrame& frame);

// The cat walking to the right on the quay, at `phase` (0..1) of its stride.
void DrawWalkingCat(cairo_t* cr, double phase);

}  // namespace gwdata
