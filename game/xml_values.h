#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/xml_tag.h"

namespace gw {

// Value readers for the game's XML data files.

// Decimal integer text (surrounding blanks allowed); nullopt when it is not one 32-bit integer.
std::optional<int> ParseXmlInt(std::string_view text);

// An "integer" value: text that is not an integer counts as 0.
int IntOrZero(std::string_view text);

// A "strict integer" value: text that is not an integer raises the conversion error.
int StrictInt(std::string_view text);

// "true"/"false" in any case, or an integer (0 is false); anything else raises.
bool StrictBool(std::string_view text);

// The attribute's value, or nullopt when the tag has no such attribute.
std::optional<std::string> Attr(const XmlTag& tag, std::string_view name);

int AttrIntOrZero(const XmlTag& tag, std::string_view name);
int AttrStrictInt(const XmlTag& tag, std::string_view name, int fallback);
// A required attribute: missing raises.
std::string RequiredAttr(const XmlTag& tag, std::string_view name);

}  // namespace gw
