#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/named_object.h"
#include "ui/font_source.h"

namespace gw {

// Where one character's glyph lies on the glyph sheet and how far the pen moves around it.
struct Glyph {
    uint16_t Code = 0;
    int X = 0;
    int Y = 0;
    int Before = 0;
    int Width = 0;
    int After = 0;
};

// A bitmap font: a glyph sheet picture and a table of glyph records, one per character listed in
// Metrics. The first record stands in for every character without a record of its own. Drawing
// fills the font engine's shared glyph batch and hands it to the host in one call.
class Font : public NamedObject, public UiFont {
public:
    // Codes are 16-bit, so a table never needs more records than this.
    static constexpr size_t kMaxGlyphs = 65536;

    Font();
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    // Builds the glyph table from "code:x:y:before:width:after" entries separated by ",".
    // Throws PropertyError on a field that is not a number (or a code outside 0..65535);
    // the records before the faulty one stay filled.
    void SetMetrics(const std::string& text);
    void SetHeight(int value) { height_ = value; }
    int Height() const { return height_; }
    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& value) { picture_ = value; }

    bool HasChar(char16_t code) const override;
    int FontHeight() const override { return height_; }
    int TextWidth(std::u16string_view text) const override;
    void DrawText(int x, int y, std::u16string_view text, uint8_t alpha, int32_t color) override;

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    // Index of the glyph record for a code (0 also for codes without a record).
    uint16_t GlyphIndex(char16_t code) const { return index_[code]; }

private:
    // The record drawn for a character; nullptr only while the table is empty.
    const Glyph* GlyphFor(char16_t code) const;

    int height_ = 0;
    std::string picture_;
    std::vector<Glyph> glyphs_;
    std::vector<uint16_t> index_;
};

}  // namespace gw
