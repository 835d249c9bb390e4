#pragma once

#include <string>
#include <string_view>

namespace gw {

// Text helpers of the XML reader, also used by other readers. Positions are 1-based like the
// file formats they describe; 0 means "not found".

// Removes every character with a code of 32 or less from both ends.
std::string Trim(std::string_view s);

// 1-based position of the first `subStr` in `s` at or after `start`; 0 when there is none, when
// either string is empty, or when `start` leaves too little room.
size_t PosFrom(std::string_view subStr, std::string_view s, size_t start);

// The text between the first `open` at or after `start` and the next `close` after it (the
// close is searched from the character after the open's first one); empty when either is missing.
std::string ExtractBetween(std::string_view s, std::string_view open, std::string_view close,
                           size_t start);

// Every CR LF pair becomes one space, then every tab one space. Runs of spaces stay.
std::string NormalizeSpaces(std::string_view s);

// The five entities, each replaced over the whole text in a fixed order: &lt; &gt; &amp; &apos;
// &quot;. The order matters: "&amp;lt;" reads as "&lt;", "&amp;quot;" as a double quote.
std::string XMLDecode(std::string_view s);

// Escapes & < > ' and the double quote, ampersand first.
std::string XMLEncode(std::string_view s);

// Trimmed text read as a decimal number with a period as separator, whatever the locale;
// 0 when it is not one complete number.
double StrToFloatZero(std::string_view s);

// Replaces every occurrence of `from` (not empty) by `to`, scanning left to right.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

}  // namespace gw
