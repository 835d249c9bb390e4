/*
 * Moves the map marker along the level path. Follow remembers the point it last showed; when the
 * target is the next point after it, the marker eases there from the old point over kWalkTime, and
 * any other change puts it straight on the target.
 */
#include "game/map_marker.h"

#include <cmath>

namespace gw {
namespace {

// Starts and stops gently instead of sliding at one speed.
double Ease(double t) { return t * t * (3.0 - 2.0 * t); }

int Between(int from, int to, double t) { return from + static_cast<int>(std::lround((to - from) * t)); }

}  // namespace

bool MapMarker::Follow(const std::vector<MapPathPoint>& points, int current, uint32_t now, Spot& spot) {
    if (current < 0 || current >= static_cast<int>(points.size())) {
        shown_ = -1;
        return false;
    }
    if (current != shown_) {
        from_ = shown_ >= 0 && current == shown_ + 1 ? shown_ : -1;
        shown_ = current;
        walkStart_ = now;
    }
    const MapPathPoint& to = points[static_cast<std::size_t>(current)];
    spot = Spot{to.x, to.y};
    // Unsigned subtraction stays right when `now` wraps.
    const uint32_t walked = now - walkStart_;
    if (from_ < 0 || walked >= kWalkTime) {
        from_ = -1;
        return true;
    }
    const MapPathPoint& from = points[static_cast<std::size_t>(from_)];
    const double t = Ease(static_cast<double>(walked) / kWalkTime);
    spot = Spot{Between(from.x, to.x, t), Between(from.y, to.y, t)};
    return true;
}

}  // namespace gw
