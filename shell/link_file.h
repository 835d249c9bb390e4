#pragma once

#include <string>

namespace gw {

// A web address the game may hand to the desktop: "http://" or "https://" followed by
// printable characters without blanks. Anything else (a local program, a file, a script
// address) is never opened from a data file.
bool IsWebAddress(const std::string& text);

// The address a link names: the text itself when it is a web address, otherwise the "URL="
// line of the link file at `path` (an internet shortcut: "[InternetShortcut]" and
// "URL=https://..."). Empty when there is no file or no web address in it.
std::string ResolveLink(const std::string& text, const std::string& path);

}  // namespace gw
