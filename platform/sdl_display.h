#pragma once

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/frame_store.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The game image on a real screen: an SDL renderer with a streaming texture in the image's
// pixel format, scaled to the window (or the desktop in full screen) with letter-boxing.
// Present uploads only the changed rectangles; vsync paces the loop where the driver has it.
class SdlDisplay final : public Display {
public:
    explicit SdlDisplay(SDL_Window* window) : window_(window) {}
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    bool Init(int width, int height, int bitsPerPixel, bool fullScreen) override;
    void Release() override;
    bool IsOpen() const override { return texture_ != nullptr; }
    PixelFormat Format() const override { return format_; }
    void Present(const void* pixels, int pitchBytes, const std::vector<Rect>& rects) override;
    std::vector<Rect> VisibleRegion() const override;
    std::string LastError() const override { return error_; }
    const FrameImage& LastFrame() const override { return store_.Frame(); }

private:
    bool Fail(const std::string& call);
    void ShowWholeImage();

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    FrameStore store_;
    PixelFormat format_ = PixelFormat::XRGB8888;
    std::string error_;
};

}  // namespace platform
