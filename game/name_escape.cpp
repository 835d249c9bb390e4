/*
 * Converts player names to and from their stored attribute form using one shared table of five
 * character and entity pairs. Escaping swaps each listed character for its entity. Unescaping
 * scans left to right and tries the table at each position, so both directions always follow the
 * same table.
 */
#include "game/name_escape.h"

#include <array>
#include <utility>

namespace gw {
namespace {

constexpr std::array<std::pair<char, std::string_view>, 5> kEntities = {{
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"},
}};

}  // namespace

std::string EscapeName(std::string_view name) {
    std::string out;
    for (const char ch : name) {
        std::string_view entity;
        for (const auto& [plain, escaped] : kEntities) {
            if (ch == plain) {
                entity = escaped;
            }
        }
        if (entity.empty()) {
            out += ch;
        } else {
            out += entity;
        }
    }
    return out;
}

std::string UnescapeName(std::string_view stored) {
    std::string out;
    std::size_t i = 0;
    while (i < stored.size()) {
        bool matched = false;
        for (const auto& [plain, escaped] : kEntities) {
            // substr stops at the end of the string, so a cut-off entity at the very end does not
            // match and its characters are copied as they are.
            if (stored.substr(i, escaped.size()) == escaped) {
                out += plain;
                i += escaped.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += stored[i++];
        }
    }
    return out;
}

}  // namespace gw
