/*
 * Selection, scrolling and drawing for Grid. position_ is the selected data row, top_ is the first
 * data row on screen, and pointedRow_ is the on-screen row under the mouse, counted from top_ (-1
 * when there is none). Keys, the wheel and left clicks move position_ and top_ and pass the row to
 * a linked slider; Draw paints the cursor, the header and then the visible rows. cells_ holds the
 * rows one after another, with columns_.size() cells per row.
 */
#include <algorithm>

#include "ui/grid.h"
#include "ui/interface_engine.h"
#include "ui/slider.h"

namespace gw {

namespace {

constexpr uint16_t kKeyPageUp = 33;
constexpr uint16_t kKeyPageDown = 34;
constexpr uint16_t kKeyEnd = 35;
constexpr uint16_t kKeyHome = 36;
constexpr uint16_t kKeyUp = 38;
constexpr uint16_t kKeyDown = 40;

}  // namespace

// The screen y of the first data row sits below the border and, with FixedRow on, below the header
// row and its divisor; e.g. AbsTop 100, BorderWidth 2, RowsHeight 20 and DivisorHeight 4 give 126.
int Grid::RowsAreaTop() const {
    return AbsTop + BorderWidth + (fixedRow_ ? RowsHeight + DivisorHeight : 0);
}

int Grid::VisibleRows() const {
    if (RowsHeight <= 0) {
        return 0;
    }
    // Only whole rows count, never more than there are: height 200, border 2 and a 20+4 header
    // leave 172, so 8 rows of 20 with enough data.
    const int area = height_ - 2 * BorderWidth - (fixedRow_ ? RowsHeight + DivisorHeight : 0);
    return std::clamp(area / RowsHeight, 0, DataRows());
}

void Grid::ScrollIntoView() {
    // It takes at least one row, so with no visible area the selection still becomes the top row;
    // e.g. 5 visible rows, top_ 0 and position_ 7 scroll top_ to 3.
    const int v = std::max(VisibleRows(), 1);
    if (position_ >= top_ + v) {
        top_ = position_ - v + 1;
    }
    if (position_ < top_) {
        top_ = std::max(position_, 0);
    }
}

void Grid::SetPosition(int value) {
    if (RowsHeight <= 0) {
        return;
    }
    // Only rows that exist can be selected, so drawing and reading never leave the table.
    value = std::clamp(value, 0, std::max(LastRow(), 0));
    const bool changed = value != position_;
    position_ = value;
    ScrollIntoView();
    // OnMouseDown is queued even when the row stays the same, only without the sound.
    QueueEvent(changed ? SoundMouseDown : std::string(), OnMouseDown);
    Invalidate();
}

// This is the shared ending of key and wheel moves: the event and its sound are always queued, and
// the slider follows the new row.
void Grid::AfterKey() {
    QueueEvent(SoundMouseDown, OnMouseDown);
    if (Slider* slider = LinkedSlider()) {
        slider->SetPosition(position_);
    }
    Invalidate();
}

void Grid::Step(int delta, int pageRows) {
    const int v = VisibleRows();
    const int last = std::max(LastRow(), 0);
    const int sel = std::max(position_, 0);
    // A page moves the selection and top_ by the same amount, with top_ kept to the last full
    // page; ScrollIntoView repairs the selection where the clamps differ. With 8 of 30 rows
    // visible and a page of 7, row 3 at top_ 0 becomes row 10 at top_ 7.
    if (pageRows > 0) {
        position_ = std::clamp(sel + delta * pageRows, 0, last);
        top_ = std::clamp(top_ + delta * pageRows, 0, std::max(DataRows() - v, 0));
        ScrollIntoView();
        return;
    }
    // A single step scrolls only from the edge row: row 4 with top_ 4 goes Up to top_ 3 and
    // selects 3; with top_ 0 and 8 visible, Down from row 7 gives top_ 1 and selects 8.
    if (delta < 0) {
        if (sel == top_ && top_ > 0) --top_;
        position_ = sel > top_ ? sel - 1 : sel;
    } else {
        if (sel != last && sel == top_ + v - 1) ++top_;
        position_ = sel < top_ + v - 1 && sel < last ? sel + 1 : sel;
    }
}

void Grid::KeyDown(NamedObject*, uint16_t& key, ShiftState) {
    if (!Focused()) {
        return;
    }
    // Page keys move one row less than is visible, and at least one, so 8 visible rows give 7.
    const int page = std::max(VisibleRows() - 1, 1);
    switch (key) {
        case kKeyUp: Step(-1, 0); break;
        case kKeyDown: Step(1, 0); break;
        case kKeyPageUp: Step(-1, page); break;
        case kKeyPageDown: Step(1, page); break;
        case kKeyHome: top_ = position_ = 0; break;
        case kKeyEnd:
            position_ = std::max(LastRow(), 0);
            top_ = std::max(DataRows() - VisibleRows(), 0);
            break;
        // Other keys return here, so no event is queued and the linked slider is not told.
        default: return;
    }
    AfterKey();
}

void Grid::MouseWheel(NamedObject*, ShiftState, int wheelDelta, Point, bool& handled) {
    if (!Focused() || wheelDelta == 0) {
        return;
    }
    // Only the sign counts: a positive delta moves up one row and a negative one moves down one.
    Step(wheelDelta > 0 ? -1 : 1, 0);
    handled = true;
    AfterKey();
}

void Grid::MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    FocusedObject::MouseDown(sender, button, shift, x, y);
    if (button != mbLeft || !IsInside(x, y) || RowsHeight <= 0) {
        return;
    }
    const int rowsTop = RowsAreaTop();
    if (y < rowsTop || y >= rowsTop + VisibleRows() * RowsHeight) {
        return;
    }
    // The selected row is the visible row under the pointer plus top_, capped at the last row:
    // rowsTop 126, RowsHeight 20, y 170 and top_ 3 select row 5.
    position_ = std::min((y - rowsTop) / RowsHeight + top_, std::max(LastRow(), 0));
    if (Slider* slider = LinkedSlider()) {
        slider->SetPosition(position_);
    }
    if ((shift & ssDouble) != 0) {
        QueueEvent(SoundMouseDown, OnDblClick);
    }
    Invalidate();
}

