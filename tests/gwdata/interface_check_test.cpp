/*
 * Checks CheckInterface against a small interface document held in memory. Content packs the
 * document as GullWake.li into a ContentIndex, together with three font files and two pictures,
 * and Problems runs the check and joins every reported line with newlines. A clean document must
 * give no text at all. Each fault case edits one spot of it through Replaced and looks for the
 * expected sentence anywhere in the output, so other problems raised by the same edit do not fail
 * the case.
 */
#include <gtest/gtest.h>

#include "tools/gwdata/interface_check.h"

namespace gwdata {
namespace {

// A small interface: a title with a button and a label, the hidden resource window.
const char* const kInterface = R"(<KelInterface>
<o c="TKelDefaults"><p n="DefLine">TKelLabel;FontName;KelUnicode</p></o>
<o c="TKelForm"><p n="Name">WTitle</p><p n="ParentName">Screen</p><p n="Picture">Title.jpg</p></o>
<o c="TKelLabel"><p n="Name">WTitle_BPlay</p><p n="ParentName">WTitle</p><p n="Picture">Button.png</p><p n="OnMouseUp">ExecMethod Method="WTitle_BPlay_MouseUp";ShowModal Form="WTitle";</p></o>
<o c="TKelLabel"><p n="Name">WTitle_LName</p><p n="ParentName">WTitle</p><p n="FontName">Artistik</p><p n="Caption">Gull Wake</p></o>
<o c="TKelGrid"><p n="Name">WTitle_GScores</p><p n="ParentName">WTitle</p><p n="AddColumns">Width="100" FontName="KelUnicode";</p></o>
</KelInterface>)";

// The first list holds the method names the game publishes and the second the object names it
// uses. WTitle_BPlay_MouseUp, WTitle and WTitle_LName all occur in kInterface, so the unedited
// document passes.
InterfaceRules Rules() { return {{"WTitle_BPlay_MouseUp"}, {"WTitle", "WTitle_LName"}}; }

ContentIndex Content(const std::string& interface) {
  ContentIndex index;
  index.Add("GullWake.li", std::vector<uint8_t>(interface.begin(), interface.end()));
  // KelUnicode serves the DefLine default and the grid column, and Artistik serves the label;
  // ArtistikDigits is loaded though kInterface never names it.
  for (const char* font : {"KelUnicode", "Artistik", "ArtistikDigits"}) {
    const std::string text = std::string("<Font><Name>") + font + "</Name></Font>";
    index.Add(std::string(font) + ".xml", std::vector<uint8_t>(text.begin(), text.end()));
  }
  for (const char* picture : {"Title.jpg", "Button.png"}) {
    // Each picture holds a single byte and the clean document still passes, so only the presence
    // of the names matters here.
    index.Add(picture, {1});
  }
  return index;
}

// Only the first match is replaced. A pattern that is not found fails the test through EXPECT_NE
// and returns the text unchanged, instead of handing npos to replace, which would throw.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string Problems(const std::string& interface, const InterfaceRules& rules = Rules()) {
  CheckProblems problems;
  CheckInterface(Content(interface), rules, problems);
  std::string all;
  for (const std::string& line : problems.List()) all += line + "\n";
  return all;
}

TEST(InterfaceCheck, AGoodInterfacePasses) { EXPECT_EQ(Problems(kInterface), ""); }

TEST(InterfaceCheck, FaultsAreNamedWithTheObject) {
  // The third case drops only the script's final semicolon. The sixth changes the font inside a
  // grid's AddColumns. The seventh changes the DefLine default font, which WTitle_BPlay inherits
  // because it sets no FontName of its own.
  const struct {
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"Method=\"WTitle_BPlay_MouseUp\"", "Method=\"WTitle_BStart_MouseUp\"",
       "WTitle_BPlay calls \"WTitle_BStart_MouseUp\", which the game does not publish"},
      {"ShowModal Form=\"WTitle\";", "ShowModal Form=\"WGhost\";", "opens or closes the missing window \"WGhost\""},
      {"ShowModal Form=\"WTitle\";", "ShowModal Form=\"WTitle\"", "the script's last command has no \";\""},
      {"<p n=\"Picture\">Button.png", "<p n=\"MouseOverPicture\">ButtonOver.png",
       "WTitle_BPlay names the missing picture \"ButtonOver.png\" (MouseOverPicture)"},
      {">Artistik<", ">Comic<", "WTitle_LName uses the font \"Comic\", which the game does not load"},
      {"FontName=\"KelUnicode\";", "FontName=\"Tiny\";", "WTitle_GScores uses the font \"Tiny\""},
      {"TKelLabel;FontName;KelUnicode", "TKelLabel;FontName;Kel", "WTitle_BPlay uses the font \"Kel\""},
      {">WTitle_LName<", ">WTitle_LTitle<", "the game uses \"WTitle_LName\", but the file has no object of that name"},
      {">WTitle_LName<", ">WTitle_BPlay<", "two objects are named \"WTitle_BPlay\""},
  };
  // Problems runs a second time only to print the full list when the expected sentence is missing.
  for (const auto& c : cases) {
    EXPECT_NE(Problems(Replaced(kInterface, c.from, c.to)).find(c.expected), std::string::npos)
        << c.to << "\n" << Problems(Replaced(kInterface, c.from, c.to));
  }
}

TEST(InterfaceCheck, LinksOfRichLabelsAreScriptsToo) {
  // Text between {Link and } in a Caption is read as a script, so its ExecMethod is checked
  // against the published methods just like an OnMouseUp.
  const std::string link = Replaced(kInterface, "<p n=\"Caption\">Gull Wake</p>",
                                    "<p n=\"Caption\">Read the {Link Action=ExecMethod Method=\"WHelp_Open\";}rules{/Link}</p>");
  EXPECT_NE(Problems(link).find("WTitle_LName calls \"WHelp_Open\""), std::string::npos);
}

TEST(InterfaceCheck, AMissingInterfaceFileIsAProblem) {
  CheckProblems problems;
  // An empty index lacks GullWake.li, and that single problem must be the only one reported.
  CheckInterface(ContentIndex(), Rules(), problems);
  ASSERT_EQ(problems.List().size(), 1u);
  EXPECT_NE(problems.List()[0].find("GullWake.li: missing"), std::string::npos);
}

}  // namespace
}  // namespace gwdata
