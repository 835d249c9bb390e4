#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/kel_parser.h"

namespace gwdata {

// An XML document written in the game's own layout, with the usual head line.
class XmlDocument {
public:
  explicit XmlDocument(const std::string& rootName);
  gw::TKelXMLTag& Root() { return *root_; }
  std::vector<uint8_t> Bytes();

private:
  gw::TKelParser parser_;
  gw::TKelXMLTag* root_;
};

// Adds a child tag with attributes given as name/value pairs.
gw::TKelXMLTag* AddTag(gw::TKelXMLTag& parent, const std::string& name,
                       std::initializer_list<std::pair<const char*, std::string>> attributes,
                       const std::string& text = {});

}  // namespace gwdata
