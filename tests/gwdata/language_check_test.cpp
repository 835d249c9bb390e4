/*
 * Tests CheckLanguages, which compares language files, given as name and text, with the interface
 * file GullWake.li. Problems always supplies kInterface as that file and returns the problems
 * joined by newlines, so each case compares against the complete expected text. English is the
 * reference: a file that lacks a Caption present in English is reported, as is any object the
 * interface lacks, and the English file must itself be present.
 */
#include <gtest/gtest.h>

#include "tools/gwdata/language_check.h"

namespace gwdata {
namespace {

const char* const kInterface = R"(<KelInterface>
<o c="TKelForm"><p n="Name">WTitle</p><p n="ParentName">Screen</p></o>
<o c="TKelLabel"><p n="Name">WTitle_BPlay</p><p n="ParentName">WTitle</p><p n="Caption">Play</p></o>
<o c="TKelRadioButton"><p n="Name">WLanguage_RBENU</p><p n="ParentName">WTitle</p><p n="Caption">English</p></o>
</KelInterface>)";

// WLanguage_RBDEU is not in kInterface, yet it passes while deu_2.lng is shipped. The same kind of
// button for an unshipped language fails.
const char* const kEnglish = R"(<KelInterface>
<o><p n="Name">WTitle_BPlay</p><p n="Caption">Play</p></o>
<o><p n="Name">WLanguage_RBDEU</p><p n="Caption">Deutsch</p></o>
</KelInterface>)";

const char* const kGerman = R"(<KelInterface>
<o><p n="Name">WTitle_BPlay</p><p n="Caption">Spielen</p></o>
<o><p n="Name">WLanguage_RBDEU</p><p n="Caption">Deutsch</p></o>
</KelInterface>)";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Replaces the first match only; every call here uses a pattern present in its text.
  return text.replace(text.find(from), from.size(), to);
}

std::string Problems(const std::vector<LanguageFile>& files) {
  ContentIndex index;
  const std::string text = kInterface;
  index.Add("GullWake.li", std::vector<uint8_t>(text.begin(), text.end()));
  CheckProblems problems;
  CheckLanguages(index, files, problems);
  std::string all;
  for (const std::string& line : problems.List()) all += line + "\n";
  return all;
}

TEST(LanguageCheck, MatchingFilesPassWithTheShippedLanguagesRadioButtons) {
  EXPECT_EQ(Problems({{"enu_1.lng", kEnglish}, {"deu_2.lng", kGerman}}), "");
}

TEST(LanguageCheck, FaultsAreNamedWithTheFileAndTheObject) {
  const struct {
    std::vector<LanguageFile> files;
    const char* expected;
  } cases[] = {
      {{{"enu_1.lng", kEnglish}, {"deu_2.lng", "<KelInterface><o><p n=\"Name\">WLanguage_RBDEU</p>"
                                               "<p n=\"Caption\">Deutsch</p></o></KelInterface>"}},
       "lng/deu_2.lng: lacks the Caption of \"WTitle_BPlay\" that English has\n"},
      {{{"enu_1.lng", kEnglish}, {"deu_2.lng", Replaced(kGerman, "WTitle_BPlay", "WTitle_BGhost")}},
       "lng/deu_2.lng: names the object \"WTitle_BGhost\", which the interface file lacks\n"
       "lng/deu_2.lng: lacks the Caption of \"WTitle_BPlay\" that English has\n"},
      // A radio button of a language that is not shipped has no place in the window.
      {{{"enu_1.lng", Replaced(kEnglish, "RBDEU", "RBFRA")}},
       "lng/enu_1.lng: names the object \"WLanguage_RBFRA\", which the interface file lacks\n"},
      {{{"deu_2.lng", kGerman}}, "lng/enu_1.lng: missing: switching back to English needs it\n"},
      {{{"enu_1.lng", kEnglish}, {"deu_2.lng", "not a document"}},
       "lng/deu_2.lng: missing, or its root tag is not KelInterface\n"},
  };
  // Because EXPECT_EQ compares the whole output, the order matters: an unknown object is reported
  // before a missing Caption. A file that does not parse gives one line and no Caption complaints.
  for (const auto& c : cases) {
    EXPECT_EQ(Problems(c.files), c.expected) << c.files.back().text;
  }
}

}  // namespace
}  // namespace gwdata
