/*
 * Assembles the interface file from per-window source documents. SourceFiles lists the folder's
 * ".xml" files with the defaults file first and the rest by file name, so the output does not
 * depend on directory order. ObjectsOf parses each source only to check its structure, then copies
 * the raw text between the root's tags. That keeps comments and formatting as written.
 * AssembleInterfaceFile wraps the pieces in a single root and returns the result as a data entry.
 */
#include "tools/gwdata/interface_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/xml_parser.h"
#include "tools/gwdata/content_index.h"

namespace gwdata {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The defaults first, then the rest by name, so the same sources always give the same file.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The extension is compared lowercased, so ".XML" files are included as well.
    if (entry.is_regular_file() && LowerCase(entry.path().extension().string()) == ".xml") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    const bool aFirst = a.filename() == kInterfaceDefaults;
    const bool bFirst = b.filename() == kInterfaceDefaults;
    // Strict ordering: the defaults file sorts before every other file, and the rest compare by
    // file name.
    return aFirst != bFirst ? aFirst : a.filename() < b.filename();
  });
  return files;
}

// The objects of one source: the text between its root's tags, comments and all.
std::string ObjectsOf(const std::filesystem::path& path) {
  const std::string text = ReadText(path);
  gw::XmlParser parser;
  parser.LoadFromText(text);
  const gw::XmlTag* root = parser.GetTag(0);
  // The first "<KelInterface" and the last closing tag bound the copied text. The parse above only
  // validates; the copy is taken from the raw text.
  const size_t open = text.find("<KelInterface");
  const size_t openEnd = open == std::string::npos ? open : text.find('>', open);
  const size_t close = text.rfind("</KelInterface>");
  if (!root || root->Name != "KelInterface" || openEnd == std::string::npos || close == std::string::npos ||
      close < openEnd) {
    throw std::runtime_error(path.string() + " is not a KelInterface document");
  }
  // Only <o> children are allowed, since anything else would be copied unchecked into the
  // assembled file.
  for (int k = 0; k < root->TagCount(); ++k) {
    if (root->GetTag(k)->Name != "o") {
      throw std::runtime_error(path.string() + " holds a <" + root->GetTag(k)->Name + "> where only <o> belongs");
    }
  }
  return text.substr(openEnd + 1, close - openEnd - 1);
}

}  // namespace

DataEntry AssembleInterfaceFile(const std::filesystem::path& folder) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KelInterface Version=\"1.0\">";
  for (const auto& path : SourceFiles(folder)) {
    std::string objects = ObjectsOf(path);
    // Each piece's trailing whitespace is cut so the pieces join without blank runs; leading
    // whitespace is kept.
    const size_t last = objects.find_last_not_of(" \t\r\n");
    text += objects.substr(0, last == std::string::npos ? 0 : last + 1);
  }
  text += "\n</KelInterface>\n";
  return {kInterfaceFile, std::vector<uint8_t>(text.begin(), text.end()), kTagFile};
}

}  // namespace gwdata
