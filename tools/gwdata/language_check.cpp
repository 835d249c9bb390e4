/*
 * Checks the language files against the assembled interface file. InterfaceNames collects every
 * object name, and CheckLanguages adds one radio-button name per shipped file. ReadTexts then
 * reads each file into (object, property) keys, reporting names the interface lacks. The English
 * file's keys are the reference. Every other file must hold each of them, or a problem is reported
 * for that file.
 */
#include "tools/gwdata/language_check.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "core/xml_parser.h"
#include "tools/gwdata/interface_file.h"

namespace gwdata {
namespace {

constexpr const char* kRadioPrefix = "WLanguage_RB";

// (object, property) pairs a language file sets.
using TextKeys = std::set<std::pair<std::string, std::string>>;

// Objects without a "Name" property add nothing; a missing root gives an empty set.
std::set<std::string> InterfaceNames(const ContentIndex& content) {
  std::set<std::string> names;
  gw::XmlParser parser;
  parser.LoadFromText(content.Text(kInterfaceFile));
  const gw::XmlTag* root = parser.GetTag(0);
  for (int k = 0; root && k < root->TagCount(); ++k) {
    const gw::XmlTag& o = *root->GetTag(k);
    for (int p = 0; p < o.TagCount(); ++p) {
      const gw::XmlAttribute* n = o.GetTag(p)->AttributeByName("n");
      if (n && n->Value == "Name") {
        names.insert(o.GetTag(p)->Text);
      }
    }
  }
  return names;
}

// None when the file is no language file at all (one problem says so, not one per text).
std::optional<TextKeys> ReadTexts(const LanguageFile& file, const std::set<std::string>& names,
                                  CheckProblems& problems) {
  TextKeys keys;
  gw::XmlParser parser;
  parser.LoadFromText(file.text);
  const gw::XmlTag* root = parser.GetTag(0);
  if (!root || root->Name != "KelInterface") {
    problems.Add("lng/" + file.name, "missing, or its root tag is not KelInterface");
    return std::nullopt;
  }
  for (int k = 0; k < root->TagCount(); ++k) {
    const gw::XmlTag& o = *root->GetTag(k);
    std::string object;
    std::vector<std::string> properties;
    for (int p = 0; p < o.TagCount(); ++p) {
      const gw::XmlAttribute* n = o.GetTag(p)->AttributeByName("n");
      // Children that are not <p> or have no n attribute are reported, but the rest of the object
      // is still read.
      if (!n || o.GetTag(p)->Name != "p") {
        problems.Add("lng/" + file.name, "object " + std::to_string(k + 1) + " holds a tag that is not <p n=...>");
      } else if (n->Value == "Name") {
        object = o.GetTag(p)->Text;
      } else {
        properties.push_back(n->Value);
      }
    }
    // An object without a Name is checked as the empty name.
    if (!names.contains(object)) {
      problems.Add("lng/" + file.name, "names the object \"" + object + "\", which the interface file lacks");
    }
    for (const std::string& property : properties) {
      keys.emplace(object, property);
    }
  }
  return keys;
}

// Takes up to the first three characters, uppercased: "enu_1.lng" gives "ENU" and so
// "WLanguage_RBENU".
std::string LanguageCode(const std::string& fileName) {
  std::string code = fileName.substr(0, 3);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code;
}

}  // namespace

void CheckLanguages(const ContentIndex& content, const std::vector<LanguageFile>& files, CheckProblems& problems) {
  std::set<std::string> names = InterfaceNames(content);
  // The language window gets one radio button per shipped language when the game starts.
  for (const LanguageFile& file : files) {
    names.insert(kRadioPrefix + LanguageCode(file.name));
  }
  const auto english = std::find_if(files.begin(), files.end(),
                                    [](const LanguageFile& f) { return f.name == kEnglishLanguageFile; });
  if (english == files.end()) {
    problems.Add(std::string("lng/") + kEnglishLanguageFile, "missing: switching back to English needs it");
  }
  // When English is missing or is no language file, the reference is empty and no file is reported
  // as lacking texts.
  const TextKeys englishKeys =
      english == files.end() ? TextKeys{} : ReadTexts(*english, names, problems).value_or(TextKeys{});
  for (const LanguageFile& file : files) {
    if (file.name == kEnglishLanguageFile) {
      continue;
    }
    // Every other file is still read for its own name problems. If it is no language file, keys is
    // empty and no missing-text problems follow.
    const std::optional<TextKeys> keys = ReadTexts(file, names, problems);
    for (const auto& [object, property] : englishKeys) {
      if (keys && !keys->contains({object, property})) {
        problems.Add("lng/" + file.name, "lacks the " + property + " of \"" + object + "\" that English has");
      }
    }
  }
}

}  // namespace gwdata
