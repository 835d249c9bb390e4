#pragma once

#include <string>
#include <string_view>

namespace gw {

// UTF-8 text of files and 16-bit text of the controls. Characters outside the 16-bit range
// and malformed bytes become '?', so any byte string converts without failing.
std::u16string Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::u16string_view text);

}  // namespace gw
