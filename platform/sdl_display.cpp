/*
 * Draws the game image through an SDL renderer on a window it does not own. Init builds the
 * renderer and a streaming texture and shows the zeroed image. Present copies changed rectangles
 * into a FrameStore, uploads just those to the texture and then draws the whole texture. Release
 * tears down the texture and renderer, and each failed SDL call records its error and releases
 * what was built.
 */
#include "platform/sdl_display.h"

#include <SDL.h>

namespace platform {

SdlDisplay::~SdlDisplay() { Release(); }

bool SdlDisplay::Fail(const std::string& call) {
    error_ = call + ": " + SDL_GetError();
    Release();
    return false;
}

bool SdlDisplay::Init(int width, int height, int bitsPerPixel, bool fullScreen) {
    // Releasing first makes a second Init, such as a mode change, replace the renderer and texture
    // instead of leaking them.
    Release();
    if (bitsPerPixel != 16 && bitsPerPixel != 32) {
        error_ = "unsupported colour depth " + std::to_string(bitsPerPixel);
        return false;
    }
    // Full screen keeps the desktop's mode; the image is scaled and letter-boxed instead.
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return Fail("SDL_SetWindowFullscreen");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        return Fail("SDL_CreateRenderer");
    }
    // The logical size makes SDL scale the image to the window with letter-boxing.
    if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0) {
        return Fail("SDL_RenderSetLogicalSize");
    }
    // The scale-quality hint is read when a texture is created, so it must come before
    // SDL_CreateTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    format_ = bitsPerPixel == 16 ? PixelFormat::RGB565 : PixelFormat::XRGB8888;
    const Uint32 sdlFormat = bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    texture_ = SDL_CreateTexture(renderer_, sdlFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_ == nullptr) {
        return Fail("SDL_CreateTexture");
    }
    store_.Reset(width, height, format_);
    // Reset has just zeroed the store, so the first frame shows black.
    ShowWholeImage();
    error_.clear();
    return true;
}

void SdlDisplay::Release() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

void SdlDisplay::ShowWholeImage() {
    const FrameImage& f = store_.Frame();
    SDL_UpdateTexture(texture_, nullptr, f.bytes.data(), f.pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlDisplay::Present(const void* pixels, int pitchBytes, const std::vector<Rect>& rects) {
    if (texture_ == nullptr) {
        return;
    }
    const FrameImage& f = store_.Frame();
    const int bpp = BytesPerPixel(format_);
    // Only rectangles the store actually copied are uploaded, read from the store's own buffer.
    // For top 10, left 4, pitch 2560 and 4 bytes per pixel, the offset is 10 * 2560 + 16 = 25616.
    for (const Rect& r : store_.Apply(pixels, pitchBytes, rects)) {
        const SDL_Rect area{r.left, r.top, r.Width(), r.Height()};
        const size_t offset = static_cast<size_t>(r.top) * static_cast<size_t>(f.pitch) +
                              static_cast<size_t>(r.left * bpp);
        SDL_UpdateTexture(texture_, &area, f.bytes.data() + offset, f.pitch);
    }
    // The renderer's back buffer is undefined after a present, so the whole texture is drawn
    // each time; that is one scaled copy on the graphics card, not an upload.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

std::vector<Rect> SdlDisplay::VisibleRegion() const {
    // A minimized or hidden window shows nothing, so the region is empty.
    if (texture_ == nullptr || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
        return {};
    }
    const FrameImage& f = store_.Frame();
    return {Rect{0, 0, f.width, f.height}};
}

}  // namespace platform
