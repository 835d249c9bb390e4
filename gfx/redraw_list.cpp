/*
 * Keeps the frame's changed rectangles and, in windowed mode, cuts them to the display's visible
 * region. It then hands those inside the screen to the display, read from "MemorySurface".
 * Overlapping interface areas become disjoint cells by splitting one interval list per axis at
 * every area edge. Each interval carries a bitmask of the areas spanning it. Exceptions from the
 * display query and from clipping surface as GameError.
 */
#include "gfx/redraw_list.h"

#include <algorithm>
#include <exception>

#include "core/game_error.h"
#include "gfx/blit_clip.h"
#include "gfx/surface_engine.h"

namespace gw {
namespace {

using Interval = RedrawList::Interval;

// This is the initial extent of each axis; spans stay inside it while the screen is no larger than
// 10000 pixels.
constexpr int kAxisEnd = 10000;

void SplitAt(std::vector<Interval>& list, int at, uint32_t addTail, uint32_t addHead, uint32_t removeTail) {
    for (size_t k = 0; k < list.size(); ++k) {
        Interval& iv = list[k];
        if (iv.start < at && at < iv.end) {
            // The interval holding `at` strictly inside is cut in two. The tail goes to the end of
            // the list, so the list is not kept sorted.
            const Interval tail{at, iv.end, (iv.marks | addTail) & ~removeTail};
            iv.end = at;
            iv.marks |= addHead;
            list.push_back(tail);
            return;
        }
    }
}

void MarkSpan(std::vector<Interval>& list, int low, int high, uint32_t bit) {
    for (Interval& iv : list) {
        if (iv.start >= low && iv.end <= high) iv.marks |= bit;
    }
    // Worked on [0,10000) with span [100,200): the split at 100 gives [0,100) and a marked
    // [100,10000). The split at 200 keeps [100,200) marked and clears the bit from [200,10000).
    SplitAt(list, low, bit, 0, 0);
    SplitAt(list, high, 0, bit, bit);
}

}  // namespace

void RedrawList::Clear() {
    rects_.clear();
    second_.clear();
}

void RedrawList::AddDecomposedAreas(const std::vector<Rect>& areas, int width, int height) {
    // Intervals stay in the order they were made; the cells follow that order.
    xs_.assign(1, Interval{0, kAxisEnd, 0});
    ys_.assign(1, Interval{0, kAxisEnd, 0});
    for (size_t i = 0; i < areas.size(); ++i) {
        const Rect area = Intersect(areas[i], Rect{0, 0, width, height});
        if (IsEmpty(area)) continue;
        // Bits repeat every 32 areas, so area 32 shares area 0's bit.
        const uint32_t bit = 1u << (i % 32);
        MarkSpan(xs_, area.left, area.right, bit);
        MarkSpan(ys_, area.top, area.bottom, bit);
    }
    for (const Interval& y : ys_) {
        for (const Interval& x : xs_) {
            // A shared bit means one area spans both intervals, so the cell lies inside that area.
            // Because the intervals are disjoint, each covered point falls in exactly one cell.
            if ((x.marks & y.marks) != 0) rects_.push_back(Rect{x.start, y.start, x.end, y.end});
        }
    }
}

void RedrawList::CheckClipper(const platform::Display& display) {
    try {
        clip_ = display.VisibleRegion();
    } catch (const std::exception&) {
        throw GameError("Exception error in TSurfEngine.CheckClipper!");
    }
}

void RedrawList::ClipRedrawRects(int width, int height) {
    // A single clip equal to the whole screen cuts nothing, so the list is kept as it is.
    if (clip_.size() == 1 && clip_[0] == Rect{0, 0, width, height}) return;
    try {
        scratch_.clear();
        for (const Rect& clip : clip_) {
            for (const Rect& rect : rects_) {
                const Rect piece = Intersect(clip, rect);
                if (!IsEmpty(piece)) scratch_.push_back(piece);
            }
        }
        // swap hands the pieces to rects_ while both vectors keep their storage for the next
        // frame.
        rects_.swap(scratch_);
    } catch (const std::exception&) {
        throw GameError("Exception error in TSurfEngine.ClipRedrawRects!");
    }
}

void RedrawList::Present(const SurfaceEngine& engine, platform::Display& display) {
    const SurfaceRecord* surface = engine.FindSurface("MemorySurface");
    if (!surface || !surface->HasPixels()) return;
    scratch_.clear();
    for (const Rect& rect : rects_) {
        const bool inside = rect.left >= 0 && rect.right <= engine.Width() && rect.top >= 0 &&
                            rect.bottom <= engine.Height() && rect.right <= surface->Width &&
                            rect.bottom <= surface->Height;
        if (inside && !IsEmpty(rect)) scratch_.push_back(rect);
    }
    display.Present(surface->Bits, surface->Pitch, scratch_);
}

void RedrawList::PresentFrame(const SurfaceEngine& engine, platform::Display& display, bool windowed,
                               bool withSecondList) {
    // The second list is appended before clipping, so it is clipped like the rest.
    if (withSecondList) rects_.insert(rects_.end(), second_.begin(), second_.end());
    if (windowed) {
        CheckClipper(display);
        ClipRedrawRects(engine.Width(), engine.Height());
    }
    Present(engine, display);
    Clear();
}

void RedrawList::CopyRects(SurfaceEngine& engine, const char* from, const char* to) const {
    for (const Rect& r : rects_) {
        const Rect clipped{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, engine.Width()),
                           std::min(r.bottom, engine.Height())};
        if (clipped.left < clipped.right && clipped.top < clipped.bottom) {
            // Each rectangle is copied to the same position in `to`.
            engine.DrawSurface(from, to, clipped.left, clipped.top, clipped);
        }
    }
}

void RedrawList::PresentWhole(const SurfaceEngine& engine, platform::Display& display) {
    const SurfaceRecord* surface = engine.FindSurface("MemorySurface");
    if (!surface || !surface->HasPixels()) return;
    display.Present(surface->Bits, surface->Pitch,
                    {Rect{0, 0, std::min(engine.Width(), surface->Width), std::min(engine.Height(), surface->Height)}});
}

}  // namespace gw
