/*
 * Checks the assembled interface file against the game's rules and the archive contents.
 * ReadObjects parses every object except the defaults object into a class, a name and properties,
 * with class defaults filled in. Scripts taken from "On" properties and caption links are scanned
 * for command attributes. Those values are matched against the published handlers and the set of
 * object names. Picture and font properties are matched against the archive and the font files.
 * All findings go to CheckProblems rather than stopping the check, so one run reports every
 * problem.
 */
#include "tools/gwdata/interface_check.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "core/xml_parser.h"
#include "core/xml_text.h"
#include "tools/gwdata/interface_file.h"

namespace gwdata {
namespace {

// One object of the interface file with its properties as written, defaults added.
struct InterfaceObject {
  std::string className;
  std::string name;
  // Properties keep the file's order, and defaults are appended after the object's own properties.
  std::vector<std::pair<std::string, std::string>> properties;
};

// The files the game loads its fonts from.
constexpr const char* kFontFiles[] = {"KelUnicode.xml", "Artistik.xml", "ArtistikDigits.xml"};

// Properties whose value must name a picture stored in the archive.
constexpr const char* kPictureProperties[] = {
    "Picture", "MouseOverPicture", "MouseDownPicture", "BumpMapPicture", "MouseDownBumpMapPicture",
    "BarPicture", "MouseOverBarPicture", "CursorPicture", "UpPicture", "UpMouseOverPicture",
    "UpMouseDownPicture", "DownPicture", "DownMouseOverPicture", "DownMouseDownPicture"};

// Each line is trimmed; blank lines and lines whose first character is '#' are skipped. Throws
// when the file cannot be opened.
std::vector<std::string> ReadNameList(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path.string());
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> names;
  for (const std::string& line : gw::SplitTextLines(text)) {
    const std::string name = gw::Trim(line);
    if (!name.empty() && name[0] != '#') {
      names.push_back(name);
    }
  }
  return names;
}

// Scans every child, so if a property is repeated the last one wins; without it the result is
// empty.
std::string PropertyText(const gw::XmlTag& o, const char* property) {
  std::string value;
  for (int k = 0; k < o.TagCount(); ++k) {
    const gw::XmlAttribute* n = o.GetTag(k)->AttributeByName("n");
    if (n && n->Value == property) {
      value = o.GetTag(k)->Text;
    }
  }
  return value;
}

// Default lines as (class, property, value).
std::vector<std::array<std::string, 3>> DefaultLines(const gw::XmlTag& defaults) {
  std::vector<std::array<std::string, 3>> lines;
  for (int k = 0; k < defaults.TagCount(); ++k) {
    const std::string& text = defaults.GetTag(k)->Text;
    // A line is "class;property;value". Class and property are trimmed and the value is kept
    // exactly, including any further ';'. For example, "TKelButton ; FontName ;Arial" gives
    // ("TKelButton", "FontName", "Arial"). A line with fewer than two ';' is dropped.
    const size_t first = text.find(';');
    const size_t second = first == std::string::npos ? first : text.find(';', first + 1);
    if (second != std::string::npos) {
      lines.push_back({gw::Trim(text.substr(0, first)), gw::Trim(text.substr(first + 1, second - first - 1)),
                       text.substr(second + 1)});
    }
  }
  return lines;
}

// The defaults object is not listed as an object. If there are several, the last one's lines are
// used. Defaults are applied only after all objects are read, so the defaults object's position in
// the file does not matter. An object without "c" gets an empty class.
std::vector<InterfaceObject> ReadObjects(const gw::XmlTag& root) {
  std::vector<std::array<std::string, 3>> defaults;
  std::vector<InterfaceObject> objects;
  for (int k = 0; k < root.TagCount(); ++k) {
    const gw::XmlTag& o = *root.GetTag(k);
    const gw::XmlAttribute* c = o.AttributeByName("c");
    if (c && c->Value == "TKelDefaults") {
      defaults = DefaultLines(o);
      continue;
    }
    InterfaceObject object{c ? c->Value : std::string(), PropertyText(o, "Name"), {}};
    for (int p = 0; p < o.TagCount(); ++p) {
      const gw::XmlAttribute* n = o.GetTag(p)->AttributeByName("n");
      object.properties.emplace_back(n ? n->Value : std::string(), o.GetTag(p)->Text);
    }
    objects.push_back(std::move(object));
  }
  for (InterfaceObject& object : objects) {
    for (const auto& [className, property, value] : defaults) {
      if (className == object.className) {
        bool own = false;
        // A property the object sets itself is never overridden. If the same class and property
        // appear twice among the defaults, the first value is used, since the object then already
        // owns the property.
        for (const auto& [name, text] : object.properties) own = own || name == property;
        if (!own) object.properties.emplace_back(property, value);
      }
    }
  }
  return objects;
}

// Every value written as attribute="value" in `text`.
std::vector<std::string> QuotedValues(const std::string& text, const std::string& attribute) {
  std::vector<std::string> values;
  const std::string key = attribute + "=\"";
  // The search resumes one character past each hit. A hit counts only at the text start or after a
  // space or ';', so "XFontName=\"" is not taken for "FontName". The value runs to the next quote,
  // with no escaping.
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const bool wordStart = at == 0 || text[at - 1] == ' ' || text[at - 1] == ';';
    const size_t from = at + key.size();
    const size_t to = text.find('"', from);
    if (wordStart && to != std::string::npos) {
      values.push_back(text.substr(from, to - from));
    }
  }
  return values;
}

