#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

// What text controls need from a bitmap font: its line height, the advance of characters and
// drawing a string with its pen starting at x and its top at y.
class UiFont {
public:
    virtual ~UiFont() = default;
    virtual int FontHeight() const = 0;
    // Whether the font has a glyph of its own for the character (fonts without a character
    // table have them all).
    virtual bool HasChar(char16_t) const { return true; }
    // Sum of the advances (before + width + after) of every character.
    virtual int TextWidth(std::u16string_view text) const = 0;
    virtual void DrawText(int x, int y, std::u16string_view text, uint8_t alpha, int32_t color) = 0;
};

// Finds fonts by name (the font engine).
class FontSource {
public:
    virtual ~FontSource() = default;
    // nullptr when no font has the name.
    virtual UiFont* FindFont(const std::string& name) = 0;
};

}  // namespace gw
