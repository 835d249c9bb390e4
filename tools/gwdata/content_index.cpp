/*
 * Stores archive files in a map keyed by the ASCII-lower-cased name while keeping each name as
 * added, so every lookup ignores the case of A-Z.
 */
#include "tools/gwdata/content_index.h"

namespace gwdata {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only A-Z change; other bytes, including non-ASCII ones, pass through.
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

void ContentIndex::Add(const std::string& name, std::vector<uint8_t> bytes) {
  // emplace leaves an existing key untouched, so a second name differing only in case keeps the
  // first file.
  items_.emplace(LowerCase(name), Item{name, std::move(bytes)});
}

const std::vector<uint8_t>* ContentIndex::Find(std::string_view name) const {
  const auto it = items_.find(LowerCase(name));
  return it == items_.end() ? nullptr : &it->second.bytes;
}

std::string ContentIndex::Text(std::string_view name) const {
  const std::vector<uint8_t>* bytes = Find(name);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool ContentIndex::HasPicture(std::string_view name) const {
  if (Has(name)) {
    return true;
  }
  // The stem ends at the first dot: "Stack.png" needs "Stack._png" and "Stack._jpg"; a name
  // without a dot is its own stem.
  const std::string stem(name.substr(0, name.find('.')));
  return Has(stem + "._png") && Has(stem + "._jpg");
}

std::vector<std::string> ContentIndex::Names() const {
  std::vector<std::string> names;
  for (const auto& [key, item] : items_) {
    names.push_back(item.name);
  }
  return names;
}

}  // namespace gwdata
