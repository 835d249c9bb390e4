/*
 * Breaks text with embedded brace markup into positioned word runs for a rich label.
 * LayoutRichText scans the text, passes each plain stretch to Layouter::Text and each "{...}" tag,
 * converted to UTF-8, to Layouter::Markup, then calls Finish once to close the last line and take
 * the result. Layouter keeps a pen position, the index of the first run on the current line, a
 * stack of block alignments and table-cell state. Runs get their final x only when their line or
 * cell is closed and aligned. Outside tables, lines wrap by font width; inside a table, only
 * explicit breaks end a line.
 */
#include "ui/rich_layout.h"

#include <algorithm>
#include <optional>

#include "core/published_property.h"
#include "core/wide_text.h"

namespace gw {

namespace {

// The number of "WORD n/" markup, or nothing when the markup is not that word or not a number.
std::optional<int> NumberAfter(const std::string& markup, const std::string& word) {
    const std::string head = word + " ";
    // The markup needs at least one character between "WORD " and the closing slash. For example,
    // "BR 12/" passes and yields 12, while "BR /" and "BR 12" yield nothing.
    if (markup.size() < head.size() + 2 || markup.compare(0, head.size(), head) != 0 || markup.back() != '/') {
        return std::nullopt;
    }
    // PropTextToInt gets the bounds -100000 and 100000, and a PropertyError it throws becomes "no
    // number", so bad markup is skipped rather than thrown.
    try {
        return static_cast<int>(
            PropTextToInt(std::string_view(markup).substr(head.size(), markup.size() - head.size() - 1), -100000, 100000));
    } catch (const PropertyError&) {
        return std::nullopt;
    }
}

class Layouter {
public:
    Layouter(const UiFont& font, int areaWidth, TextAlignment alignment)
        : font_(font), area_(areaWidth), height_(font.FontHeight()), align_{alignment} {}

    void Text(std::u16string_view text);
    void Markup(const std::string& markup);
    RichLayout Finish();

private:
    void Word(std::u16string_view word);
    void EndLine(int advance);
    void EndCell();
    void StartCell(int width, TextAlignment alignment);
    // Runs are appended in order, so the current line holds exactly the runs from lineFirst_ to
    // the end.
    bool LineEmpty() const { return out_.Runs.size() == lineFirst_; }
    void Align(size_t first, int left, int width, TextAlignment alignment);
    bool Alignment(const std::string& markup);

    const UiFont& font_;
    int area_;
    int height_;
    RichLayout out_;
    // Alignment stack: it starts with the caller's alignment, block markup pushes onto it, and
    // Alignment never pops the last entry, so back() always has a value.
    std::vector<TextAlignment> align_;
    // Taken from the stack top when a line gets its first run, so a block closed mid-line does not
    // change that line.
    TextAlignment lineAlign_ = taLeft;
    size_t lineFirst_ = 0;
    int x_ = 0;
    int y_ = 0;
    // Index into LinkActions of the open link, given to each new run; -1 outside links.
    int link_ = -1;
    bool table_ = false;
    bool cell_ = false;
    // Left edge of the current cell. Closed cells advance it by their declared width, and EndLine
    // resets it to 0.
    int cellLeft_ = 0;
    int cellWidth_ = 0;
    TextAlignment cellAlign_ = taLeft;
    size_t cellFirst_ = 0;
};

void Layouter::Text(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Every character at or below space, newlines included, only advances the pen by one space
        // width; line breaks come solely from markup or wrapping.
        if (text[i] <= u' ') {
            x_ += font_.TextWidth(u" ");
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] > u' ') ++end;
        Word(text.substr(i, end - i));
        i = end;
    }
}

void Layouter::Word(std::u16string_view word) {
    const int width = font_.TextWidth(word);
    // Wrapping needs x_ > 0, so a word wider than the whole area still lands alone on a line
    // instead of looping on empty lines.
    if (!table_ && x_ > 0 && x_ + width > area_) {
        EndLine(height_);
    }
    if (LineEmpty()) {
        lineAlign_ = align_.back();
    }
    // The run's x is provisional; Align shifts it when the line or cell closes.
    out_.Runs.push_back({std::u16string(word), x_, y_, width, link_});
    x_ += width;
}

// Shifts runs [first, end) so their span sits in [left, left+width). Example: width 200 and runs
// covering 0..80 leave room 120, so center shifts by 60 and right by 120. Room can be negative,
// which shifts center and right content leftward.
void Layouter::Align(size_t first, int left, int width, TextAlignment alignment) {
    int right = left;
    for (size_t i = first; i < out_.Runs.size(); ++i) {
        right = std::max(right, out_.Runs[i].X + out_.Runs[i].Width);
    }
    const int room = width - (right - left);
    const int shift = alignment == taCenter ? room / 2 : alignment == taRight ? room : 0;
    for (size_t i = first; i < out_.Runs.size(); ++i) {
        out_.Runs[i].X += shift;
    }
}

