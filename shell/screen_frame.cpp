/*
 * Owns the composed frame's pixels and its dirty rectangles. Nothing is presented before Init or
 * after Free, and both lists grow until ClearRedrawLists runs.
 */
#include "shell/screen_frame.h"

namespace gw {

void ScreenFrame::Init(platform::PixelFormat format) {
    // For example, with a 4-byte format the pitch is 3200 bytes per row, and the image is
    // 1,920,000 bytes.
    pitch_ = kWidth * platform::BytesPerPixel(format);
    pixels_.assign(static_cast<size_t>(pitch_) * kHeight, 0);
}

void ScreenFrame::Free() {
    pixels_.clear();
    // This releases the image memory, so Exists reports false.
    pixels_.shrink_to_fit();
    pitch_ = 0;
}

void ScreenFrame::MarkWholeScreenDirty() {
    const platform::Rect all{0, 0, kWidth, kHeight};
    redraw_.push_back(all);
    extra_.push_back(all);
}

void ScreenFrame::Present(platform::Display& display, bool withExtra) {
    if (pixels_.empty()) {
        return;
    }
    // The combined list is kept between frames so that presenting allocates nothing.
    presented_.assign(redraw_.begin(), redraw_.end());
    if (withExtra) {
        presented_.insert(presented_.end(), extra_.begin(), extra_.end());
    }
    // Present keeps the lists, so the caller must clear them each frame.
    display.Present(pixels_.data(), pitch_, presented_);
}

void ScreenFrame::ClearRedrawLists() {
    redraw_.clear();
    extra_.clear();
}

}  // namespace gw
