/*
 * Checks the string helpers under the XML code: a 1-based search from a start position, taking the
 * text between two markers, turning line breaks and tabs into spaces, entity decoding and
 * encoding, trimming, and strict number parsing that gives 0. The tables cover the edges: empty
 * input, start 0, starts past the end, and text that is not complete.
 */
#include "core/xml_text.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(XmlTextTest, PosFromFindsOneBasedPositionsAndRefusesImpossibleStarts) {
    struct Case {
        const char* sub;
        const char* s;
        size_t start;
        size_t expected;
    };
    // Positions count from 1, and 0 means not found; "cb" in "abcb" from 3 is found at 3, but from
    // 4 only "b" is left.
    const Case cases[] = {
        {"b", "abcb", 1, 2},  {"b", "abcb", 3, 4},  {"b", "abcb", 5, 0}, {"", "abc", 1, 0},
        {"a", "", 1, 0},      {"cb", "abcb", 4, 0}, {"cb", "abcb", 3, 3}, {"a", "abc", 0, 0},
        {"abcd", "abc", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PosFrom(c.sub, c.s, c.start), c.expected) << c.sub << " in " << c.s << " from " << c.start;
    }
}

TEST(XmlTextTest, ExtractBetweenTakesTextBetweenFirstOpenAndNextClose) {
    EXPECT_EQ(ExtractBetween("a\"bc\"d\"e\"", "\"", "\"", 1), "bc");
    // From position 3 the first quote is at 5 and the next at 7, giving "d".
    EXPECT_EQ(ExtractBetween("a\"bc\"d\"e\"", "\"", "\"", 3), "d");
    EXPECT_EQ(ExtractBetween("x[12]y", "[", "]", 1), "12");
    EXPECT_EQ(ExtractBetween("x[]y", "[", "]", 1), "");
    EXPECT_EQ(ExtractBetween("x[12y", "[", "]", 1), "");
    EXPECT_EQ(ExtractBetween("x12]y", "[", "]", 1), "");
    // The only "-->" overlaps the opener's dashes, and the result is empty.
    EXPECT_EQ(ExtractBetween("<!--->", "<!--", "-->", 1), "");
}

TEST(XmlTextTest, NormalizeSpacesTurnsLineBreaksAndTabsIntoSingleSpacesOnly) {
    // Each CR LF pair and each tab becomes one space; runs of spaces are kept, so "\r\n\r\n" gives
    // two spaces.
    EXPECT_EQ(NormalizeSpaces("a\r\nb\tc  d\r\n\r\n"), "a b c  d  ");
    // A lone LF or CR is not a pair; it stays.
    EXPECT_EQ(NormalizeSpaces("a\nb\rc"), "a\nb\rc");
}

TEST(XmlTextTest, DecodeAppliesEntitiesInFixedOrder) {
    EXPECT_EQ(XMLDecode("&amp;lt;"), "&lt;");
    EXPECT_EQ(XMLDecode("&amp;quot;"), "\"");
    EXPECT_EQ(XMLDecode("&lt;a&gt; &apos;x&apos; &quot;y&quot; &amp;amp;"), "<a> 'x' \"y\" &amp;");
    // Unknown names and numeric references are left as they are, and "&amp;amp;" is decoded only
    // once.
    EXPECT_EQ(XMLDecode("&unknown; &#65;"), "&unknown; &#65;");
}

TEST(XmlTextTest, EncodeEscapesAmpersandFirst) {
    // The & is escaped first, so the & of each entity added later is not escaped again; this is
    // what makes decoding the result give back the input.
    EXPECT_EQ(XMLEncode("<a href=\"x\">Tom's & Jerry</a>"),
              "&lt;a href=&quot;x&quot;&gt;Tom&apos;s &amp; Jerry&lt;/a&gt;");
    EXPECT_EQ(XMLEncode("&lt;"), "&amp;lt;");
    for (const char* text : {"plain", "a<b>&'\"c", "&&&&", ""}) {
        EXPECT_EQ(XMLDecode(XMLEncode(text)), text);
    }
}

TEST(XmlTextTest, TrimRemovesControlCharactersAndSpacesOnly) {
    // Bytes with values up to 32 are cut from both ends, including control characters.
    EXPECT_EQ(Trim(" \t\r\n\x01 a b \x1f"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xc3\xa9"), "\xc3\xa9");  // UTF-8 bytes are above 32
}

TEST(XmlTextTest, StrToFloatZeroReadsCompleteDecimalNumbersOnly) {
    struct Case {
        const char* text;
        double expected;
    };
    // After the surrounding whitespace is trimmed, the whole text must be one finite decimal
    // number; a decimal comma, inf, nan, overflow or any extra character gives 0.
    const Case cases[] = {
        {"1.5", 1.5},   {" -2.25\t", -2.25}, {"+3", 3.0},    {".5", 0.5},    {"1e3", 1000.0},
        {"", 0.0},      {"abc", 0.0},        {"1.5x", 0.0},  {"1,5", 0.0},   {"inf", 0.0},
        {"nan", 0.0},   {"-", 0.0},          {"1 2", 0.0},   {"--1", 0.0},   {"1e999", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(StrToFloatZero(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace gw
