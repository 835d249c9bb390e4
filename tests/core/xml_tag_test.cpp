/*
 * Checks XmlTag: the queries FindTag and FindAttribute, index accessors, deep copy with Assign,
 * parsing a tag from a string, and writing one attribute. A query string may give a name, an
 * attribute filter in parentheses, a quoted text or value, and an [index]; every part given must
 * match, and names are compared with case. The fixture's root holds four children chosen so that
 * each part of a query can pick a different one.
 */
#include "core/xml_tag.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

class XmlTagQueryTest : public ::testing::Test {
protected:
    // Children: 0 is o "first" with c=TKelBase; 1 is o "second" with c=TKelDefaults and n=x; 2 is
    // p "second" with c=TKelDefaults; 3 is o with empty text and c=TKelDefaults.
    void SetUp() override {
        root_.AddTag("o", "first")->AddAttribute("c", "TKelBase");
        XmlTag* second = root_.AddTag("o", "second");
        second->AddAttribute("c", "TKelDefaults");
        second->AddAttribute("n", "x");
        root_.AddTag("p", "second")->AddAttribute("c", "TKelDefaults");
        root_.AddTag("o", "")->AddAttribute("c", "TKelDefaults");
    }
    XmlTag root_{"root"};
};

TEST_F(XmlTagQueryTest, FindTagMatchesEveryGivenPart) {
    struct Case {
        const char* query;
        int expected;  // index of the child, -1 for none
    };
    // "(n)" needs only the attribute to exist; an index that is out of range, negative or not a
    // number is ignored, and an empty query matches the first child.
    const Case cases[] = {
        {"o", 0},
        {"p", 2},
        {"q", -1},
        {"o(c\"TKelDefaults\")", 1},
        {"(c\"TKelDefaults\")", 1},
        {"\"second\"", 1},
        {"p\"second\"", 2},
        {"o\"second\"(n)", 1},
        {"o[3]", 3},
        {"o[2]", -1},       // index given and valid: only that child is tested
        {"o[9]", 0},        // out of range: all children searched from the first
        {"o[-1]", 0},
        {"o[x]", 0},
        {"[2]", 2},
        {"o(c\"TKelBase\")[1]", -1},
        {"o(c\"none\")", -1},
        {"O", -1},          // case-sensitive
        {"", 0},
    };
    for (const Case& c : cases) {
        XmlTag* expected = c.expected < 0 ? nullptr : root_.GetTag(c.expected);
        EXPECT_EQ(root_.FindTag(c.query), expected) << c.query;
    }
}

TEST_F(XmlTagQueryTest, FindAttributeMatchesNameValueAndIndex) {
    const XmlTag* tag = root_.GetTag(1);
    struct Case {
        const char* query;
        int expected;
    };
    // "c[1]" tests only attribute 1, which is n, so it fails, while "c[5]" is out of range and
    // falls back to searching all of them.
    const Case cases[] = {
        {"c", 0},     {"n", 1},       {"\"x\"", 1},  {"n\"x\"", 1}, {"c\"x\"", -1},
        {"[1]", 1},   {"c[1]", -1},   {"c[5]", 0},   {"N", -1},     {"", 0},
    };
    for (const Case& c : cases) {
        const XmlAttribute* expected = c.expected < 0 ? nullptr : tag->GetAttribute(c.expected);
        EXPECT_EQ(tag->FindAttribute(c.query), expected) << c.query;
    }
    // A tag with no attributes or children returns null for any query.
    EXPECT_EQ(XmlTag("bare").FindAttribute("c"), nullptr);
    EXPECT_EQ(XmlTag("bare").FindTag("o"), nullptr);
}

