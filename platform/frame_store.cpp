/*
 * Keeps a copy of the displayed image. Reset sizes a zeroed buffer, and each Apply copies only the
 * listed rectangles, clipped to the image, from the caller's full image. Apply then reports which
 * rectangles it copied, so a display can upload just those.
 */
#include "platform/frame_store.h"

#include <algorithm>
#include <cstring>

namespace platform {

void FrameStore::Reset(int width, int height, PixelFormat format) {
    frame_.width = width;
    frame_.height = height;
    frame_.format = format;
    // Rows are packed with no padding, so 640 pixels at 4 bytes per pixel give a 2560-byte pitch.
    frame_.pitch = width * BytesPerPixel(format);
    frame_.bytes.assign(static_cast<size_t>(frame_.pitch) * static_cast<size_t>(height), 0);
}

const std::vector<Rect>& FrameStore::Apply(const void* pixels, int pitchBytes,
                                           const std::vector<Rect>& rects) {
    copied_.clear();
    // Nothing is copied when there are no pixels, no image yet, or source rows narrower than the
    // stored rows.
    if (pixels == nullptr || frame_.bytes.empty() || pitchBytes < frame_.pitch) {
        return copied_;
    }
    const int bpp = BytesPerPixel(frame_.format);
    const auto* source = static_cast<const unsigned char*>(pixels);
    for (const Rect& r : rects) {
        // On a 16-wide image, {-5, 10, 30, 20} clips to {0, 10, 16, 20}; a rectangle wholly
        // outside ends with zero or negative size and is skipped.
        const Rect c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, frame_.width),
                     std::min(r.bottom, frame_.height)};
        if (c.Width() <= 0 || c.Height() <= 0) {
            continue;
        }
        const size_t rowBytes = static_cast<size_t>(c.Width() * bpp);
        for (int y = c.top; y < c.bottom; ++y) {
            const size_t offset = static_cast<size_t>(c.left * bpp);
            std::memcpy(frame_.bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(frame_.pitch) + offset,
                        source + static_cast<size_t>(y) * static_cast<size_t>(pitchBytes) + offset, rowBytes);
        }
        copied_.push_back(c);
    }
    return copied_;
}

}  // namespace platform
