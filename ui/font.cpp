/*
 * Holds a bitmap font's glyph records and draws text from them through the font engine. SetMetrics
 * parses the Metrics text into glyphs_ and fills index_, a 65,536-entry table from character code
 * to record number, and GlyphFor, HasChar, TextWidth and DrawText all read through that table.
 * DrawText fills the engine's shared GlyphBatch with source rectangles on the glyph sheet and
 * screen positions, and hands each full batch to the engine's Graphic.
 */
#include "ui/font.h"

#include <algorithm>
#include <limits>

#include "ui/font_engine.h"

namespace gw {

namespace {

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// Pen positions and widths are summed in 64 bits and clamped to the int32 range here.
int Saturate(int64_t value) { return static_cast<int>(std::clamp(value, kIntMin, kIntMax)); }

// Control characters and blanks, as trimmed from both ends of a text.
bool IsBlank(char16_t ch) { return ch <= u' '; }

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The pieces of `text` between separators (n separators give n + 1 pieces).
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        // Empty pieces are kept: "a,,b" gives "a", "" and "b".
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

Glyph ParseGlyph(std::string_view entry) {
    const std::vector<std::string_view> parts = Split(entry, ':');
    int64_t values[6] = {};
    // Fields past the sixth are ignored and missing ones stay 0, so "65:0:0" gives code 65 at 0,0
    // with no advance.
    for (size_t i = 0; i < 6 && i < parts.size(); ++i) {
        // Codes index the 65,536-entry character table, so they must be 16-bit.
        values[i] = i == 0 ? PropTextToInt(parts[i], 0, 0xFFFF) : PropTextToInt(parts[i], kIntMin, kIntMax);
    }
    return Glyph{static_cast<uint16_t>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                     static_cast<int>(values[3]), static_cast<int>(values[4]), static_cast<int>(values[5])};
}

}  // namespace

// Every code starts out pointing at record 0.
Font::Font() : index_(kMaxGlyphs, 0) {}

const ClassInfo& Font::StaticClass() {
    static const ClassInfo info = DescribeClass<Font>(
        "TKelFont", &NamedObject::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(MemberOrd<Font, int>("Height", PropKind::Integer, &Font::Height, &Font::SetHeight));
            props.push_back(MemberText<Font>("Picture", &Font::Picture, &Font::SetPicture));
            // Write-only: reading gives the empty text.
            props.push_back(TextProp<Font>(
                "Metrics", [](const Font&) { return std::string(); },
                [](Font& f, const std::string& v) { f.SetMetrics(v); }));
        });
    return info;
}

void Font::SetMetrics(const std::string& text) {
    const std::vector<std::string_view> entries = Split(text, ',');
    if (entries.size() > kMaxGlyphs) {
        // Record numbers are 16-bit in the character table; more records could not be reached.
        throw PropertyError("[TKelFont.SetMetrics] More than 65536 glyph entries!");
    }
    // A new table replaces the old one completely, so no code keeps pointing past its end.
    std::fill(index_.begin(), index_.end(), uint16_t{0});
    glyphs_.assign(entries.size(), Glyph{});
    for (size_t i = 0; i < entries.size(); ++i) {
        glyphs_[i] = ParseGlyph(entries[i]);
        // A code listed twice keeps the later record. Because 0 also means no record, a code whose
        // record is the first one reads as missing in HasChar.
        index_[glyphs_[i].Code] = static_cast<uint16_t>(i);
    }
}

// The space always counts as present, even with no record of its own.
bool Font::HasChar(char16_t code) const { return code == u' ' || index_[code] != 0; }

const Glyph* Font::GlyphFor(char16_t code) const {
    if (glyphs_.empty()) {
        return nullptr;
    }
    // Codes without a record get the first record.
    return &glyphs_[index_[code]];
}

int Font::TextWidth(std::u16string_view text) const {
    int64_t width = 0;
    for (char16_t ch : text) {
        if (const Glyph* g = GlyphFor(ch)) {
            // Example: Before 1, Width 8 and After 2 add 11 per character.
            width += int64_t{g->Before} + g->Width + g->After;
        }
    }
    return Saturate(width);
}

void Font::DrawText(int x, int y, std::u16string_view text, uint8_t alpha, int32_t color) {
    auto* engine = dynamic_cast<FontEngine*>(Engine);
    const std::u16string_view trimmed = Trimmed(text);
    // Nothing is drawn unless the engine is a FontEngine with a Graphic, the table has records and
    // the text is not all blanks.
    if (engine == nullptr || engine->Graphic == nullptr || glyphs_.empty() || trimmed.empty()) {
        return;
    }
    if (trimmed.size() == 1 && !HasChar(text.front())) {
        return;
    }
    const std::span<GlyphDraw> batch = engine->GlyphBatch();
    size_t filled = 0;
    int64_t pen = x;
    // The loop walks the untrimmed text, so leading and inner blanks are drawn with their glyphs
    // and move the pen.
    for (char16_t ch : text) {
        const Glyph& g = *GlyphFor(ch);
        pen += g.Before;
        GlyphDraw& d = batch[filled++];
        d.SrcLeft = g.X;
        d.SrcTop = g.Y;
        // Source rectangles are inclusive: X 10 and Width 8 give columns 10 to 17, and the rows
        // span the font's Height.
        d.SrcRight = Saturate(int64_t{g.X} + g.Width - 1);
        d.SrcBottom = Saturate(int64_t{g.Y} + height_ - 1);
        d.X = Saturate(pen);
        d.Y = y;
        d.Color = color;
        d.Alpha = alpha;
        pen += int64_t{g.Width} + g.After;
        // A text longer than the batch goes out in several batches instead of overrunning it.
        if (filled == batch.size()) {
            engine->Graphic->ExtDraw(picture_, batch.first(filled));
            filled = 0;
        }
    }
    // The remainder of the last, partly filled batch goes out in one more call.
    if (filled > 0) {
        engine->Graphic->ExtDraw(picture_, batch.first(filled));
    }
}

}  // namespace gw
