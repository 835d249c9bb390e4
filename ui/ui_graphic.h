#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/display.h"

namespace gw {

// Screen rectangle, right and bottom exclusive.
using Rect = platform::Rect;

struct Point {
    int X = 0;
    int Y = 0;
};

enum BlendMode : int { bmNormal, bmAddBlend, bmMulBlend, bmAvrBlend, bmAddBump, bmMulBump, bmAvrBump };

// One glyph of a text drawn in a single call: the source rectangle on the glyph sheet (right and
// bottom inclusive), the destination, the colour (red in bits 0-7) and the opacity.
struct GlyphDraw {
    int SrcLeft = 0;
    int SrcTop = 0;
    int SrcRight = 0;
    int SrcBottom = 0;
    int X = 0;
    int Y = 0;
    int32_t Color = 0;
    uint8_t Alpha = 255;
};

// What the interface needs from the game window: drawing named pictures onto the frame being
// composed, picture and screen sizes, sounds, and a notice after each window is drawn. A picture
// name the host does not hold draws nothing and has the size 0 x 0.
class UiGraphic {
public:
    virtual ~UiGraphic() = default;
    // Draws the picture (or only `sourceRect` of it) with its top-left corner at (x, y).
    virtual void Draw(const std::string& picture, const std::string& bumpMap, BlendMode mode, int x, int y,
                      uint8_t alpha, const Rect* sourceRect) = 0;
    // Draws the bump map layer of an object.
    virtual void DrawBumpMap(const std::string& picture, const std::string& bumpMap, int x, int y) = 0;
    // Fills a rectangle with a colour at an opacity.
    virtual void DrawRect(const Rect& rect, int32_t color, uint8_t alpha) = 0;
    // Draws a batch of glyphs from one glyph sheet in one call.
    virtual void ExtDraw(const std::string& picture, std::span<const GlyphDraw> glyphs) = 0;
    // Draws a picture tinted by a colour with an opacity.
    virtual void DrawColoredAlpha(const std::string& picture, int x, int y, int32_t color, uint8_t alpha) = 0;
    // Width and height of a picture; both 0 for a name the host does not hold.
    virtual void GetPictureSize(int& width, int& height, const std::string& picture) = 0;
    virtual void GetScreenSize(int& width, int& height) = 0;
    virtual void PlaySound(const std::string& name) = 0;
    // Called after each window has been drawn.
    virtual void PostFormDraw(const std::string& formName) = 0;
    // Draws the part `sourceRect` of a picture at (x, y) in a colour with an opacity (one glyph).
    virtual void LowExtDraw(const std::string& picture, const Rect& sourceRect, int x, int y, int32_t color,
                            uint8_t alpha) = 0;
};

}  // namespace gw
