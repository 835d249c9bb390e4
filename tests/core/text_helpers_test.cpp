#include "core/text_helpers.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(TextHelpersTest, GetAttrValueReadsFirstQuotedValueOfName) {
    const std::string line = "<Player name=\"Ann Lee\" score=\"1200\" xscore=\"7\" empty=\"\"/>";
    EXPECT_EQ(GetAttrValue(line, "name"), "Ann Lee");
    EXPECT_EQ(GetAttrValue(line, "score"), "1200");
    EXPECT_EQ(GetAttrValue(line, "empty"), "");
    EXPECT_EQ(GetAttrValue(line, "missing"), "");
    EXPECT_EQ(GetAttrValue(line, ""), "");
    // The name must be followed directly by =" ; a space in between is not a match.
    EXPECT_EQ(GetAttrValue("a = \"1\"", "a"), "");
    // No closing quote: nothing rather than the rest of the line.
    EXPECT_EQ(GetAttrValue("a=\"open", "a"), "");
    // The first occurrence wins, even inside a longer name.
    EXPECT_EQ(GetAttrValue("xscore=\"7\" score=\"1\"", "score"), "7");
}

TEST(TextHelpersTest, GetWordCountsBlankSeparatedWordsFromOne) {
    const std::string text = "  0 \t 0\t63  31 ";
    EXPECT_EQ(GetWord(text, 1), "0");
    EXPECT_EQ(GetWord(text, 3), "63");
    EXPECT_EQ(GetWord(text, 4), "31");
    EXPECT_EQ(GetWord(text, 5), "%&");
    EXPECT_EQ(GetWord(text, 0), "%&");
    EXPECT_EQ(GetWord("", 1), "%&");
    EXPECT_EQ(GetWord("   ", 1), "%&");
}

}  // namespace
}  // namespace gw
