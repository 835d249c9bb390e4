#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/focused_object.h"
#include "ui/label.h"

namespace gw {

class Slider;

// A column definition or a cell: the fields a cell list entry may set. A cell's unset font and
// colour come from its column.
struct GridCell {
    int Width = 0;
    std::string FontName;
    std::optional<int> Color;
    std::u16string Text;
    TextAlignment Alignment = taLeft;
    TextLayout Layout = tlTop;
    int TextShiftLeft = 0;
    int TextShiftTop = 0;
    std::string Picture;
    PictureHorizontalAlign PictureHAlign = phaLeft;
    PictureVerticalAlign PictureVAlign = pvaTop;
    int PictureShiftLeft = 0;
    int PictureShiftTop = 0;
};

// Entries of a cell list: Name="Value" pairs separated by blanks, entries by ";" outside quotes.
// Throws PropertyError for a number or identifier that does not convert.
std::vector<GridCell> ParseCellList(const std::string& text);

// A table of rows and columns in bitmap fonts, with an optional fixed header row, a selected row
// marked by a cursor picture, and scrolling by mouse, wheel and keys. Rows are numbered from 0,
// the header not counted.
class Grid : public FocusedObject {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void GetPictureNames(std::string& names) const override;
    void KeyDown(NamedObject* sender, uint16_t& key, ShiftState shift) override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(NamedObject* sender, ShiftState shift, int x, int y) override;
    void MouseWheel(NamedObject* sender, ShiftState shift, int wheelDelta, Point mousePos,
                    bool& handled) override;
    void Draw() override;

    void AddColumns(const std::string& list);
    void AddCells(const std::string& utf8List);
    void SetHeaderCells(const std::string& utf8List);
    void SetFixedRow(bool value);
    bool FixedRow() const { return fixedRow_; }
    // Selects a row (kept within the rows) and scrolls it into view; queues OnMouseDown.
    void SetPosition(int value);
    int Position() const { return position_; }
    void SetLinkedObjectName(const std::string& value);
    // Stores the name without linking back (the slider links itself).
    void StoreLinkedObjectName(const std::string& value) { linkedName_ = value; }
    const std::string& LinkedObjectName() const { return linkedName_; }
    Slider* LinkedSlider() const;

    void ClearRows();
    std::string SelectedText() const;
    // The text a cell shows: numeric texts get the thousands delimiter.
    std::u16string DisplayText(const std::u16string& text) const;

    // Rows including the header when FixedRow is on.
    int RowCount() const { return DataRows() + (fixedRow_ ? 1 : 0); }
    int DataRows() const;
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // The last selectable row: the row count less one, less one more for the header.
    int LastRow() const { return RowCount() - (fixedRow_ ? 2 : 1); }
    int FirstVisibleRow() const { return top_; }
    int VisibleRows() const;
    int RowsAreaTop() const;
    int PointedRow() const { return pointedRow_; }

    std::string CursorPicture;
    uint8_t NotActiveCursorAlpha = 255;
    int RowsHeight = 0;
    int BorderWidth = 0;
    std::string FixedFontName;
    int FixedColor = 0;
    int DivisorHeight = 0;
    int RowMouseOverColor = 0;
    std::string Delimiter;

private:
    void ScrollIntoView();
    void Step(int delta, int pageRows);
    void AfterKey();
    void DrawRow(const GridCell* cells, int top, bool header, bool pointed);
    void DrawCell(const GridCell& cell, const GridCell& column, int left, int top, bool header, bool pointed);

    std::vector<GridCell> columns_;
    std::vector<GridCell> header_;
    std::vector<GridCell> cells_;
    bool fixedRow_ = false;
    std::string linkedName_;
    int position_ = -1;
    int top_ = 0;
    int pointedRow_ = -1;
};

}  // namespace gw
