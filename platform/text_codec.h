#pragma once

#include <string>

namespace platform {

// The game's text is 8-bit (Latin-1); the desktop speaks UTF-8. Characters above U+00FF and
// malformed sequences are dropped.
std::string Latin1FromUtf8(const std::string& text);
std::string Utf8FromLatin1(const std::string& text);

}  // namespace platform
