#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/xml_parser.h"

namespace gwdata {

// An XML document written in the game's own layout, with the usual head line.
class XmlDocument {
public:
  explicit XmlDocument(const std::string& rootName);
  gw::XmlTag& Root() { return *root_; }
  std::vector<uint8_t> Bytes();

private:
  gw::XmlParser parser_;
  gw::XmlTag* root_;
};

// Adds a child tag with attributes given as name/value pairs.
gw::XmlTag* AddTag(gw::XmlTag& parent, const std::string& name,
                       std::initializer_list<std::pair<const char*, std::string>> attributes,
                       const std::string& text = {});

}  // namespace gwdata