TEST_F(XmlTagQueryTest, AccessorsIgnoreOutOfRangeIndices) {
    // The root has four children and no attributes; deleting at a bad index does nothing, and
    // deleting 0 moves the rest down.
    EXPECT_EQ(root_.GetTag(-1), nullptr);
    EXPECT_EQ(root_.GetTag(4), nullptr);
    EXPECT_EQ(root_.GetAttribute(0), nullptr);
    EXPECT_EQ(root_.LastTag(), root_.GetTag(3));
    EXPECT_EQ(root_.TagByName("p"), root_.GetTag(2));
    EXPECT_EQ(root_.GetTag(1)->AttributeByName("n"), root_.GetTag(1)->GetAttribute(1));
    root_.DeleteTag(4);
    root_.DeleteTag(-1);
    EXPECT_EQ(root_.TagCount(), 4);
    root_.DeleteTag(0);
    EXPECT_EQ(root_.TagCount(), 3);
    EXPECT_EQ(root_.GetTag(0)->Text, "second");
    EXPECT_EQ(XmlTag().LastTag(), nullptr);
}

TEST_F(XmlTagQueryTest, AssignMakesAnIndependentDeepCopy) {
    root_.GetTag(1)->AddTag("child", "c")->AddAttribute("k", "v");
    XmlTag copy("old");
    copy.AddTag("stale");
    copy.AddAttribute("stale", "1");
    // The copy drops its stale child and attribute, takes the source's name and children, and gets
    // Parent pointers that point into itself.
    copy.Assign(&root_);
    EXPECT_EQ(copy.TagText(0), root_.TagText(0));
    EXPECT_EQ(copy.GetTag(1)->GetTag(0)->Parent(), copy.GetTag(1));
    EXPECT_EQ(copy.GetTag(0)->Parent(), &copy);
    copy.GetTag(0)->Text = "changed";
    // Changing the copy leaves the source as it was.
    EXPECT_EQ(root_.GetTag(0)->Text, "first");
    // With a null source the copy still reads as "root" afterwards.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Name, "root");
}

TEST_F(XmlTagQueryTest, AssignFromOwnDescendantIsSafe) {
    XmlTag* second = root_.GetTag(1);
    second->AddTag("grand", "g");
    // second is owned by root_ and is among the children being replaced, yet root_ still takes its
    // name, its text, its one child and both of its attributes.
    root_.Assign(second);
    EXPECT_EQ(root_.Name, "o");
    EXPECT_EQ(root_.Text, "second");
    ASSERT_EQ(root_.TagCount(), 1);
    EXPECT_EQ(root_.GetTag(0)->Name, "grand");
    EXPECT_EQ(root_.AttributeCount(), 2);
}

TEST(XmlTagTest, AddTagByStringParsesNameAndRawAttributes) {
    XmlTag root("root");
    // Attribute values are kept raw, and no space is needed after a closing quote before the next
    // name.
    XmlTag* tag = root.AddTagByString("Pic name=\"a b\" alfa=\"&amp;\"k=\"1\"");
    EXPECT_EQ(tag->Parent(), &root);
    EXPECT_EQ(tag->Name, "Pic");
    ASSERT_EQ(tag->AttributeCount(), 3);
    EXPECT_EQ(tag->GetAttribute(0)->Value, "a b");
    EXPECT_EQ(tag->GetAttribute(1)->Value, "&amp;");
    EXPECT_EQ(tag->GetAttribute(2)->Name, "k");
    // Errors stay inside: the tag keeps what was read.
    XmlTag* bad = root.AddTagByString("Bad a=\"1\" b");
    EXPECT_EQ(bad->Name, "Bad");
    // The parsing error is caught inside, so the tag keeps its name and the one attribute read
    // before "b".
    EXPECT_EQ(bad->AttributeCount(), 1);
    EXPECT_EQ(root.AddTagByString("Solo")->Name, "Solo");
}

TEST(XmlTagTest, AttributeTextIsSpaceNameEqualsQuotedValue) {
    // A leading space, then the name, "=" and the value in quotes with its spaces kept.
    EXPECT_EQ((XmlAttribute{"n", "v w"}).AttributeText(), " n=\"v w\"");
}

}  // namespace
}  // namespace gw
