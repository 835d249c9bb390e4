/*
 * Accepts an int only when std::from_chars succeeds and consumes the whole text; empty text, "12a"
 * and " 7" fail.
 */
#include "tools/gwdata/check_problems.h"

#include <charconv>

namespace gwdata {

bool ParseStrictInt(const std::string& text, int& value) {
  if (text.empty()) {
    return false;
  }
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace gwdata
