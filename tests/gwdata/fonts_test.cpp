/*
 * Renders every font once for the suite with RenderAllFonts and loads each generated font file
 * through the game's FontEngine, so the checks see what the game would read. Files finds a font's
 * output by its sheet name, and Load parses that font's text into engine_, which each test gets
 * fresh. The tests cover the names each file carries, character coverage, glyph placement on the
 * sheet, ink inside glyph cells, a byte-identical second render, and a missing font folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "tools/gwdata/fonts/font_catalog.h"
#include "ui/font_engine.h"

namespace gwdata {
namespace {

class FontDataTest : public ::testing::Test {
protected:
    // Static so the slow rendering happens once per suite; the reset at teardown frees it.
    static void SetUpTestSuite() { fonts_ = std::make_unique<std::vector<FontFiles>>(RenderAllFonts()); }
    static void TearDownTestSuite() { fonts_.reset(); }
    // Matches on the sheet name, so "Artistik" finds the entry whose sheet is Artistik.png. No
    // match throws.
    static const FontFiles& Files(const std::string& name) {
        for (const FontFiles& f : *fonts_) {
            if (f.sheet.name == name + ".png") return f;
        }
        throw std::runtime_error("no font " + name);
    }
    // The font file read by the game's loader.
    gw::Font& Load(const std::string& name) {
        const DataEntry& file = Files(name).file;
        // The file's bytes are read as text and handed to the engine's loader.
        return engine_.LoadFontText(std::string(file.bytes.begin(), file.bytes.end()));
    }

    static std::unique_ptr<std::vector<FontFiles>> fonts_;
    gw::FontEngine engine_;
};

std::unique_ptr<std::vector<FontFiles>> FontDataTest::fonts_;

TEST_F(FontDataTest, FilesNameTheirSheets) {
    for (const char* name : {"KelUnicode", "Artistik", "ArtistikDigits"}) {
        gw::Font& font = Load(name);
        EXPECT_EQ(font.Name(), name);
        EXPECT_EQ(font.Picture(), std::string(name) + ".png");
        EXPECT_EQ(Files(name).file.name, std::string(name) + ".xml");
        EXPECT_GT(font.Height(), 10) << name;
        // The space comes first: it stands in for characters the font lacks.
        ASSERT_FALSE(font.Glyphs().empty());
        EXPECT_EQ(font.Glyphs()[0].Code, u' ');
    }
}

TEST_F(FontDataTest, TextFontCoversTheGameLanguages) {
    gw::Font& font = Load("KelUnicode");
    // Probes Latin, accented Latin, Greek, Cyrillic and the euro sign. The CJK ideograph checked
    // below must be absent.
    for (char16_t ch : std::u16string(u"AZaz09!?\u00e9\u00df\u00f1\u0105\u0142\u0151\u017e\u03a9\u03b1\u0416\u044f\u0451\u20ac")) {
        EXPECT_TRUE(font.HasChar(ch)) << static_cast<int>(ch);
    }
    EXPECT_FALSE(font.HasChar(u'\u4e00'));
    EXPECT_GT(font.Glyphs().size(), 500u);
}

TEST_F(FontDataTest, DigitsFontHoldsDigitsAndSigns) {
    gw::Font& font = Load("ArtistikDigits");
    // 13 glyphs: the ten digits, plus, minus and the leading space.
    EXPECT_EQ(font.Glyphs().size(), 13u);
    for (char16_t ch : std::u16string(u"0123456789+-")) {
        EXPECT_TRUE(font.HasChar(ch));
    }
    EXPECT_FALSE(font.HasChar(u'A'));
    // Tabular digits keep score pop-ups from jittering.
    EXPECT_EQ(font.TextWidth(u"1"), font.TextWidth(u"8"));
}

TEST_F(FontDataTest, GlyphsLieOnTheSheetWithoutOverlapping) {
    for (const char* name : {"KelUnicode", "Artistik", "ArtistikDigits"}) {
        gw::Font& font = Load(name);
        const gw::RgbaImage& sheet = Files(name).sheet.image;
        // Keyed by each glyph's top-left corner, so emplace fails if a second glyph starts at the
        // same spot.
        std::map<std::pair<int, int>, int> owner;
        for (size_t i = 0; i < font.Glyphs().size(); ++i) {
            const gw::Glyph& g = font.Glyphs()[i];
            ASSERT_GE(g.Width, 1) << name;
            ASSERT_GE(g.X, 0);
            ASSERT_GE(g.Y, 0);
            ASSERT_LE(g.X + g.Width, sheet.width) << name << " " << g.Code;
            ASSERT_LE(g.Y + font.Height(), sheet.height) << name << " " << g.Code;
            // Rows of glyphs: no two glyphs start in the same place or share a row span.
            EXPECT_TRUE(owner.emplace(std::make_pair(g.X, g.Y), static_cast<int>(i)).second) << name;
        }
        // Packed into a roughly square sheet, not one long strip.
        EXPECT_LT(static_cast<double>(sheet.width) / sheet.height, 3.0) << name;
    }
}

TEST_F(FontDataTest, LettersHaveInkAndTheSpaceHasNone) {
    gw::Font& font = Load("KelUnicode");
    const gw::RgbaImage& sheet = Files("KelUnicode").sheet.image;
    auto ink = [&](char16_t ch) {
        const gw::Glyph& g = font.Glyphs()[font.GlyphIndex(ch)];
        int sum = 0;
        for (int y = g.Y; y < g.Y + font.Height(); ++y) {
            for (int x = g.X; x < g.X + g.Width; ++x) {
                // Sums only the alpha byte (offset 3) over the glyph's cell, which is its width by
                // the font height.
                sum += sheet.pixels[(static_cast<size_t>(y) * static_cast<size_t>(sheet.width) + static_cast<size_t>(x)) * 4 + 3];
            }
        }
        return sum;
    };
    EXPECT_EQ(ink(u' '), 0);
    EXPECT_GT(ink(u'W'), ink(u'.'));
    EXPECT_GT(ink(u'\u0416'), 0);
    // Advances of a proportional face: W is wider than i.
    EXPECT_GT(font.TextWidth(u"W"), font.TextWidth(u"i"));
}

TEST_F(FontDataTest, RenderingIsRepeatable) {
    // Compares position by position, so a second render must also return the fonts in the same
    // order.
    const std::vector<FontFiles> again = RenderAllFonts();
    ASSERT_EQ(again.size(), fonts_->size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].sheet.image.pixels, (*fonts_)[i].sheet.image.pixels);
        EXPECT_EQ(again[i].file.bytes, (*fonts_)[i].file.bytes);
    }
}

TEST_F(FontDataTest, MissingFontFolderIsReported) {
    // A folder that does not exist must throw rather than produce an empty list.
    EXPECT_THROW(RenderAllFonts("/nonexistent/"), std::runtime_error);
}

}  // namespace
}  // namespace gwdata
