/*
 * Small parsers for one-line records: quoted attribute values, words separated by blanks, and
 * whole decimal integers.
 */
#include "core/text_helpers.h"

#include <charconv>

namespace gw {

std::string GetAttrValue(std::string_view line, std::string_view name) {
    if (name.empty()) {
        return {};
    }
    std::string key(name);
    key += "=\"";
    // A plain substring search whose first hit is used; for example, name y in <a x="5" y="7">
    // gives 7.
    const size_t found = line.find(key);
    if (found == std::string_view::npos) {
        return {};
    }
    const size_t valueStart = found + key.size();
    const size_t close = line.find('"', valueStart);
    if (close == std::string_view::npos) {
        return {};
    }
    return std::string(line.substr(valueStart, close - valueStart));
}

std::string GetWord(std::string_view text, int n) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    int index = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlank(text[pos])) {
            ++pos;
        }
        if (pos == text.size()) {
            break;
        }
        const size_t wordStart = pos;
        while (pos < text.size() && !isBlank(text[pos])) {
            ++pos;
        }
        // Words are counted as they are found; for example, n = 2 in "  ab\tcd e" gives cd. An n
        // below 1 never matches, so the loop runs out and returns the sentinel.
        if (++index == n) {
            return std::string(text.substr(wordStart, pos - wordStart));
        }
    }
    return "%&";
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts no leading blank or plus sign and reports overflow as an error, so "+5",
    // " 5" and values beyond int all give none.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace gw
