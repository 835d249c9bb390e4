#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw {

// Value of a one-line record's attribute: the text after the first `name="` up to the next
// double quote; empty when the attribute or its closing quote is missing.
std::string GetAttrValue(std::string_view line, std::string_view name);

// The n-th word (1-based) of `text`, words being separated by spaces and tabs; "%&" beyond the
// last word (and for n < 1).
std::string GetWord(std::string_view text, int n);

// A whole decimal integer (optional minus sign, nothing else around it); none otherwise.
std::optional<int> ParseInt(std::string_view text);

}  // namespace gw
