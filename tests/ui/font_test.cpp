/*
 * Tests the font engine. Fonts are read from tagged text whose Metrics list holds comma-separated
 * glyph records: code, sheet X, sheet Y, space before, width and space after. Each font measures
 * text and draws it as batches of glyph quads handed to the graphic host's ExtDraw. The cases
 * cover lookup by name, missing characters falling back to the first record, bad and extreme
 * metrics, and the splitting of long text across batches.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/published_property.h"
#include "ui/font_engine.h"
#include "ui_fakes.h"

namespace gw::test {
namespace {

// Keeps every glyph batch handed to the host.
class GlyphRecorder : public FakeGraphic {
public:
    std::vector<std::vector<GlyphDraw>> batches;
    void ExtDraw(const std::string& picture, std::span<const GlyphDraw> glyphs) override {
        FakeGraphic::ExtDraw(picture, glyphs);
        // Copies the glyphs out of the span so that every batch can be inspected after drawing.
        batches.emplace_back(glyphs.begin(), glyphs.end());
    }
};

// Codes 32..126, glyph i at x = 10 * i, 1 before, 8 wide, 1 after.
std::string AsciiMetrics() {
    std::string text;
    for (int code = 32; code <= 126; ++code) {
        const int i = code - 32;
        // Only the first record goes without a leading comma, so the list has no empty entries.
        text += (text.empty() ? "" : ",") + std::to_string(code) + ":" + std::to_string(10 * i) + ":0:1:8:1";
    }
    return text;
}

// Three records: space (4 wide, nothing before or after), A (1 before, 6 wide, 2 after) and B (7
// wide, 1 after), on the sheet Test.png with a height of 12.
const char* kFontFile =
    "<Font>\r\n<Name>Test</Name>\r\n<Height>12</Height>\r\n<Picture>Test.png</Picture>\r\n"
    "<Metrics>32:0:0:0:4:0,65:10:2:1:6:2,66:20:2:0:7:1</Metrics>\r\n</Font>\r\n";

class FontTest : public ::testing::Test {
protected:
    FontTest() { fonts.Graphic = &graphic; }
    Font& Load(const std::string& text) { return fonts.LoadFontText(text); }

    GlyphRecorder graphic;
    FontEngine fonts;
};

TEST_F(FontTest, LoadsPropertiesFromFile) {
    std::istringstream stream(kFontFile);
    Font& font = fonts.LoadFont(stream);
    EXPECT_EQ(font.Name(), "Test");
    EXPECT_EQ(font.Height(), 12);
    EXPECT_EQ(font.Picture(), "Test.png");
    EXPECT_EQ(font.Glyphs().size(), 3u);
    // The loaded font is registered under its Name, and FindFont returns null for a name that was
    // never loaded.
    EXPECT_EQ(fonts.FindFont("Test"), &font);
    EXPECT_EQ(fonts.FindFont("Other"), nullptr);
}

TEST_F(FontTest, AsciiMetricsGiveOneRecordPerCodeWithSpaceFirst) {
    Font& font = Load("<F><Name>A</Name><Metrics>" + AsciiMetrics() + "</Metrics></F>");
    ASSERT_EQ(font.Glyphs().size(), 95u);
    EXPECT_EQ(font.GlyphIndex(u' '), 0);
    // Records keep their order in the list, so here the index is code - 32.
    EXPECT_EQ(font.GlyphIndex(u'~'), 94);
    EXPECT_TRUE(font.HasChar(u' '));
    EXPECT_TRUE(font.HasChar(u'A'));
    EXPECT_FALSE(font.HasChar(u'\u00e9'));
    // Record 33 is code 65, 'A', whose sheet X is 10 * 33.
    EXPECT_EQ(font.Glyphs()[33].X, 330);
}

TEST_F(FontTest, MetricsFieldsAndLaterDuplicates) {
    Font& font = Load("<F><Metrics>32,65:1:2,65:7:8:9:10:11:12:13</Metrics></F>");
    // Three records: 32 with every field 0, 65 with only X 1 and Y 2, and 65 again with X 7
    // through After 11 followed by the extra fields 12 and 13.
    ASSERT_EQ(font.Glyphs().size(), 3u);
    // Missing trailing fields are 0; a seventh field is ignored; the later entry wins the code.
    EXPECT_EQ(font.Glyphs()[1].Width, 0);
    EXPECT_EQ(font.Glyphs()[1].Y, 2);
    // Both 65 records stay in the table (size 3), but lookup finds the later one, index 2.
    EXPECT_EQ(font.GlyphIndex(u'A'), 2);
    EXPECT_EQ(font.Glyphs()[2].After, 11);
}

TEST_F(FontTest, BadMetricsKeepFontAndRecordsSoFar) {
    const struct {
        const char* metrics;
        size_t filled;  // records read before the fault
    } cases[] = {{"32:0:0:0:4:0,65:x", 1}, {"32:0:0:0:4:0,", 1}, {"70000:1", 0}, {"65:1:2,,66", 1}};
    // Faults traced: 'x' is not a number, a trailing comma leaves an empty record, 70000 is above
    // 65535, and an empty record sits between two commas; each case throws PropertyError at that
    // point.
    for (const auto& c : cases) {
        // A fresh engine for each case keeps fonts from earlier cases out of the count.
        FontEngine engine;
        EXPECT_THROW(engine.LoadFontText(std::string("<F><Name>N</Name><Metrics>") + c.metrics + "</Metrics></F>"),
                     PropertyError)
            << c.metrics;
        // The font stays registered after the throw, under the Name read before Metrics.
        ASSERT_EQ(engine.Count(), 1) << c.metrics;
        auto* font = engine.ResolveFont("N");
        ASSERT_NE(font, nullptr);
        size_t nonZero = 0;
        // Counts the records with a non-zero code rather than the table size, so only records
        // filled before the fault count.
        for (const Glyph& g : font->Glyphs()) {
            nonZero += g.Code != 0 ? 1 : 0;
        }
        EXPECT_EQ(nonZero, c.filled) << c.metrics;
    }
}

TEST_F(FontTest, FileErrors) {
    EXPECT_THROW(Load(""), GameError);
    EXPECT_EQ(fonts.Count(), 0);
    // Unknown tags such as Colour are rejected rather than skipped.
    EXPECT_THROW(Load("<F><Colour>1</Colour></F>"), PropertyError);
    EXPECT_THROW(Load("<F><Height>tall</Height></F>"), PropertyError);
}

TEST_F(FontTest, DuplicateNameLeavesSecondFontUnnamed) {
    Load(kFontFile);
    Font& second = Load(kFontFile);
    // The second font is kept and counted but left nameless, because its name is already taken.
    EXPECT_EQ(second.Name(), "");
    EXPECT_EQ(fonts.Count(), 2);
}

TEST_F(FontTest, TextWidthSumsAdvances) {
    Font& font = Load(kFontFile);
    EXPECT_EQ(font.TextWidth(u""), 0);
    // Each character adds before + width + after: 9 for A and 8 for B.
    EXPECT_EQ(font.TextWidth(u"AB"), (1 + 6 + 2) + (0 + 7 + 1));
    // A character without a record counts as the first record.
    EXPECT_EQ(font.TextWidth(u"A\u00e9"), 9 + 4);
}

TEST_F(FontTest, DrawTextFillsBatchWithPenPositions) {
    Font& font = Load(kFontFile);
    // Alpha 200 and colour 0x123456 go into every quad, and the pen starts at x 100, y 50.
    font.DrawText(100, 50, u" AB", 200, 0x123456);
    ASSERT_EQ(graphic.batches.size(), 1u);
    const auto& batch = graphic.batches[0];
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(graphic.calls.back(), "ExtDraw Test.png");
    // Space: 4 wide; A: 1 before at 104, sheet (10,2)-(15,13); B after A's 6 + 2.
    EXPECT_EQ(batch[0].X, 100);
    EXPECT_EQ(batch[1].X, 105);
    EXPECT_EQ(batch[2].X, 113);
    EXPECT_EQ(batch[1].SrcLeft, 10);
    EXPECT_EQ(batch[1].SrcTop, 2);
    // The source edges are inclusive: 10 + 6 - 1 = 15 on the right and 2 + 12 - 1 = 13 at the
    // bottom, with the font Height as the quad's height.
    EXPECT_EQ(batch[1].SrcRight, 15);
    EXPECT_EQ(batch[1].SrcBottom, 13);
    EXPECT_EQ(batch[2].Y, 50);
    EXPECT_EQ(batch[2].Color, 0x123456);
    EXPECT_EQ(batch[2].Alpha, 200);
}

TEST_F(FontTest, BlankAndSingleMissingCharactersDrawNothing) {
    Font& font = Load(kFontFile);
    for (const std::u16string& text : {std::u16string(u""), std::u16string(u"   "), std::u16string(u" \t\r\n"),
                                       std::u16string(u"\u00e9"), std::u16string(u"\u00e9  ")}) {
        // Text made only of blanks, tabs and line breaks, or a single missing character with
        // blanks, leads to no ExtDraw call at all.
        font.DrawText(0, 0, text, 255, 0);
    }
    EXPECT_TRUE(graphic.batches.empty());
    // Inside a longer text the missing character takes the first record's glyph.
    font.DrawText(0, 0, u"A\u00e9", 255, 0);
    ASSERT_EQ(graphic.batches.size(), 1u);
    // The fallback is the space record: SrcLeft 0 and SrcRight 0 + 4 - 1 = 3.
    EXPECT_EQ(graphic.batches[0][1].SrcLeft, 0);
    EXPECT_EQ(graphic.batches[0][1].SrcRight, 3);
}

TEST_F(FontTest, LongTextIsSplitIntoWholeBatches) {
    Font& font = Load(kFontFile);
    // 2 * kGlyphBatchSize + 5 characters give two full batches and a third of five; each B moves
    // the pen by 0 + 7 + 1 = 8.
    const std::u16string text(FontEngine::kGlyphBatchSize * 2 + 5, u'B');
    font.DrawText(0, 0, text, 255, 0);
    ASSERT_EQ(graphic.batches.size(), 3u);
    EXPECT_EQ(graphic.batches[0].size(), FontEngine::kGlyphBatchSize);
    EXPECT_EQ(graphic.batches[2].size(), 5u);
    // The pen carries on across batches.
    EXPECT_EQ(graphic.batches[1][0].X, 8 * static_cast<int>(FontEngine::kGlyphBatchSize));
}

TEST_F(FontTest, ExtremeMetricsDoNotOverflow) {
    // Every field is 2147483647, so the sum for four A's would be far beyond the int range.
    Font& font = Load("<F><Height>2147483647</Height><Metrics>65:2147483647:2147483647:2147483647:"
                          "2147483647:2147483647</Metrics></F>");
    // Width, pen position and the sheet's right edge are expected to stop at 2147483647 instead of
    // wrapping.
    EXPECT_EQ(font.TextWidth(u"AAAA"), 2147483647);
    font.DrawText(0, 0, u"AA", 255, 0);
    ASSERT_EQ(graphic.batches.size(), 1u);
    EXPECT_EQ(graphic.batches[0][1].X, 2147483647);
    EXPECT_EQ(graphic.batches[0][0].SrcRight, 2147483647);
}

TEST_F(FontTest, FontWithoutMetricsDrawsNothing) {
    Font& font = Load("<F><Name>Empty</Name></F>");
    // With no records at all there is no first record to fall back on, so the width is 0 and
    // nothing is drawn.
    EXPECT_EQ(font.TextWidth(u"abc"), 0);
    font.DrawText(0, 0, u"abc", 255, 0);
    EXPECT_TRUE(graphic.batches.empty());
}

TEST_F(FontTest, RewritingMetricsForgetsOldCodes) {
    Font& font = Load(kFontFile);
    // SetMetrics replaces the whole table, so B drops out and is measured as the space record, 4.
    font.SetMetrics("32:0:0:0:4:0");
    EXPECT_FALSE(font.HasChar(u'B'));
    EXPECT_EQ(font.TextWidth(u"B"), 4);
}

TEST_F(FontTest, PictureNamesOfFontsWithSheets) {
    Load(kFontFile);
    Load("<F><Name>NoSheet</Name></F>");
    Load("<F><Name>Second</Name><Picture>Two.png</Picture></F>");
    // Only fonts with a Picture are listed, in load order, joined by CR LF with no trailing
    // separator.
    EXPECT_EQ(fonts.GetPictureNames(), "Test.png\r\nTwo.png");
}

}  // namespace
}  // namespace gw::test
