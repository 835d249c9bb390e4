/*
 * Turns a caption into wrapped lines ready for justification. PrepareCaption flattens it into one
 * paragraph. WrapCaption measures that paragraph one character at a time with the font and cuts it
 * at spaces. JustifyShare splits a line's spare pixels among its inner spaces. The functions keep
 * no state; WrapCaption breaks only at spaces, so it expects prepared text in which line breaks
 * and tabs are already spaces.
 */
#include "ui/text_wrap.h"

namespace gw {

namespace {

int CharWidth(const UiFont& font, char16_t ch) { return font.TextWidth(std::u16string_view(&ch, 1)); }

LabelLine MakeLine(const UiFont& font, std::u16string text, bool indented) {
    LabelLine line;
    line.Width = font.TextWidth(text);
    int spaces = 0;
    for (char16_t ch : text) {
        spaces += ch == u' ' ? 1 : 0;
    }
    // A trailing space is not one that justification widens: "a b " counts 2 spaces, so Spaces is
    // 1.
    if (!text.empty() && text.back() == u' ') {
        --spaces;
    }
    line.Spaces = spaces;
    line.Text = std::move(text);
    line.Indented = indented;
    return line;
}

}  // namespace

std::u16string PrepareCaption(const std::u16string& caption) {
    std::u16string text = caption;
    // Every trailing character at or below U+0020 goes, control characters included.
    while (!text.empty() && text.back() <= u' ') {
        text.pop_back();
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair is first reduced to its CR, so the pair becomes one space rather than two.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            text.erase(i + 1, 1);
        }
        if (text[i] == u'\r' || text[i] == u'\n' || text[i] == u'\t') {
            text[i] = u' ';
        }
    }
    return text;
}

std::vector<LabelLine> WrapCaption(const std::u16string& text, const UiFont& font, int areaWidth,
                                       const std::function<int(int)>& indent) {
    std::vector<LabelLine> lines;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        int lineIndent = indent(static_cast<int>(lines.size()));
        int available = areaWidth - lineIndent;
        size_t start = i;
        size_t lastSpace = std::u16string::npos;
        int sum = 0;
        while (i < n) {
            int w = CharWidth(font, text[i]);
            // The character that would overflow ends the scan, so i stops at the first character
            // that is not on the line.
            if (sum + w > available) {
                break;
            }
            if (text[i] == u' ') {
                lastSpace = i;
            }
            sum += w;
            ++i;
        }
        size_t end = i;
        if (i < n) {
            if (text[i] == u' ') {
                end = i;  // the line fits up to the space that does not
            } else if (lastSpace != std::u16string::npos) {
                end = lastSpace;
            } else if (i == start) {
                end = start + 1;  // not even one character fits: it gets a line of its own
            }
            i = end;
            // The next line starts past every space at the break: in "ab  cd" broken at index 2, i
            // moves on to 4.
            while (i < n && text[i] == u' ') {
                ++i;
            }
            // The spaces at the break belong to neither line.
            while (end > start && text[end - 1] == u' ') {
                --end;
            }
        }
        // Indented is true for any nonzero indentation, whatever its size.
        lines.push_back(MakeLine(font, text.substr(start, end - start), lineIndent != 0));
    }
    return lines;
}

int JustifyShare(int extra, int spaces, int index) {
    if (spaces <= 0) {
        return 0;
    }
    // With extra 7 over 3 spaces the remainder is 1; the test below holds only for index 2 (3/3 =
    // 1 against 2/3 = 0), so the shares are 2, 2 and 3, which add up to 7.
    const int remainder = extra % spaces;
    // Space j gets a pixel when the running share of the remainder crosses a whole number.
    const bool bonus = (index + 1) * remainder / spaces > index * remainder / spaces;
    return extra / spaces + (bonus ? 1 : 0);
}

}  // namespace gw
