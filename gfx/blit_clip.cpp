/*
 * Clips blit rectangles against both surfaces in 64-bit arithmetic, and intersects and tests
 * rectangles whose right and bottom edges are exclusive.
 */
#include "gfx/blit_clip.h"

#include <algorithm>

namespace gw {

std::optional<BlitArea> ClipBlit(Rect rect, int x, int y, int srcWidth, int srcHeight, int dstWidth, int dstHeight) {
    // Work in 64 bits: callers' coordinates are not trusted to keep sums in range.
    int64_t left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    int64_t dx = x, dy = y;
    // Example: left -3 with x 10 gives left 0 and dx 13, so the kept pixels stay where they were
    // placed.
    if (left < 0) {
        dx -= left;
        left = 0;
    }
    if (top < 0) {
        dy -= top;
        top = 0;
    }
    right = std::min<int64_t>(right, srcWidth - 1);
    bottom = std::min<int64_t>(bottom, srcHeight - 1);
    // Example: dx -4 moves the source left edge right by 4 and sets dx to 0.
    if (dx < 0) {
        left -= dx;
        dx = 0;
    }
    if (dy < 0) {
        top -= dy;
        dy = 0;
    }
    // The span is the smaller of what the source has and what fits before the destination edge.
    const int64_t width = std::min<int64_t>(right - left + 1, dstWidth - dx);
    const int64_t height = std::min<int64_t>(bottom - top + 1, dstHeight - dy);
    if (width <= 0 || height <= 0) return std::nullopt;
    return BlitArea{static_cast<int>(left), static_cast<int>(top), static_cast<int>(dx), static_cast<int>(dy),
                    static_cast<int>(width), static_cast<int>(height)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace gw
