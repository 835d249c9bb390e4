#pragma once

#include <vector>

#include "platform/display.h"

namespace platform {

// Keeps a copy of the presented game image; Present copies only the given rectangles, each
// clipped to the image, so a bad rectangle can never write outside the buffer.
class FrameStore {
public:
    void Reset(int width, int height, PixelFormat format);
    void Clear() { frame_ = FrameImage{}; }
    // Copies the rectangles of `pixels` (the whole image, `pitchBytes` per row) into the copy;
    // returns the rectangles actually copied (clipped, empty ones dropped).
    const std::vector<Rect>& Apply(const void* pixels, int pitchBytes, const std::vector<Rect>& rects);
    const FrameImage& Frame() const { return frame_; }

private:
    FrameImage frame_;
    std::vector<Rect> copied_;
};

}  // namespace platform
