/*
 * Tracks the screen rectangle one effect list drew over this frame and the one before: Extend
 * grows the current area, Report sends the union to the redraw list and rolls current into
 * previous, and LastCovered reads previous.
 */
#include "fx/covered_area.h"

#include <algorithm>

#include "gfx/blit_clip.h"
#include "gfx/redraw_list.h"

namespace gw {

Rect Union(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

void CoveredArea::Extend(const Rect& drawn) {
    // An empty rectangle such as Rect{} would otherwise pull the union out to the origin.
    if (IsEmpty(drawn)) {
        return;
    }
    current_ = hasCurrent_ ? Union(current_, drawn) : drawn;
    hasCurrent_ = true;
}

void CoveredArea::Report(RedrawList& redraw, int width, int height) {
    const Rect screen{0, 0, width, height};
    const bool drawn = hasCurrent_ && !IsEmpty(Intersect(current_, screen));
    const Rect now = drawn ? Intersect(current_, screen) : Rect{};
    // A frame without particles still repaints where the last ones were, once.
    if (drawn || hasPrevious_) {
        // Previous {0,0,10,10} and now {20,20,30,30} give {0,0,30,30}; an empty frame repaints
        // previous once, then stops.
        redraw.AddRedrawRect(drawn && hasPrevious_ ? Union(now, previous_) : (drawn ? now : previous_));
    }
    previous_ = now;
    hasPrevious_ = drawn;
    hasCurrent_ = false;
}

bool CoveredArea::LastCovered(Rect& area) const {
    if (hasPrevious_) {
        area = previous_;
    }
    return hasPrevious_;
}

}  // namespace gw
