/*
 * Test doubles for the UI's drawing and font interfaces. FakeGraphic turns each UiGraphic call
 * into one text line in `calls` and answers picture sizes from `sizes`. FakeFont measures text
 * with fixed advances and records each draw. FakeFontSource hands out fonts by name from a map.
 * Tests check what a control did by reading these records rather than pixels.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/wide_text.h"
#include "ui/font_source.h"
#include "ui/ui_graphic.h"

namespace gw::test {

// Records every host call as one readable line; pictures have the sizes given in `sizes`.
class FakeGraphic : public UiGraphic {
public:
    // Pictures absent from the map measure 0 by 0.
    std::map<std::string, std::pair<int, int>> sizes;
    std::vector<std::string> calls;
    int screenWidth = 800;
    int screenHeight = 600;

    void Draw(const std::string& picture, const std::string&, BlendMode, int x, int y, uint8_t alpha,
              const Rect*) override {
        // Records picture, position and alpha, as in "Draw a.png 5,7 a255"; the second name, blend
        // mode and source rectangle are left out.
        calls.push_back("Draw " + picture + " " + std::to_string(x) + "," + std::to_string(y) + " a" +
                        std::to_string(alpha));
    }
    void DrawBumpMap(const std::string& picture, const std::string& bump, int x, int y) override {
        calls.push_back("Bump " + picture + " " + bump + " " + std::to_string(x) + "," + std::to_string(y));
    }
    // Only the call's name is recorded, not its rectangle or colour.
    void DrawRect(const Rect&, int32_t, uint8_t) override { calls.push_back("DrawRect"); }
    void ExtDraw(const std::string& picture, std::span<const GlyphDraw>) override {
        calls.push_back("ExtDraw " + picture);
    }
    void DrawColoredAlpha(const std::string& picture, int, int, int32_t, uint8_t) override {
        calls.push_back("Colored " + picture);
    }
    void GetPictureSize(int& width, int& height, const std::string& picture) override {
        auto it = sizes.find(picture);
        width = it == sizes.end() ? 0 : it->second.first;
        height = it == sizes.end() ? 0 : it->second.second;
    }
    void GetScreenSize(int& width, int& height) override {
        width = screenWidth;
        height = screenHeight;
    }
    void PlaySound(const std::string& name) override { calls.push_back("Sound " + name); }
    void PostFormDraw(const std::string& formName) override { calls.push_back("Post " + formName); }
    void LowExtDraw(const std::string& picture, const Rect&, int, int, int32_t, uint8_t) override {
        calls.push_back("LowExt " + picture);
    }

    // The calls that start with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            // rfind from position 0 can only match at the start, so this is a prefix test; an
            // empty prefix returns every call.
            if (c.rfind(prefix, 0) == 0) {
                out.push_back(c);
            }
        }
        return out;
    }
};

// A font of fixed advance per character (`advance`, or `wide` for 'W') and height 10; records
// each drawn text as "x,y:text#color".
class FakeFont : public UiFont {
public:
    int advance = 10;
    int wide = 30;
    int height = 10;
    std::vector<std::string> drawn;

    int FontHeight() const override { return height; }
    int TextWidth(std::u16string_view text) const override {
        // "WA" measures 30 + 10 = 40.
        int sum = 0;
        for (char16_t ch : text) {
            sum += ch == u'W' ? wide : advance;
        }
        return sum;
    }
    void DrawText(int x, int y, std::u16string_view text, uint8_t, int32_t color) override {
        // Text is recorded as UTF-8, as in "150,40:1.000#0"; the alpha argument is not kept.
        drawn.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + WideToUtf8(text) + "#" +
                        std::to_string(color));
    }
};

class FakeFontSource : public FontSource {
public:
    // Non-owning pointers; an unknown name gives nullptr.
    std::map<std::string, UiFont*> fonts;
    UiFont* FindFont(const std::string& name) override {
        auto it = fonts.find(name);
        return it == fonts.end() ? nullptr : it->second;
    }
};

}  // namespace gw::test
