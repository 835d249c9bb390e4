#pragma once

#include "gfx/surface_record.h"

namespace gw {

class RedrawList;

// The screen area one effect list covered this frame and in the frame before. Both are
// repainted, so the places particles have left are cleaned up one frame later.
class CoveredArea {
public:
    // Adds a drawn rectangle (exclusive right and bottom).
    void Extend(const Rect& drawn);
    // Frame end: gives the union of this frame's and the previous frame's area (cut to the
    // `width` x `height` screen) to the redraw list and starts the next frame.
    void Report(RedrawList& redraw, int width, int height);
    // What was covered in the last reported frame; false when nothing was.
    bool LastCovered(Rect& area) const;

private:
    Rect current_;
    Rect previous_;
    bool hasCurrent_ = false;
    bool hasPrevious_ = false;
};

// Smallest rectangle holding both (exclusive right and bottom).
Rect Union(const Rect& a, const Rect& b);

}  // namespace gw
