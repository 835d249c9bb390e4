#pragma once

#include <string>
#include <vector>

namespace gwdata {

// What `gwdata check` found wrong, one clear sentence each, naming the file and the place.
class CheckProblems {
public:
  void Add(const std::string& file, const std::string& message) {
    list_.push_back(file + ": " + message);
  }
  bool Empty() const { return list_.empty(); }
  const std::vector<std::string>& List() const { return list_; }

private:
  std::vector<std::string> list_;
};

// A decimal integer that is the whole text (an optional minus sign, then digits).
bool ParseStrictInt(const std::string& text, int& value);

}  // namespace gwdata
