/*
 * Checks XmlParser, a document root that is also an XmlTag, reading and writing text and files. On
 * reading, a head <?xml ...?> passes its name and attributes to the root itself, entities are
 * decoded in text but not in attribute values, and faulty markup is skipped or closed while
 * reading goes on. MakeTypifiedLines turns Lines into pieces that start with a kind digit, and
 * MakeTags builds the tree. The writer indents with tabs and ends lines with CR LF; Dump gives a
 * compact string for comparing whole trees.
 */
#include "core/xml_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_error.h"

namespace gw {
namespace {

// The parser is kept on the heap so that the root keeps its address; tests compare Parent() with
// doc.get().
std::unique_ptr<XmlParser> Read(std::string_view text) {
    auto parser = std::make_unique<XmlParser>();
    parser->LoadFromText(text);
    return parser;
}

// A compact picture of a tree for comparisons: name{attr=value,...}"text"[children].
std::string Dump(const XmlTag& tag) {
    // Each attribute is followed by a comma, the text is in quotes, and the children are dumped in
    // brackets, depth first.
    std::string out = tag.Name + "{";
    for (int i = 0; i < tag.AttributeCount(); ++i) {
        out += tag.GetAttribute(i)->Name + "=" + tag.GetAttribute(i)->Value + ",";
    }
    out += "}\"" + tag.Text + "\"[";
    for (int i = 0; i < tag.TagCount(); ++i) {
        out += Dump(*tag.GetTag(i));
    }
    return out + "]";
}

TEST(XmlParserTest, NewDocumentIsAnEmptyRoot) {
    XmlParser parser;
    EXPECT_EQ(parser.Name, "root");
    EXPECT_EQ(parser.Parent(), nullptr);
    EXPECT_EQ(parser.TagCount(), 0);
    EXPECT_EQ(parser.SaveToText(), "");
}

TEST(XmlParserTest, ReadsHeadElementsAttributesAndText) {
    auto doc = Read(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
        "<!-- a comment <with> markup -->\r\n"
        "<Fonts count=\"2\">\n"
        "\t<Font name=\"Artistik\" size=\"12\">Big\ttitle\r\n text</Font>\n"
        "\t<Font name=\"Digits\"/>\n"
        "</Fonts>\n");
    // The comment is dropped, the tab and the CR LF in the text each became one space (hence the
    // two spaces), and the whitespace between elements left no text.
    EXPECT_EQ(Dump(*doc),
              "xml{version=1.0,encoding=windows-1251,}\"\"[Fonts{count=2,}\"\"["
              "Font{name=Artistik,size=12,}\"Big title  text\"[]Font{name=Digits,}\"\"[]]]");
    EXPECT_EQ(doc->GetTag(0)->GetTag(1)->Parent(), doc->GetTag(0));
    EXPECT_EQ(doc->GetTag(0)->Parent(), doc.get());
}

TEST(XmlParserTest, TypedLinesHoldKindAndContent) {
    XmlParser parser;
    // The three entries are separate lines of input; a tag may span two of them.
    parser.Lines = {"<?xml a=\"1\"?><r>", " t1 <e x=\"&lt;\" / ></r > tail", "<b"};
    parser.MakeTypifiedLines();
    // "/ >" does not end in "/", so that tag counts as an opening one; the lone "<" of "<b"
    // is skipped and the rest reads as text.
    const std::vector<std::string> expected = {"4xml a=\"1\"",      "3r",    "0t1", "3e x=\"&lt;\" /",
                                               "1r ",              "0tail", "0b"};
    EXPECT_EQ(parser.Lines, expected);
}

TEST(XmlParserTest, TextEntitiesDecodeInOrderButAttributeValuesStayRaw) {
    // Decoding runs once over the text: &lt; is replaced before &amp;, but &quot; after it, so the
    // two double-encoded texts end differently.
    auto doc = Read("<a v=\"&amp;lt;\">&amp;lt;</a><b>&amp;quot;</b>");
    EXPECT_EQ(doc->GetTag(0)->Text, "&lt;");
    EXPECT_EQ(doc->GetTag(0)->GetAttribute(0)->Value, "&amp;lt;");
    EXPECT_EQ(doc->GetTag(1)->Text, "\"");

    XmlParser out;
    // On writing, the text is encoded but the attribute value goes out as it stands, apostrophe
    // included.
    out.AddTag("t")->AddAttribute("v", "<&>'");
    out.GetTag(0)->Text = "<&>";
    EXPECT_EQ(out.SaveToText(), "<t v=\"<&>'\">&lt;&amp;&gt;</t>\r\n");
}

TEST(XmlParserTest, LaterTextPieceWinsAndEmptyElementIsChild) {
    // The text y, which comes later, replaces x, and the self-closing b is still a child of a.
    auto doc = Read("<a>x<b/>y</a>");
    EXPECT_EQ(Dump(*doc), "root{}\"\"[a{}\"y\"[b{}\"\"[]]]");
}

TEST(XmlParserTest, SpacesInsideTextAndMarkupAreNotCollapsed) {
    // The tab after the name separates it from the attribute, and the spaces before ">" are
    // dropped; in the text the double space stays.
    auto doc = Read("<a\tk=\"1\"  >one  two\tthree\r\nfour</a>");
    EXPECT_EQ(doc->GetTag(0)->Text, "one  two three four");
    EXPECT_EQ(doc->GetTag(0)->Name, "a");
    EXPECT_EQ(doc->GetTag(0)->GetAttribute(0)->Name, "k");
}

TEST(XmlParserTest, EmptyAttributeValueIsKept) {
    auto doc = Read("<t n=\"\" m=\"2\"/>");
    ASSERT_EQ(doc->GetTag(0)->AttributeCount(), 2);
    EXPECT_EQ(doc->GetTag(0)->GetAttribute(0)->Name, "n");
    EXPECT_EQ(doc->GetTag(0)->GetAttribute(0)->Value, "");
}

TEST(XmlParserTest, TagStringErrorsCarryExactMessages) {
    struct Case {
        const char* content;
        const char* message;
    };
    // The cases are: a trailing space after an attribute, a bare word without "=", an unquoted
    // value, a single-quoted value, and a missing closing quote.
    const Case cases[] = {
        {"t a=\"1\" ",
         "[TKelXMLTag.AddTagByString] Expected Attribute name but found nothing! Tag name: \"t\"."},
        {"t a=\"1\" bare",
         "[TKelXMLTag.AddTagByString] Expected Attribute name but found nothing! Tag name: \"t\"."},
        {"t a=1", "[TKelXMLTag.AddTagByString] Expected open \" in Attribute value but found "
                  "nothing! Tag name: \"t\", Attribute name: \"a\"."},
        {"t b='x'", "[TKelXMLTag.AddTagByString] Expected open \" in Attribute value but found "
                    "nothing! Tag name: \"t\", Attribute name: \"b\"."},
        {"t  c =\"x", "[TKelXMLTag.AddTagByString] Expected closed \" in Attribute value but "
                      "found nothing! Tag name: \"t\", Attribute name: \"c\"."},
    };
    for (const Case& c : cases) {
        XmlTag tag;
        try {
            tag.ParseTagString(c.content);
            ADD_FAILURE() << "no error for " << c.content;
        } catch (const GameError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The name is set before the error is found, so it is still there after the throw.
        EXPECT_EQ(tag.Name, "t");
    }
}

TEST(XmlParserTest, MalformedTagKeepsWhatWasReadAndReadingGoesOn) {
    // The bad value y=2 stops the reading of that tag after x, but b still becomes its child and c
    // a sibling.
    auto doc = Read("<a x=\"1\" y=2><b/></a><c/>");
    EXPECT_EQ(Dump(*doc), "root{}\"\"[a{x=1,}\"\"[b{}\"\"[]]c{}\"\"[]]");
}

TEST(XmlParserTest, HeadWithSpaceBeforeEndKeepsNameAndReadAttributes) {
    // The space before "?>" does not stop the head's name and attribute from being read.
    auto doc = Read("<?xml version=\"1.0\" ?><a/>");
    EXPECT_EQ(doc->Name, "xml");
    ASSERT_EQ(doc->AttributeCount(), 1);
    EXPECT_EQ(doc->GetAttribute(0)->Value, "1.0");
    EXPECT_EQ(doc->TagCount(), 1);
}

TEST(XmlParserTest, UnterminatedCommentOrHeadYieldsNoTags) {
    // A comment or head that never closes empties the whole document, including the elements
    // before it; "<!--->" counts as unclosed.
    for (const char* text : {"<a/><!-- open", "<a><b/></a><?xml v=\"1\"", "<!---><a/>"}) {
        auto doc = Read(text);
        EXPECT_EQ(doc->TagCount(), 0) << text;
        EXPECT_TRUE(doc->Lines.empty()) << text;
        EXPECT_EQ(doc->Name, "root") << text;
    }
}

TEST(XmlParserTest, UnbalancedMarkupIsRejectedWithoutBreakingTheTree) {
    struct Case {
        const char* text;
        const char* tree;
    };
    // The cases show stray closing tags ignored, "<>" skipped, open tags closed at the end,
    // surplus closings at the top ignored with the text after them going to the root, a lone "<"
    // dropped, and ">>" kept as plain text.
    const Case cases[] = {
        {"</x><a/></y></z><b/>", "root{}\"\"[a{}\"\"[]b{}\"\"[]]"},
        {"<a><>text</a><b/>", "root{}\"\"[a{}\"text\"[]b{}\"\"[]]"},
        {"<a><b>", "root{}\"\"[a{}\"\"[b{}\"\"[]]]"},
        {"<a></a></a></a>t", "root{}\"t\"[a{}\"\"[]]"},
        {"<", "root{}\"\"[]"},
        {">>", "root{}\">>\"[]"},
    };
    for (const Case& c : cases) {
        auto doc = Read(c.text);
        EXPECT_EQ(Dump(*doc), c.tree) << c.text;
        EXPECT_NO_THROW(doc->SaveToText()) << c.text;
    }
}

TEST(XmlParserTest, HeadAfterElementsReplacesThemSafely) {
    auto doc = Read("<a><b>inside<?xml v=\"2\"?><c/></b>x</a><d/>");
    // The head clears the children that were open; reading continues at the top level.
    EXPECT_EQ(Dump(*doc), "xml{v=2,}\"x\"[c{}\"\"[]d{}\"\"[]]");
}

TEST(XmlParserTest, TooDeepNestingIsRejected) {
    std::string deep;
    // kMaxDepth + 1 nested openings reject the whole document, while exactly kMaxDepth still gives
    // one top-level child.
    for (int i = 0; i <= XmlParser::kMaxDepth; ++i) {
        deep += "<a>";
    }
    EXPECT_EQ(Read(deep)->TagCount(), 0);
    std::string fine;
    for (int i = 0; i < XmlParser::kMaxDepth; ++i) {
        fine += "<a>";
    }
    EXPECT_EQ(Read(fine)->TagCount(), 1);
}

TEST(XmlParserTest, MakeTagsTwiceGivesTheSameTree) {
    auto doc = Read("<?xml v=\"1\"?><a k=\"v\">t<b/></a>");
    const std::string before = Dump(*doc);
    // Building again from the same lines must not add children or attributes a second time.
    doc->MakeTags();
    EXPECT_EQ(Dump(*doc), before);
}

TEST(XmlParserTest, WriterLayout) {
    XmlParser doc;
    doc.Name = "xml";
    doc.AddAttribute("version", "1.0");
    XmlTag* top = doc.AddTag("Top");
    top->AddAttribute("a", "1");
    // Text under 80 characters stays inline; at 80 it moves to a line of its own between the
    // opening and closing tags.
    top->AddTag("Short", std::string(79, 'x'));
    top->AddTag("Long", std::string(80, 'y'));
    top->AddTag("Empty");
    // A tag with both text and children writes the text and then the children on the same line.
    XmlTag* mixed = top->AddTag("Mixed", "t&");
    mixed->AddTag("In");
    const std::string expected =
        "<?xml version=\"1.0\"?>\r\n"
        "<Top a=\"1\">\r\n"
        "\t<Short>" + std::string(79, 'x') + "</Short>\r\n"
        "\t<Long>\r\n"
        "\t" + std::string(80, 'y') + "\r\n"
        "\t</Long>\r\n"
        "\t<Empty />\r\n"
        "\t<Mixed>t&amp;\t\t<In />\r\n"
        "</Mixed>\r\n"
        "</Top>\r\n";
    EXPECT_EQ(doc.SaveToText(), expected);
    // Lines holds one entry per written line: ten here.
    EXPECT_EQ(doc.Lines.size(), 10u);
}

TEST(XmlParserTest, InlineLimitIsMeasuredBeforeEncoding) {
    // 79 ampersands become 395 characters once encoded, yet they stay on one line, so only the raw
    // length is compared with the limit.
    XmlTag tag("t", nullptr, std::string(79, '&'));
    EXPECT_EQ(tag.TagText(0).find("\r\n"), tag.TagText(0).size() - 2);
}

TEST(XmlParserTest, DocumentWithoutHeadKeepsRootNameAndWritesNoHead) {
    auto doc = Read("<a/>");
    EXPECT_EQ(doc->Name, "root");
    // With no head, no "<?xml" line is written, and an empty element is written as "<a />".
    EXPECT_EQ(doc->SaveToText(), "<a />\r\n");
}

TEST(XmlParserTest, WrittenDocumentReadsBackToTheSameTree) {
    // The 120-character text is written on its own indented line and must read back unchanged, and
    // the &amp; in the attribute stays raw both ways.
    auto doc = Read(
        "<?xml version=\"1.0\"?><Interface><Window name=\"WTitle\" x=\"0\">"
        "<Label Caption=\"Hi &amp; bye\">A &lt;b&gt; 'q' \"d\"</Label>"
        "<Text>" + std::string(120, 'z') + "</Text><Empty/><Nest><N2><N3>deep</N3></N2></Nest>"
        "</Window><Other/></Interface>");
    const std::string first = Dump(*doc);
    auto again = Read(doc->SaveToText());
    EXPECT_EQ(Dump(*again), first);
    EXPECT_EQ(again->SaveToText(), doc->SaveToText());
}

TEST(XmlParserTest, EightBitTextPassesThroughUnchanged) {
    // Bytes at or above 0x80, including bytes that are not valid UTF-8, pass through reading and
    // writing unchanged.
    const std::string utf8 = "M\xc3\xb6we \xe2\x80\x94 \xff\x80";
    auto doc = Read("<t n=\"" + utf8 + "\">" + utf8 + "</t>");
    EXPECT_EQ(doc->GetTag(0)->Text, utf8);
    EXPECT_NE(doc->SaveToText().find("<t n=\"" + utf8 + "\">" + utf8 + "</t>"), std::string::npos);
}

TEST(XmlParserTest, FileSaveAndLoadRoundTripAndMissingFileThrows) {
    const auto dir = std::filesystem::temp_directory_path() / "gw_kel_parser_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "doc.xml").string();
    XmlParser doc;
    doc.AddTag("a", "b")->AddAttribute("c", "d");
    doc.SaveToFile(path);
    XmlParser back;
    back.LoadFromFile(path);
    EXPECT_EQ(Dump(back), Dump(doc));
    // Saving goes through a .tmp file, and none is left behind afterwards.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // A missing file to load, and a directory to save into that does not exist, both throw
    // GameError.
    EXPECT_THROW(back.LoadFromFile((dir / "missing.xml").string()), GameError);
    EXPECT_THROW(doc.SaveToFile((dir / "no" / "such" / "dir.xml").string()), GameError);
    std::filesystem::remove_all(dir);
}

TEST(XmlParserTest, ReadsASystemXmlFileWithoutCrashing) {
    // Reads real XML files if the system has any; the test is skipped when none exists.
    const char* candidates[] = {"/etc/fonts/fonts.conf", "/usr/share/fontconfig/conf.avail/10-autohint.conf",
                                "/usr/share/mime/packages/freedesktop.org.xml"};
    int read = 0;
    for (const char* path : candidates) {
        if (!std::filesystem::exists(path)) {
            continue;
        }
        XmlParser doc;
        doc.LoadFromFile(path);
        EXPECT_EQ(doc.Name, "xml") << path;
        EXPECT_GT(doc.TagCount(), 0) << path;
        auto again = Read(doc.SaveToText());
        EXPECT_EQ(Dump(*again), Dump(doc)) << path;
        ++read;
    }
    if (read == 0) {
        GTEST_SKIP() << "no system XML file found";
    }
}

}  // namespace
}  // namespace gw