// The quoted value of `attribute` in every command of `script` named `command`.
std::vector<std::string> CommandValues(const std::string& script, const std::string& command,
                                       const std::string& attribute) {
  std::vector<std::string> values;
  const std::string lead = command + " ";
  for (size_t at = script.find(lead); at != std::string::npos; at = script.find(lead, at + 1)) {
    // A command is recognised only at the script's start or directly after ';'.
    if (at > 0 && script[at - 1] != ';') {
      continue;  // the word inside another command's value
    }
    // The command runs to its ';' or to the end of the script, and only that span is searched for
    // the attribute.
    const size_t end = script.find(';', at);
    for (std::string& value : QuotedValues(script.substr(at, end == std::string::npos ? end : end - at), attribute)) {
      values.push_back(std::move(value));
    }
  }
  return values;
}

// The scripts an object carries: its event properties and the actions of a rich label's links.
std::vector<std::string> ScriptsOf(const InterfaceObject& object) {
  std::vector<std::string> scripts;
  for (const auto& [property, value] : object.properties) {
    // Every property whose name begins with "On" counts as a script. In a Caption, each "{Link
    // Action=" yields the text up to the next '}' as a script, or to the end if none follows.
    if (property.rfind("On", 0) == 0) {
      scripts.push_back(value);
    } else if (property == "Caption") {
      const std::string lead = "{Link Action=";
      for (size_t at = value.find(lead); at != std::string::npos; at = value.find(lead, at + 1)) {
        const size_t end = value.find('}', at);
        scripts.push_back(value.substr(at + lead.size(), end == std::string::npos ? end : end - at - lead.size()));
      }
    }
  }
  return scripts;
}

void CheckScript(const std::string& where, const std::string& script, const std::set<std::string>& names,
                 const InterfaceRules& rules, CheckProblems& problems) {
  // Trailing whitespace is ignored, and an empty or whitespace-only script raises no problem.
  const size_t last = script.find_last_not_of(" \t\r\n");
  if (last != std::string::npos && script[last] != ';') {
    problems.Add(kInterfaceFile, where + ": the script's last command has no \";\" and would be lost");
  }
  for (const std::string& method : CommandValues(script, "ExecMethod", "Method")) {
    if (!rules.handlers.contains(method)) {
      problems.Add(kInterfaceFile, where + " calls \"" + method + "\", which the game does not publish");
    }
  }
  // Both commands take a Form attribute, which must name an object of the file.
  for (const char* command : {"ShowModal", "HideModal"}) {
    for (const std::string& form : CommandValues(script, command, "Form")) {
      if (!names.contains(form)) {
        problems.Add(kInterfaceFile, where + " opens or closes the missing window \"" + form + "\"");
      }
    }
  }
  for (const std::string& object : CommandValues(script, "SetProp", "Object")) {
    if (!names.contains(object)) {
      problems.Add(kInterfaceFile, where + " changes the missing object \"" + object + "\"");
    }
  }
}

