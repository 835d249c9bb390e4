#pragma once

#include <functional>
#include <string>

#include "gfx/graphic_host.h"
#include "ui/ui_graphic.h"

namespace gw {

// The game form's UiGraphic over the surface engine's drawing host: pictures, glyph batches
// and rectangles go to the back buffer; sounds and the notice after each window go to the
// game through the two callbacks. Until the surface engine exists (SetHost with nullptr) it
// draws nothing, knows no picture and reports the 800 x 600 screen.
class SurfaceUiGraphic : public UiGraphic {
public:
    explicit SurfaceUiGraphic(GraphicHost* host = nullptr) : host_(host) {}
    // Not owned; nullptr while there is no surface engine.
    void SetHost(GraphicHost* host) { host_ = host; }

    std::function<void(const std::string&)> OnPlaySound;
    std::function<void(const std::string&)> OnPostFormDraw;

    void Draw(const std::string& picture, const std::string& bumpMap, BlendMode mode, int x, int y,
              uint8_t alpha, const Rect* sourceRect) override;
    void DrawBumpMap(const std::string& picture, const std::string& bumpMap, int x, int y) override;
    void DrawRect(const Rect& rect, int32_t color, uint8_t alpha) override;
    void ExtDraw(const std::string& picture, std::span<const GlyphDraw> glyphs) override;
    void DrawColoredAlpha(const std::string& picture, int x, int y, int32_t color, uint8_t alpha) override;
    void GetPictureSize(int& width, int& height, const std::string& picture) override;
    void GetScreenSize(int& width, int& height) override;
    void PlaySound(const std::string& name) override;
    void PostFormDraw(const std::string& formName) override;
    void LowExtDraw(const std::string& picture, const Rect& sourceRect, int x, int y, int32_t color,
                    uint8_t alpha) override;

private:
    GraphicHost* host_;
};

}  // namespace gw
