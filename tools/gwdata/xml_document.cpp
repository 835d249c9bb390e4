/*
 * Builds an XML document with the game's parser: the constructor sets up the version declaration
 * and adds the root tag, and Bytes returns the parser's saved text as raw bytes.
 */
#include "tools/gwdata/xml_document.h"

namespace gwdata {

XmlDocument::XmlDocument(const std::string& rootName) {
  parser_.Name = "xml";
  parser_.AddAttribute("version", "1.0");
  root_ = parser_.AddTag(rootName);
}

std::vector<uint8_t> XmlDocument::Bytes() {
  const std::string text = parser_.SaveToText();
  return {text.begin(), text.end()};
}

gw::XmlTag* AddTag(gw::XmlTag& parent, const std::string& name,
                       std::initializer_list<std::pair<const char*, std::string>> attributes,
                       const std::string& text) {
  gw::XmlTag* tag = parent.AddTag(name, text);
  for (const auto& [attrName, value] : attributes) {
    tag->AddAttribute(attrName, value);
  }
  return tag;
}

}  // namespace gwdata
