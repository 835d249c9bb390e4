#pragma once

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/frame_store.h"

namespace platform {

// A display without a screen: the presented image stays in memory. Tests can make Init fail
// at some depths to exercise the fallbacks.
class HeadlessDisplay final : public Display {
public:
    bool Init(int width, int height, int bitsPerPixel, bool fullScreen) override;
    void Release() override;
    bool IsOpen() const override { return open_; }
    PixelFormat Format() const override { return format_; }
    void Present(const void* pixels, int pitchBytes, const std::vector<Rect>& rects) override;
    std::vector<Rect> VisibleRegion() const override;
    std::string LastError() const override { return error_; }
    const FrameImage& LastFrame() const override { return store_.Frame(); }

    bool FullScreen() const { return fullScreen_; }
    int PresentCount() const { return presents_; }
    // The rectangles of the last Present, after clipping.
    const std::vector<Rect>& LastRects() const { return lastRects_; }
    // Makes Init answer failure for this colour depth.
    void RefuseDepth(int bitsPerPixel) { refused_.push_back(bitsPerPixel); }
    // Makes the next Present fail as a lost display would.
    void FailNextPresent() { failNextPresent_ = true; }

private:
    FrameStore store_;
    std::vector<Rect> lastRects_;
    std::vector<int> refused_;
    bool failNextPresent_ = false;
    std::string error_;
    PixelFormat format_ = PixelFormat::XRGB8888;
    bool open_ = false;
    bool fullScreen_ = false;
    int presents_ = 0;
};

}  // namespace platform