void Layouter::EndLine(int advance) {
    // In a table, the open cell is aligned inside its declared width; otherwise the whole line is
    // aligned across the area.
    if (table_) {
        EndCell();
    } else {
        Align(lineFirst_, 0, area_, lineAlign_);
    }
    // The overall width is the rightmost run edge after alignment.
    for (size_t i = lineFirst_; i < out_.Runs.size(); ++i) {
        out_.Width = std::max(out_.Width, out_.Runs[i].X + out_.Runs[i].Width);
    }
    // advance is the line height for ordinary breaks, or the number from "BR n/", which may be
    // zero or negative.
    y_ += advance;
    x_ = 0;
    cellLeft_ = 0;
    lineFirst_ = out_.Runs.size();
    ++out_.Lines;
}

void Layouter::EndCell() {
    if (cell_) {
        Align(cellFirst_, cellLeft_, cellWidth_, cellAlign_);
        // Cells sit side by side by declared width, whatever their content's width.
        cellLeft_ += cellWidth_;
        x_ = cellLeft_;
        cell_ = false;
    }
}

void Layouter::StartCell(int width, TextAlignment alignment) {
    EndCell();
    cell_ = true;
    // Negative widths become 0, so cellLeft_ never moves backwards.
    cellWidth_ = std::max(width, 0);
    cellAlign_ = alignment;
    cellFirst_ = out_.Runs.size();
    x_ = cellLeft_;
}

bool Layouter::Alignment(const std::string& markup) {
    static const std::pair<const char*, TextAlignment> kBlocks[] = {
        {"Left", taLeft}, {"Center", taCenter}, {"Right", taRight}, {"Justify", taLeft}};
    // "Justify" is accepted but lays out as left. Each name is matched both as an opening tag and
    // as "/name".
    for (const auto& [name, alignment] : kBlocks) {
        if (markup == name) {
            // A block starts on a line of its own.
            if (!LineEmpty()) EndLine(height_);
            align_.push_back(alignment);
            return true;
        }
        if (markup == std::string("/") + name) {
            // A closing tag pops whatever is on top, not necessarily the same alignment.
            if (align_.size() > 1) align_.pop_back();
            return true;
        }
    }
    return false;
}

void Layouter::Markup(const std::string& markup) {
    static const std::pair<const char*, TextAlignment> kCells[] = {
        {"TLeft", taLeft}, {"TCenter", taCenter}, {"TRight", taRight}};
    // The bare "BR/" breaks by the font height; "BR n/" breaks by n pixels.
    if (markup == "BR/") return EndLine(height_);
    if (auto n = NumberAfter(markup, "BR")) return EndLine(*n);
    // "HR n/" only moves the pen by n and adds no run.
    if (auto n = NumberAfter(markup, "HR")) {
        x_ += *n;
        return;
    }
    if (Alignment(markup)) return;
    if (markup == "Table") {
        if (!LineEmpty()) EndLine(height_);
        table_ = true;
        return;
    }
    if (markup == "/Table") {
        // An open cell with no runs still needs EndLine to close it, so the row counts as a line.
        if (!LineEmpty() || cell_) EndLine(height_);
        table_ = cell_ = false;
        return;
    }
    for (const auto& [name, alignment] : kCells) {
        // Cell markup outside a table matches nothing and is ignored.
        if (auto n = NumberAfter(markup, name); n && table_) return StartCell(*n, alignment);
    }
    if (markup.rfind("Link Action", 0) == 0) {
        // The action is the text after the first '='; without '=', no link opens and link_ keeps
        // its value.
        const size_t eq = markup.find('=');
        if (eq != std::string::npos) {
            link_ = static_cast<int>(out_.LinkActions.size());
            out_.LinkActions.push_back(markup.substr(eq + 1));
        }
        return;
    }
    if (markup == "/Link") link_ = -1;
}

RichLayout Layouter::Finish() {
    if (!LineEmpty() || cell_) {
        EndLine(height_);
    }
    // y_ already includes the advance of the last line, so Height covers it fully.
    out_.Height = y_;
    return std::move(out_);
}

}  // namespace

RichLayout LayoutRichText(const std::u16string& text, const UiFont& font, int areaWidth,
                              TextAlignment alignment) {
    Layouter layouter(font, areaWidth, alignment);
    std::u16string plain;
    size_t i = 0;
    while (i < text.size()) {
        // Only '{' is special; a lone '}' stays as text.
        if (text[i] != u'{') {
            plain += text[i++];
            continue;
        }
        // "{{" gives a literal '{'. For example, "a{{b" lays out as "a{b".
        if (i + 1 < text.size() && text[i + 1] == u'{') {
            plain += u'{';
            i += 2;
            continue;
        }
        // An unclosed '{' and everything after it are taken as plain text.
        const size_t close = text.find(u'}', i);
        if (close == std::u16string::npos) {
            plain += text.substr(i);
            break;
        }
        // Pending text is laid out before the markup so that runs and markup effects keep their
        // order.
        layouter.Text(plain);
        plain.clear();
        layouter.Markup(WideToUtf8(std::u16string_view(text).substr(i + 1, close - i - 1)));
        i = close + 1;
    }
    layouter.Text(plain);
    return layouter.Finish();
}

}  // namespace gw
