/*
 * Reads integers, booleans and strings out of XML attribute text. ParseXmlInt trims the text and
 * drops one leading '+' before ParseInt. The other readers differ only in what happens when the
 * text is bad or the attribute is missing: the value becomes 0, the function throws, or a fallback
 * is returned.
 */
#include "game/xml_values.h"

#include <charconv>

#include "core/game_error.h"
#include "core/text_helpers.h"
#include "core/xml_text.h"

namespace gw {

std::optional<int> ParseXmlInt(std::string_view text) {
    const std::string t = Trim(text);
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    return ParseInt(digits);
}

int IntOrZero(std::string_view text) { return ParseXmlInt(text).value_or(0); }

int StrictInt(std::string_view text) {
    if (auto v = ParseXmlInt(text)) {
        return *v;
    }
    throw GameError("'" + std::string(text) + "' is not a valid integer value");
}

bool StrictBool(std::string_view text) {
    const std::string t = Trim(text);
    std::string lower;
    for (const char c : t) {
        // Lowercases ASCII letters only, so "TRUE" and "False" match.
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    // Example: " 2 " is not a word, parses as 2 and gives true.
    if (auto v = ParseXmlInt(t)) {
        return *v != 0;
    }
    throw GameError("'" + std::string(text) + "' is not a valid boolean value");
}

std::optional<std::string> Attr(const XmlTag& tag, std::string_view name) {
    if (const XmlAttribute* a = tag.AttributeByName(name)) {
        return a->Value;
    }
    return std::nullopt;
}

int AttrIntOrZero(const XmlTag& tag, std::string_view name) { return IntOrZero(Attr(tag, name).value_or("")); }

int AttrStrictInt(const XmlTag& tag, std::string_view name, int fallback) {
    const auto value = Attr(tag, name);
    // A missing attribute gives the fallback, but one that is present and not an integer throws.
    return value ? StrictInt(*value) : fallback;
}

std::string RequiredAttr(const XmlTag& tag, std::string_view name) {
    if (auto value = Attr(tag, name)) {
        return *value;
    }
    throw GameError("Attribute " + std::string(name) + " is missing in tag " + tag.Name + "!");
}

}  // namespace gw
