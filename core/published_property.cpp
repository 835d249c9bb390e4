#include "core/published_property.h"

#include <cctype>

#include "core/kel_object.h"

namespace gw {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Stops the accumulation long before int64 overflows; every published integer is 32-bit.
constexpr int64_t kDigitsCap = 100000000000LL;

}  // namespace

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
        throw EKelPropertyError(Quoted(text) + " is not a valid integer value");
    }
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            throw EKelPropertyError(Quoted(text) + " is not a valid integer value");
        }
        value = value * 10 + (text[i] - '0');
        if (value > kDigitsCap) {
            throw EKelPropertyError(Quoted(text) + " is out of range");
        }
    }
    value = negative ? -value : value;
    if (value < low || value > high) {
        throw EKelPropertyError(Quoted(text) + " is out of range");
    }
    return value;
}

bool PropTextToBool(std::string_view text) {
    return PropTextToEnum(text, {"False", "True"}) != 0;
}

int64_t PropTextToEnum(std::string_view text, const std::vector<std::string>& idents) {
    for (size_t i = 0; i < idents.size(); ++i) {
        if (SameTextNoCase(text, idents[i])) {
            return static_cast<int64_t>(i);
        }
    }
    throw EKelPropertyError("Invalid property value " + Quoted(text));
}

void TKelPropInfo::WriteText(TKelObject& object, const std::string& value) const {
    switch (Kind) {
        case TKelPropKind::String:
        case TKelPropKind::WideText:
            SetText(object, value);
            return;
        case TKelPropKind::Integer:
            SetOrd(object, PropTextToInt(value, INT32_MIN, INT32_MAX));
            return;
        case TKelPropKind::Byte:
            SetOrd(object, PropTextToInt(value, 0, 255));
            return;
        case TKelPropKind::Boolean:
            SetOrd(object, PropTextToBool(value) ? 1 : 0);
            return;
        case TKelPropKind::Enumeration:
            SetOrd(object, PropTextToEnum(value, Idents));
            return;
    }
}

std::string TKelPropInfo::ReadText(const TKelObject& object) const {
    switch (Kind) {
        case TKelPropKind::String:
        case TKelPropKind::WideText:
            return GetText(object);
        case TKelPropKind::Integer:
        case TKelPropKind::Byte:
            return std::to_string(GetOrd(object));
        case TKelPropKind::Boolean:
            return GetOrd(object) != 0 ? "True" : "False";
        case TKelPropKind::Enumeration: {
            int64_t ord = GetOrd(object);
            if (ord >= 0 && ord < static_cast<int64_t>(Idents.size())) {
                return Idents[static_cast<size_t>(ord)];
            }
            return std::to_string(ord);
        }
    }
    return {};
}

}  // namespace gw
