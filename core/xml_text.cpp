/*
 * Provides string helpers for the XML reader: trimming, 1-based substring search and extraction,
 * replacement over a whole text, entity coding and number reading that ignores the locale. PosFrom
 * underlies ExtractBetween, and ReplaceAll underlies NormalizeSpaces, XMLDecode and XMLEncode.
 * None of them keep state.
 */
#include "core/xml_text.h"

#include <charconv>
#include <cmath>

namespace gw {

std::string Trim(std::string_view s) {
    size_t first = 0;
    size_t last = s.size();
    // The cast keeps bytes of 128 and above from reading as negative, so they are never trimmed.
    while (first < last && static_cast<unsigned char>(s[first]) <= 32) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(s[last - 1]) <= 32) {
        --last;
    }
    return std::string(s.substr(first, last - first));
}

size_t PosFrom(std::string_view subStr, std::string_view s, size_t start) {
    // The last test checks that subStr still fits in the text starting at start.
    if (subStr.empty() || s.empty() || start < 1 || start > s.size() ||
        s.size() - (start - 1) < subStr.size()) {
        return 0;
    }
    // Converts between 1-based and 0-based positions. For example, PosFrom("b", "abc", 2) searches
    // from index 1, finds it there and returns 2.
    const size_t found = s.find(subStr, start - 1);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string ExtractBetween(std::string_view s, std::string_view open, std::string_view close,
                           size_t start) {
    const size_t openPos = PosFrom(open, s, start);
    if (openPos == 0) {
        return {};
    }
    // Example: for a"xy"b with quotes, the open is at 2, the close search starts at position 3 and
    // finds 5, and textStart 3 yields xy.
    const size_t closePos = PosFrom(close, s, openPos + 1);
    const size_t textStart = openPos + open.size();
    // A close found inside a multi-character open ends before textStart and counts as missing.
    if (closePos == 0 || closePos < textStart) {
        return {};
    }
    return std::string(s.substr(textStart - 1, closePos - textStart));
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        const size_t found = s.find(from, pos);
        if (found == std::string_view::npos) {
            break;
        }
        out.append(s.substr(pos, found - pos));
        out.append(to);
        // The search resumes after the replaced text, so text brought in by `to` is never
        // rescanned. For example, "aaa" with "aa" replaced by "a" gives "aa".
        pos = found + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string NormalizeSpaces(std::string_view s) {
    // A lone LF or CR is left as it is.
    return ReplaceAll(ReplaceAll(s, "\r\n", " "), "\t", " ");
}

std::string XMLDecode(std::string_view s) {
    std::string out = ReplaceAll(s, "&lt;", "<");
    out = ReplaceAll(out, "&gt;", ">");
    out = ReplaceAll(out, "&amp;", "&");
    out = ReplaceAll(out, "&apos;", "'");
    return ReplaceAll(out, "&quot;", "\"");
}

std::string XMLEncode(std::string_view s) {
    // Ampersands go first, so the entities made by the later steps are not escaped again.
    std::string out = ReplaceAll(s, "&", "&amp;");
    out = ReplaceAll(out, "<", "&lt;");
    out = ReplaceAll(out, ">", "&gt;");
    out = ReplaceAll(out, "'", "&apos;");
    return ReplaceAll(out, "\"", "&quot;");
}

double StrToFloatZero(std::string_view s) {
    const std::string text = Trim(s);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a number starts with a digit, a period or a
    // minus sign followed by one of those.
    const std::string_view body = (!digits.empty() && digits.front() == '-') ? digits.substr(1) : digits;
    if (body.empty() || !(body.front() == '.' || (body.front() >= '0' && body.front() <= '9'))) {
        return 0.0;
    }
    double value = 0.0;
    const char* end = digits.data() + digits.size();
    // Accepts an exponent. "1,5" stops at the comma and "1e400" is out of range, so both give 0,
    // while " .5 " gives 0.5.
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return 0.0;
    }
    return value;
}

}  // namespace gw
