#pragma once

#include <vector>

#include "platform/display.h"

namespace gw {

// The composed 800 x 600 game image and the lists of rectangles that changed this frame,
// presented through the display. The main list is presented every frame; the extra list
// only in the screens that ask for it.
class ScreenFrame {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // Allocates a black image in the display's pixel format.
    void Init(platform::PixelFormat format);
    void Free();
    bool Exists() const { return !pixels_.empty(); }

    void AddRedrawRect(const platform::Rect& rect) { redraw_.push_back(rect); }
    void AddExtraRedrawRect(const platform::Rect& rect) { extra_.push_back(rect); }
    // Marks (0,0)-(800,600) in both lists.
    void MarkWholeScreenDirty();
    // Hands the changed rectangles (plus the extra list when `withExtra`) to the display.
    void Present(platform::Display& display, bool withExtra);
    void ClearRedrawLists();

    const std::vector<platform::Rect>& RedrawRects() const { return redraw_; }
    const std::vector<platform::Rect>& ExtraRedrawRects() const { return extra_; }
    int Pitch() const { return pitch_; }
    std::vector<unsigned char>& Pixels() { return pixels_; }

private:
    std::vector<unsigned char> pixels_;
    std::vector<platform::Rect> redraw_;
    std::vector<platform::Rect> extra_;
    std::vector<platform::Rect> presented_;
    int pitch_ = 0;
};

}  // namespace gw
