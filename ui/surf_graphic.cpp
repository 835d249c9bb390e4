/*
 * Forwards UiGraphic drawing calls to the GraphicHost when one is set and silently drops them
 * otherwise. Rectangles used as source regions are converted to the host's inclusive form, and
 * signed colours are reinterpreted as unsigned. Sound and post-form notices go only to the two
 * callbacks, whichever host is set.
 */
#include "ui/surf_graphic.h"

#include <algorithm>

#include "ui/interface_engine.h"

namespace gw {

namespace {

// Our rectangles end before right and bottom; the surface engine's include them.
Rect Inclusive(const Rect& r) { return {r.left, r.top, r.right - 1, r.bottom - 1}; }

}  // namespace

// The bump map and blend mode are not passed on. An empty picture name draws nothing.
void SurfaceUiGraphic::Draw(const std::string& picture, const std::string&, BlendMode, int x, int y,
                           uint8_t alpha, const Rect* sourceRect) {
    if (host_ == nullptr || picture.empty()) {
        return;
    }
    std::optional<Rect> rect;
    if (sourceRect != nullptr) {
        // Example: source {0, 0, 10, 10} goes to the host as {0, 0, 9, 9}.
        rect = Inclusive(*sourceRect);
    }
    host_->Draw(picture, x, y, alpha, rect);
}

void SurfaceUiGraphic::DrawBumpMap(const std::string& picture, const std::string& bumpMap, int x, int y) {
    if (host_ != nullptr) {
        host_->DrawBumpMap(picture, bumpMap, x, y);
    }
}

void SurfaceUiGraphic::DrawRect(const Rect& rect, int32_t color, uint8_t alpha) {
    if (host_ != nullptr) {
        // DrawRect passes its rectangle unconverted, unlike the source rectangles.
        host_->DrawRect(rect, static_cast<uint32_t>(color), alpha);
    }
}

void SurfaceUiGraphic::ExtDraw(const std::string& picture, std::span<const GlyphDraw> glyphs) {
    if (host_ == nullptr) {
        return;
    }
    // Glyphs are written into the host's existing batch storage; any beyond its size are dropped,
    // and only the copied count is drawn.
    std::vector<GlyphRecord>& batch = host_->GlyphBatch();
    const size_t count = std::min(glyphs.size(), batch.size());
    for (size_t i = 0; i < count; ++i) {
        const GlyphDraw& g = glyphs[i];
        batch[i] = GlyphRecord{g.SrcLeft, g.SrcTop, g.SrcRight, g.SrcBottom, g.X, g.Y,
                               static_cast<uint32_t>(g.Color), g.Alpha};
    }
    host_->ExtDraw(picture, static_cast<int>(count));
}

void SurfaceUiGraphic::DrawColoredAlpha(const std::string& picture, int x, int y, int32_t color, uint8_t alpha) {
    if (host_ != nullptr) {
        host_->DrawColoredAlpha(picture, x, y, static_cast<uint32_t>(color), alpha);
    }
}

void SurfaceUiGraphic::GetPictureSize(int& width, int& height, const std::string& picture) {
    SurfaceSize size = host_ != nullptr ? host_->GetPictureSize(picture) : SurfaceSize{};
    width = size.width;
    height = size.height;
}

void SurfaceUiGraphic::GetScreenSize(int& width, int& height) {
    // Without a host, the screen size is reported as the engine's default constants.
    SurfaceSize size = host_ != nullptr ? host_->GetScreenSize()
                                        : SurfaceSize{InterfaceEngine::kDefaultScreenWidth,
                                                      InterfaceEngine::kDefaultScreenHeight};
    width = size.width;
    height = size.height;
}

void SurfaceUiGraphic::PlaySound(const std::string& name) {
    // An unset callback makes the call a no-op.
    if (OnPlaySound) {
        OnPlaySound(name);
    }
}

void SurfaceUiGraphic::PostFormDraw(const std::string& formName) {
    if (OnPostFormDraw) {
        OnPostFormDraw(formName);
    }
}

void SurfaceUiGraphic::LowExtDraw(const std::string& picture, const Rect& sourceRect, int x, int y, int32_t color,
                                 uint8_t alpha) {
    if (host_ != nullptr) {
        host_->LowExtDraw(picture, Inclusive(sourceRect), x, y, static_cast<uint32_t>(color), alpha);
    }
}

}  // namespace gw
