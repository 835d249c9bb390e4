/*
 * Converts published property values between text and their stored form. WriteText and ReadText
 * choose by the property's kind: text kinds go through the text accessors, and ordinal kinds are
 * parsed by PropTextToInt, PropTextToBool or PropTextToEnum and stored through the ordinal
 * accessors. Every failed conversion throws PropertyError, quoting the offending text.
 */
#include "core/published_property.h"

#include <cctype>

#include "core/named_object.h"

namespace gw {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Stops the accumulation long before int64 overflows; every published integer is 32-bit.
constexpr int64_t kDigitsCap = 100000000000LL;

}  // namespace

// Compares byte by byte after std::tolower; the cast to unsigned char keeps bytes above 127 from
// reaching tolower as negative values.
bool SameTextNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Accepts leading spaces or tabs, at most one sign and then digits only, so trailing blanks throw.
// For example, " -42" gives -42, while "-" or "" throws as not valid.
int64_t PropTextToInt(std::string_view text, int64_t low, int64_t high) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        throw PropertyError(Quoted(text) + " is not a valid integer value");
    }
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            throw PropertyError(Quoted(text) + " is not a valid integer value");
        }
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so even a very long digit string throws out of range before
        // value can overflow.
        if (value > kDigitsCap) {
            throw PropertyError(Quoted(text) + " is out of range");
        }
    }
    value = negative ? -value : value;
    if (value < low || value > high) {
        throw PropertyError(Quoted(text) + " is out of range");
    }
    return value;
}

// Case does not matter: "false" gives 0 and "TRUE" gives 1, and any other text throws.
bool PropTextToBool(std::string_view text) {
    return PropTextToEnum(text, {"False", "True"}) != 0;
}

int64_t PropTextToEnum(std::string_view text, const std::vector<std::string>& idents) {
    for (size_t i = 0; i < idents.size(); ++i) {
        if (SameTextNoCase(text, idents[i])) {
            return static_cast<int64_t>(i);
        }
    }
    throw PropertyError("Invalid property value " + Quoted(text));
}

void PropInfo::WriteText(NamedObject& object, const std::string& value) const {
    switch (Kind) {
        case PropKind::String:
        case PropKind::WideText:
            SetText(object, value);
            return;
        case PropKind::Integer:
            SetOrd(object, PropTextToInt(value, INT32_MIN, INT32_MAX));
            return;
        case PropKind::Byte:
            // Byte text must lie in 0..255, so "256" throws out of range.
            SetOrd(object, PropTextToInt(value, 0, 255));
            return;
        case PropKind::Boolean:
            SetOrd(object, PropTextToBool(value) ? 1 : 0);
            return;
        case PropKind::Enumeration:
            SetOrd(object, PropTextToEnum(value, Idents));
            return;
    }
}

std::string PropInfo::ReadText(const NamedObject& object) const {
    switch (Kind) {
        case PropKind::String:
        case PropKind::WideText:
            return GetText(object);
        case PropKind::Integer:
        case PropKind::Byte:
            return std::to_string(GetOrd(object));
        case PropKind::Boolean:
            return GetOrd(object) != 0 ? "True" : "False";
        case PropKind::Enumeration: {
            int64_t ord = GetOrd(object);
            if (ord >= 0 && ord < static_cast<int64_t>(Idents.size())) {
                return Idents[static_cast<size_t>(ord)];
            }
            // An ordinal outside the identifier list is shown as its number; for example, 5 with
            // two identifiers reads "5".
            return std::to_string(ord);
        }
    }
    return {};
}

}  // namespace gw
