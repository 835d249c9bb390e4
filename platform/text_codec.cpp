/*
 * Converts between the game's 8-bit Latin-1 text and UTF-8. Decoding keeps only ASCII and two-byte
 * sequences led by 0xC2 or 0xC3, while encoding writes each byte above 0x7F as two bytes.
 */
#include "platform/text_codec.h"

namespace platform {

std::string Latin1FromUtf8(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A stray trail byte or an invalid lead byte counts as length 1 and is skipped.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end stops decoding.
        if (i + length > text.size()) {
            break;
        }
        if (length == 1 && lead < 0x80) {
            out.push_back(static_cast<char>(lead));
        } else if (length == 2 && (lead == 0xC2 || lead == 0xC3)) {
            const auto trail = static_cast<unsigned char>(text[i + 1]);
            if ((trail & 0xC0) == 0x80) {
                // E.g. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
                out.push_back(static_cast<char>(((lead & 0x1F) << 6) | (trail & 0x3F)));
            }
        }
        i += length;
    }
    return out;
}

std::string Utf8FromLatin1(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

}  // namespace platform
