/*
 * Stands in for a screen. Init accepts only 16- or 32-bit depths that a test has not refused, and
 * Present keeps the image in a FrameStore and counts presents. A pending failure makes the next
 * Present throw.
 */
#include "platform/headless_display.h"

#include <stdexcept>

#include <algorithm>

namespace platform {

bool HeadlessDisplay::Init(int width, int height, int bitsPerPixel, bool fullScreen) {
    // Cleared first, so any failed Init leaves the display closed.
    open_ = false;
    const bool refused = std::find(refused_.begin(), refused_.end(), bitsPerPixel) != refused_.end();
    if ((bitsPerPixel != 16 && bitsPerPixel != 32) || refused || width <= 0 || height <= 0) {
        error_ = "unsupported display mode " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                 std::to_string(bitsPerPixel);
        return false;
    }
    format_ = bitsPerPixel == 16 ? PixelFormat::RGB565 : PixelFormat::XRGB8888;
    fullScreen_ = fullScreen;
    store_.Reset(width, height, format_);
    error_.clear();
    open_ = true;
    return true;
}

// Only marks the display closed; the stored image stays readable through LastFrame.
void HeadlessDisplay::Release() { open_ = false; }

void HeadlessDisplay::Present(const void* pixels, int pitchBytes, const std::vector<Rect>& rects) {
    if (!open_) {
        return;
    }
    // The flag is cleared before the throw, so only one Present fails.
    if (failNextPresent_) {
        failNextPresent_ = false;
        throw std::runtime_error("the display was lost");
    }
    lastRects_ = store_.Apply(pixels, pitchBytes, rects);
    ++presents_;
}

std::vector<Rect> HeadlessDisplay::VisibleRegion() const {
    if (!open_) {
        return {};
    }
    const FrameImage& f = store_.Frame();
    return {Rect{0, 0, f.width, f.height}};
}

}  // namespace platform