// Each font file contributes the trimmed Name tag of its root; a file whose root has no Name adds
// nothing.
std::set<std::string> FontNames(const ContentIndex& content) {
  std::set<std::string> fonts;
  for (const char* file : kFontFiles) {
    gw::XmlParser parser;
    parser.LoadFromText(content.Text(file));
    const gw::XmlTag* root = parser.GetTag(0);
    const gw::XmlTag* name = root ? root->TagByName("Name") : nullptr;
    if (name) {
      fonts.insert(gw::Trim(name->Text));
    }
  }
  return fonts;
}

void CheckResources(const InterfaceObject& object, const ContentIndex& content, const std::set<std::string>& fonts,
                    CheckProblems& problems) {
  for (const auto& [property, value] : object.properties) {
    const bool picture = std::find(std::begin(kPictureProperties), std::end(kPictureProperties), property) !=
                         std::end(kPictureProperties);
    // TKelMoving objects are exempt from the picture check, and an empty value means no picture is
    // set.
    if (picture && !value.empty() && object.className != "TKelMoving" && !content.HasPicture(value)) {
      problems.Add(kInterfaceFile, object.name + " names the missing picture \"" + value + "\" (" + property + ")");
    }
    std::vector<std::string> named;
    if (property == "FontName" || property == "FixedFontName") {
      named.push_back(value);
    } else if (property == "AddColumns" || property == "AddCells" || property == "Cells") {
      named = QuotedValues(value, "FontName");
    }
    for (const std::string& font : named) {
      if (!fonts.contains(font)) {
        problems.Add(kInterfaceFile, object.name + " uses the font \"" + font + "\", which the game does not load");
      }
    }
  }
}

}  // namespace

// Throws std::runtime_error when either list file cannot be read.
InterfaceRules ReadInterfaceRules(const std::filesystem::path& contentDir) {
  const std::filesystem::path folder = contentDir / kInterfaceFolder;
  InterfaceRules rules;
  for (const std::string& name : ReadNameList(folder / "handlers.txt")) {
    rules.handlers.insert(name);
  }
  rules.requiredNames = ReadNameList(folder / "names.txt");
  return rules;
}

// Unless the root is missing or wrong, every check runs in full.
void CheckInterface(const ContentIndex& content, const InterfaceRules& rules, CheckProblems& problems) {
  gw::XmlParser parser;
  parser.LoadFromText(content.Text(kInterfaceFile));
  const gw::XmlTag* root = parser.GetTag(0);
  if (!root || root->Name != "KelInterface") {
    problems.Add(kInterfaceFile, "missing, or its root tag is not KelInterface");
    return;
  }
  const std::vector<InterfaceObject> objects = ReadObjects(*root);
  std::set<std::string> names;
  for (const InterfaceObject& object : objects) {
    // Each repeat of a name adds one problem. Objects lacking a Name share the empty name, so two
    // of them also count as a repeat.
    if (!names.insert(object.name).second) {
      problems.Add(kInterfaceFile, "two objects are named \"" + object.name + "\"");
    }
  }
  const std::set<std::string> fonts = FontNames(content);
  for (const InterfaceObject& object : objects) {
    for (const std::string& script : ScriptsOf(object)) {
      CheckScript(object.name, script, names, rules, problems);
    }
    CheckResources(object, content, fonts, problems);
  }
  // Required names are checked against the same set, so an object counts even when its name was
  // duplicated.
  for (const std::string& name : rules.requiredNames) {
    if (!names.contains(name)) {
      problems.Add(kInterfaceFile, "the game uses \"" + name + "\", but the file has no object of that name");
    }
  }
}

}  // namespace gwdata
