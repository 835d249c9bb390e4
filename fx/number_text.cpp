/*
 * Parses numbers from effect-file text with std::from_chars, so the result does not depend on the
 * locale, and lower-cases ASCII letters; float and int parsing share one template.
 */
#include "fx/number_text.h"

#include <charconv>

#include "core/xml_text.h"

namespace gw {
namespace {

template <class T>
bool ParseWholeNumber(const std::string& text, T& out) {
    std::string t = Trim(text);
    // std::from_chars does not accept a leading '+', so it is dropped after trimming.
    if (!t.empty() && t.front() == '+') {
        t.erase(0, 1);
    }
    if (t.empty()) {
        return false;
    }
    const char* end = t.data() + t.size();
    const auto result = std::from_chars(t.data(), end, out);
    // Both checks are needed: ec fails on no digits or out of range, and ptr == end fails on
    // trailing text such as "12px".
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool ParseFloatText(const std::string& text, float& out) { return ParseWholeNumber(text, out); }

bool ParseIntText(const std::string& text, int& out) { return ParseWholeNumber(text, out); }

std::string LowerText(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            // Only A to Z change; every other byte passes through, whatever the locale.
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

}  // namespace gw
