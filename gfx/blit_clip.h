#pragma once

#include <optional>

#include "gfx/surface_record.h"

namespace gw {

// A copy of width x height pixels from (srcLeft, srcTop) of one surface to (dstX, dstY) of
// another, wholly inside both.
struct BlitArea {
    int srcLeft = 0;
    int srcTop = 0;
    int dstX = 0;
    int dstY = 0;
    int width = 0;
    int height = 0;
};

// Places the inclusive source rectangle `rect` with its top-left at (x, y) and cuts it to
// the source (srcWidth x srcHeight) and the destination (dstWidth x dstHeight). A part cut
// on the left or top moves the rest accordingly, so the visible pixels stay where the caller
// put them. Nothing when no pixel remains.
std::optional<BlitArea> ClipBlit(Rect rect, int x, int y, int srcWidth, int srcHeight, int dstWidth, int dstHeight);

// The intersection of two rectangles with exclusive right and bottom; empty ones come out
// with right <= left or bottom <= top.
Rect Intersect(const Rect& a, const Rect& b);
bool IsEmpty(const Rect& r);

}  // namespace gw