void Grid::MouseMove(NamedObject*, ShiftState, int x, int y) {
    const bool inside = IsInside(x, y);
    const int rowsTop = RowsAreaTop();
    int row = -1;
    if (inside && RowsHeight > 0 && y >= rowsTop && y < rowsTop + VisibleRows() * RowsHeight) {
        row = (y - rowsTop) / RowsHeight;
    }
    // The grid redraws while the pointer is inside and once more on leaving, so the hover colour
    // is cleared.
    if (inside || MouseOver) {
        Invalidate();
    }
    pointedRow_ = row;
    MouseOver = inside;
}

void Grid::Draw() {
    FocusedObject::Draw();
    UiGraphic* graphic = Graphic();
    const int cols = ColumnCount();
    if (graphic == nullptr || cols == 0 || RowsHeight <= 0) {
        return;
    }
    const int rowsTop = RowsAreaTop();
    // The cursor goes first so the row texts are drawn over it; it is centred vertically in the
    // selected row and shown at its full picture alpha only while the grid is focused.
    if (DataRows() > 0 && position_ >= 0) {
        int cw = 0;
        int ch = 0;
        PictureSize(CursorPicture, cw, ch);
        const int y = rowsTop + (position_ - top_) * RowsHeight + (RowsHeight - ch) / 2;
        if (Focused()) {
            graphic->Draw(CursorPicture, "", BlendingMode, AbsLeft + BorderWidth, y, PictureAlpha(), nullptr);
        } else {
            graphic->DrawColoredAlpha(CursorPicture, AbsLeft + BorderWidth, y, 0, NotActiveCursorAlpha);
        }
    }
    if (fixedRow_ && header_.size() == columns_.size()) {
        DrawRow(header_.data(), AbsTop + BorderWidth, true, false);
    }
    const int v = VisibleRows();
    for (int r = 0; r < v && top_ + r < DataRows(); ++r) {
        const size_t first = static_cast<size_t>(top_ + r) * columns_.size();
        DrawRow(&cells_[first], rowsTop + r * RowsHeight, false, r == pointedRow_);
    }
}

void Grid::DrawRow(const GridCell* cells, int top, bool header, bool pointed) {
    int left = AbsLeft + BorderWidth;
    for (size_t c = 0; c < columns_.size(); ++c) {
        DrawCell(cells[c], columns_[c], left, top, header, pointed);
        left += columns_[c].Width;
    }
}

void Grid::DrawCell(const GridCell& cell, const GridCell& column, int left, int top, bool header,
                        bool pointed) {
    InterfaceEngine* engine = Interface();
    UiGraphic* graphic = Graphic();
    if (!cell.Picture.empty()) {
        int pw = 0;
        int ph = 0;
        PictureSize(cell.Picture, pw, ph);
        // The picture is placed within the column width and row height, then shifted: a width of
        // 100 and a centred picture of 20 give 40.
        const int px = cell.PictureHAlign == phaLeft ? 0 : cell.PictureHAlign == phaCenter ? (column.Width - pw) / 2
                                                                                              : column.Width - pw;
        const int py = cell.PictureVAlign == pvaTop ? 0 : cell.PictureVAlign == pvaCenter ? (RowsHeight - ph) / 2
                                                                                           : RowsHeight - ph;
        graphic->Draw(cell.Picture, "", BlendingMode, left + px + cell.PictureShiftLeft, top + py + cell.PictureShiftTop,
                      PictureAlpha(), nullptr);
    }
    const std::string& fontName = header && !FixedFontName.empty() ? FixedFontName
                                  : !cell.FontName.empty()         ? cell.FontName
                                  : !column.FontName.empty()       ? column.FontName
                                                                   : std::string("KelUnicode");
    UiFont* font = engine != nullptr && engine->Fonts != nullptr ? engine->Fonts->FindFont(fontName) : nullptr;
    if (font == nullptr || cell.Text.empty()) {
        return;
    }
    const std::u16string text = header ? cell.Text : DisplayText(cell.Text);
    const int tw = font->TextWidth(text);
    // A cell overrides its column only with a non-default value, so a cell set to left or top
    // still takes its column's setting.
    const TextAlignment align = cell.Alignment != taLeft ? cell.Alignment : column.Alignment;
    const TextLayout layout = cell.Layout != tlTop ? cell.Layout : column.Layout;
    const int x = align == taCenter ? (column.Width - tw) / 2 : align == taRight ? column.Width - tw : 0;
    const int h = font->FontHeight();
    const int y = layout == tlCenter ? (RowsHeight - h) / 2 : layout == tlBottom ? RowsHeight - h : 0;
    // The header colour comes first, then the hover colour for the pointed row, then the cell's
    // colour, the column's, and 0.
    const int color = header ? FixedColor : pointed ? RowMouseOverColor : cell.Color.value_or(column.Color.value_or(0));
    font->DrawText(left + x + column.TextShiftLeft + cell.TextShiftLeft, top + y + column.TextShiftTop + cell.TextShiftTop,
                   text, 255, color);
}

}  // namespace gw
