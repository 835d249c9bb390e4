/*
 * Decides which address a link may open. A given http or https address is used as is; otherwise
 * the first "URL=" line of the link file decides. The result is either a checked web address or
 * empty.
 */
#include "shell/link_file.h"

#include <fstream>

namespace gw {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if ((text[i] | 0x20) != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::string TrimLineEnd(std::string line) {
    // This strips the carriage return of CRLF lines and any trailing blanks, so the URL value
    // passes the blank check in IsWebAddress.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

}  // namespace

bool IsWebAddress(const std::string& text) {
    const size_t schemeEnd = StartsWithNoCase(text, "https://") ? 8 : StartsWithNoCase(text, "http://") ? 7 : 0;
    if (schemeEnd == 0 || text.size() == schemeEnd) {
        return false;
    }
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

std::string ResolveLink(const std::string& text, const std::string& path) {
    if (IsWebAddress(text)) {
        return text;
    }
    std::ifstream file(path, std::ios::binary);
    // Only the first "url=" line is used, even if its value is rejected. A missing file reads no
    // lines and gives an empty result.
    for (std::string line; std::getline(file, line);) {
        line = TrimLineEnd(line);
        if (StartsWithNoCase(line, "url=")) {
            const std::string url = line.substr(4);
            return IsWebAddress(url) ? url : std::string();
        }
    }
    return {};
}

}  // namespace gw
