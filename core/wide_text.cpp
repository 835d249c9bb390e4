/*
 * Converts between UTF-8 bytes and 16-bit text and never fails. Decoding replaces every byte it
 * cannot use with '?', and encoding writes each 16-bit unit as one to three bytes.
 */
#include "core/wide_text.h"

#include <cstdint>

namespace gw {

namespace {

// Number of continuation bytes after a lead byte, or -1 for a byte that cannot start a character.
int TrailCount(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 2;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 3;
    }
    return -1;
}

}  // namespace

std::u16string Utf8ToWide(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int trail = TrailCount(lead);
        // A bad lead byte, or one whose sequence would run past the end, gives '?' and advances
        // one byte, so each continuation byte after it also becomes '?'.
        if (trail < 0 || i + static_cast<size_t>(trail) >= text.size()) {
            out.push_back(u'?');
            ++i;
            continue;
        }
        // The lead byte keeps its low 6 - trail bits. For example, C3 A9 gives 0x03, then (0x03 <<
        // 6) | 0x29 = 0xE9.
        uint32_t code = trail == 0 ? lead : (lead & (0x3Fu >> trail));
        bool valid = true;
        for (int k = 1; k <= trail; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            out.push_back(u'?');
            ++i;
            continue;
        }
        // A four-byte sequence decodes above 0xFFFF; it becomes a single '?', and all of its bytes
        // are consumed.
        out.push_back(code > 0xFFFF ? u'?' : static_cast<char16_t>(code));
        i += static_cast<size_t>(trail) + 1;
    }
    return out;
}

std::string WideToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t ch : text) {
        auto c = static_cast<uint32_t>(ch);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // For example, 0x20AC gives E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace gw
