#pragma once

#include "ui/ui_graphic.h"

namespace gw {

// A drawing host that draws nothing on an 800 x 600 screen with no pictures: for benchmarks and
// fuzzing of the interface, where only layout and parsing matter.
class NullUiGraphic : public UiGraphic {
public:
    void Draw(const std::string&, const std::string&, BlendMode, int, int, uint8_t, const Rect*) override {}
    void DrawBumpMap(const std::string&, const std::string&, int, int) override {}
    void DrawRect(const Rect&, int32_t, uint8_t) override {}
    void ExtDraw(const std::string&, std::span<const GlyphDraw>) override {}
    void DrawColoredAlpha(const std::string&, int, int, int32_t, uint8_t) override {}
    void GetPictureSize(int& width, int& height, const std::string&) override { width = height = 0; }
    void GetScreenSize(int& width, int& height) override {
        width = 800;
        height = 600;
    }
    void PlaySound(const std::string&) override {}
    void PostFormDraw(const std::string&) override {}
    void LowExtDraw(const std::string&, const Rect&, int, int, int32_t, uint8_t) override {}
};

}  // namespace gw
