#pragma once

#include <string>

namespace gw {

// Reads a whole decimal number with a point (locale independent), surrounding blanks and a
// leading "+" allowed; false when the text is not exactly one number.
bool ParseFloatText(const std::string& text, float& out);
bool ParseIntText(const std::string& text, int& out);

// Lower-cases ASCII letters.
std::string LowerText(std::string s);

}  // namespace gw
