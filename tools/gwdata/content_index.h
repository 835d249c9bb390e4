#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gwdata {

// The files of a produced archive, looked up by name without regard to the case of A-Z, as
// the game looks them up. Pictures count as present in the installed form ("x.png") and in
// the compact form (the pair "x._PNG" and "x._JPG", in either letter case) alike.
class ContentIndex {
public:
  // The bytes are copied.
  void Add(const std::string& name, std::vector<uint8_t> bytes);

  const std::vector<uint8_t>* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::string Text(std::string_view name) const;
  bool HasPicture(std::string_view name) const;
  // Every name as it was added, in name order.
  std::vector<std::string> Names() const;

private:
  struct Item {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  std::map<std::string, Item> items_;  // keyed by the lower-case name
};

std::string LowerCase(std::string_view text);

}  // namespace gwdata
