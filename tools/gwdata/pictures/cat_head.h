#pragma once

#include <cairo.h>

#include "tools/gwdata/pictures/cat_look.h"
#include "tools/gwdata/pictures/cat_pose.h"

namespace gwdata {

// The cat's head centred on the current origin (about 58 x 62 pixels with the ears): ears,
// round tabby face with cheek tufts, eyes, nose, mouth and whiskers, as `pose` sets them.
void DrawCatHead(cairo_t* cr, const CatPose& pose, const CatColours& colours);

}  // namespace gwdata
