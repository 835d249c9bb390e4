#pragma once

#include <cstdint>
#include <vector>

#include "gfx/surface_record.h"
#include "platform/display.h"

namespace gw {

class SurfaceEngine;

// The whole 800 x 600 game screen as a redraw rectangle.
inline constexpr Rect kWholeScreen{0, 0, 800, 600};

// The rectangles (exclusive right and bottom, game screen coordinates) that changed this
// frame, and presenting them from "MemorySurface" to the display. Producers append freely;
// nothing is merged or sorted. The lists keep their storage from frame to frame.
class RedrawList {
public:
    void AddRedrawRect(const Rect& rect) { rects_.push_back(rect); }
    // The second list, presented only in the screens where the shell asks for it.
    void AddSecondRect(const Rect& rect) { second_.push_back(rect); }
    const std::vector<Rect>& Rects() const { return rects_; }
    const std::vector<Rect>& SecondRects() const { return second_; }
    void Clear();

    // Turns the interface's changed areas into cells that cover their union exactly once
    // and appends the cells. Areas are first cut to the `width` x `height` screen, so a window
    // reaching past the edge still gets its visible part repainted. Exact for up to 32 areas.
    void AddDecomposedAreas(const std::vector<Rect>& areas, int width, int height);

    // Refreshes the clip list from the display's visible region.
    void CheckClipper(const platform::Display& display);
    const std::vector<Rect>& ClipList() const { return clip_; }
    // Replaces the redraw list by its pieces inside the clip list, unless the clip list is the
    // whole `width` x `height` screen.
    void ClipRedrawRects(int width, int height);

    // Frame end: appends the second list when asked, clips to the visible region in windowed
    // mode, presents the rectangles of "MemorySurface" and empties both lists.
    void PresentFrame(const SurfaceEngine& engine, platform::Display& display, bool windowed, bool withSecondList);
    // Presents the rectangles as they are (no clipping); a rectangle reaching outside the
    // screen is dropped whole.
    void Present(const SurfaceEngine& engine, platform::Display& display);
    // Copies the listed rectangles (cut to the screen) from the composed frame `from` to the
    // presented surface `to`, so what changed this frame becomes visible at the next present.
    void CopyRects(SurfaceEngine& engine, const char* from, const char* to) const;
    // Presents the whole "MemorySurface" at once (loading screens, window paint).
    static void PresentWhole(const SurfaceEngine& engine, platform::Display& display);

    // One axis of the decomposition: a half-open interval and the set of areas (one bit per
    // area) that span it.
    struct Interval {
        int start;
        int end;
        uint32_t marks;
    };

private:
    std::vector<Rect> rects_;
    std::vector<Rect> second_;
    std::vector<Rect> clip_;
    std::vector<Rect> scratch_;
    std::vector<Interval> xs_;
    std::vector<Interval> ys_;
};

}  // namespace gw
