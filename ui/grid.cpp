/*
 * Keeps a table of cells for a focusable grid and reads its column, header and data cells from
 * property text. Columns, the optional fixed header row and the data cells sit in three flat
 * lists, and data rows are cells_ cut by the column count. ParseCellList cuts the text at ';'
 * outside quotes and turns each entry into XML attributes for SetCellField. A linked Slider, found
 * by name in the engine, is pointed back at the grid and has its maximum set to 0 when cells are
 * added, the fixed row is switched or rows are cleared.
 */
#include "ui/grid.h"

#include <algorithm>
#include <memory>

#include "core/xml_tag.h"
#include "core/wide_text.h"
#include "ui/interface_engine.h"
#include "ui/slider.h"

namespace gw {

namespace {

using G = Grid;
constexpr PropKind kInt = PropKind::Integer;

// Numbers are read in the int32 range.
int Int(const std::string& v) { return static_cast<int>(PropTextToInt(v, INT32_MIN, INT32_MAX)); }

template <class E>
E Enum(const std::string& v, const std::vector<std::string>& idents) {
    return static_cast<E>(PropTextToEnum(v, idents));
}

void SetCellField(GridCell& c, const std::string& name, const std::string& v) {
    // Unknown attribute names are ignored; an enum value maps to its position in the identifier
    // list, so "taCenter" gives 1.
    if (name == "Width") c.Width = Int(v);
    else if (name == "FontName") c.FontName = v;
    else if (name == "Color") c.Color = Int(v);
    else if (name == "Text") c.Text = Utf8ToWide(v);
    else if (name == "Alignment") c.Alignment = Enum<TextAlignment>(v, {"taLeft", "taCenter", "taRight", "taJustify"});
    else if (name == "Layout") c.Layout = Enum<TextLayout>(v, {"tlTop", "tlCenter", "tlBottom"});
    else if (name == "TextShiftLeft") c.TextShiftLeft = Int(v);
    else if (name == "TextShiftTop") c.TextShiftTop = Int(v);
    else if (name == "Picture") c.Picture = v;
    else if (name == "PictureHAlign") c.PictureHAlign = Enum<PictureHorizontalAlign>(v, {"phaLeft", "phaCenter", "phaRight"});
    else if (name == "PictureVAlign") c.PictureVAlign = Enum<PictureVerticalAlign>(v, {"pvaTop", "pvaCenter", "pvaBottom"});
    else if (name == "PictureShiftLeft") c.PictureShiftLeft = Int(v);
    else if (name == "PictureShiftTop") c.PictureShiftTop = Int(v);
}

GridCell ParseCell(const std::string& entry) {
    XmlTag holder;
    // The entry is read as the attributes of a Cell element, as in Width="80" Text="Name"; a tag
    // that does not parse gives a default cell.
    XmlTag* tag = holder.AddTagByString("Cell " + entry);
    GridCell cell;
    for (int i = 0; tag != nullptr && i < tag->AttributeCount(); ++i) {
        const XmlAttribute* a = tag->GetAttribute(i);
        SetCellField(cell, a->Name, a->Value);
    }
    return cell;
}

void AddProps(std::vector<PropInfo>& p) {
    // Write-only properties: reading gives the empty text, writing calls the setter.
    auto writeOnly = [](const char* name, void (G::*set)(const std::string&), PropKind kind) {
        return TextProp<G>(
            name, [](const G&) { return std::string(); }, [set](G& g, const std::string& v) { (g.*set)(v); }, kind);
    };
    p.push_back(MemberOrd<G, int>("Position", kInt, &G::Position, &G::SetPosition));
    p.push_back(MemberText<G>("LinkedObjectName", &G::LinkedObjectName, &G::SetLinkedObjectName));
    p.push_back(FieldProp<G>("CursorPicture", &G::CursorPicture));
    p.push_back(FieldOrd<G, uint8_t>("NotActiveCursorAlpha", PropKind::Byte, &G::NotActiveCursorAlpha));
    p.push_back(FieldOrd<G, int>("RowsHeight", kInt, &G::RowsHeight));
    p.push_back(FieldOrd<G, int>("BorderWidth", kInt, &G::BorderWidth));
    p.push_back(MemberOrd<G, bool>("FixedRow", PropKind::Boolean, &G::FixedRow, &G::SetFixedRow));
    p.push_back(FieldProp<G>("FixedFontName", &G::FixedFontName));
    p.push_back(FieldOrd<G, int>("FixedColor", kInt, &G::FixedColor));
    p.push_back(FieldOrd<G, int>("DivisorHeight", kInt, &G::DivisorHeight));
    p.push_back(FieldOrd<G, int>("RowMouseOverColor", kInt, &G::RowMouseOverColor));
    p.push_back(writeOnly("AddColumns", &G::AddColumns, PropKind::String));
    p.push_back(writeOnly("AddCells", &G::AddCells, PropKind::WideText));
    // The Cells property overwrites the header, or the first data cells, rather than adding rows.
    p.push_back(writeOnly("Cells", &G::SetHeaderCells, PropKind::WideText));
    p.push_back(FieldProp<G>("Delimiter", &G::Delimiter));
}

}  // namespace

std::vector<GridCell> ParseCellList(const std::string& text) {
    std::vector<GridCell> cells;
    std::string entry;
    bool quoted = false;
    for (char ch : text) {
        // Quotes toggle the quoted state and stay in the entry, so a ';' inside an attribute value
        // does not cut it.
        if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ';' && !quoted) {
            cells.push_back(ParseCell(entry));
            entry.clear();
            continue;
        }
        entry += ch;
    }
    // A last entry without ';' is kept, so "a;b" and "a;b;" both give two cells; an empty entry
    // between two ';' still becomes a cell.
    if (!entry.empty()) {
        cells.push_back(ParseCell(entry));
    }
    return cells;
}

const ClassInfo& Grid::StaticClass() {
    static const ClassInfo info = DescribeClass<Grid>("TKelGrid", &FocusedObject::StaticClass(), AddProps);
    return info;
}

// Whole rows only; with no columns there are no rows.
int Grid::DataRows() const { return columns_.empty() ? 0 : static_cast<int>(cells_.size() / columns_.size()); }

Slider* Grid::LinkedSlider() const {
    // nullptr without an engine, with an empty name, or when the named object is not a Slider.
    return Engine != nullptr && !linkedName_.empty() ? dynamic_cast<Slider*>(Engine->FindObject(linkedName_))
                                                     : nullptr;
}

void Grid::SetLinkedObjectName(const std::string& value) {
    linkedName_ = value;
    if (Slider* slider = LinkedSlider()) {
        // The slider is linked back to this grid's name.
        slider->SetLinkedObjectName(Name());
    }
}

void Grid::AddColumns(const std::string& list) {
    for (GridCell& column : ParseCellList(list)) {
        columns_.push_back(std::move(column));
    }
    if (fixedRow_) {
        // Resizing keeps the header cells already set and adds empty ones for new columns; data
        // cells already added are not re-cut to the new column count.
        header_.resize(columns_.size());
    }
    Invalidate();
}

void Grid::AddCells(const std::string& utf8List) {
    // Cells need columns to form rows, so without columns the list is dropped.
    if (columns_.empty()) {
        return;
    }
    // Example for the rounding below: 3 columns and 7 cells round up to 9.
    for (GridCell& cell : ParseCellList(utf8List)) {
        cells_.push_back(std::move(cell));
    }
    // A last row given only in part is completed with empty cells, so the rows after it stay
    // in their columns.
    cells_.resize((cells_.size() + columns_.size() - 1) / columns_.size() * columns_.size());
    if (Slider* slider = LinkedSlider()) {
        slider->SetMax(0);
    }
    Invalidate();
}

void Grid::SetHeaderCells(const std::string& utf8List) {
    const std::vector<GridCell> list = ParseCellList(utf8List);
    // Without a fixed row the entries overwrite data cells from the first one on; with 3 columns,
    // 5 entries reach into the second row. The list never grows and extra entries are dropped.
    std::vector<GridCell>& first = fixedRow_ ? header_ : cells_;
    for (size_t i = 0; i < list.size() && i < first.size(); ++i) {
        first[i] = list[i];
    }
    Invalidate();
}

void Grid::SetFixedRow(bool value) {
    fixedRow_ = value;
    // Replaces the header with empty cells, one per column, even when the value does not change.
    header_.assign(value ? columns_.size() : 0, GridCell{});
    if (Slider* slider = LinkedSlider()) {
        slider->SetMax(0);
    }
    Invalidate();
}

void Grid::ClearRows() {
    cells_.clear();
    // Columns and the header stay.
    top_ = 0;
    position_ = 0;
    if (Slider* slider = LinkedSlider()) {
        slider->StorePosition(0);
        slider->SetMax(0);
    }
    Invalidate();
}

std::string Grid::SelectedText() const {
    // position_ counts cells over the header cells and then the data cells in one flat sequence; a
    // negative value or one past the end gives the empty text.
    const size_t index = static_cast<size_t>(position_);
    if (position_ < 0) {
        return {};
    }
    if (index < header_.size()) {
        return WideToUtf8(header_[index].Text);
    }
    const size_t data = index - header_.size();
    return data < cells_.size() ? WideToUtf8(cells_[data].Text) : std::string();
}

std::u16string Grid::DisplayText(const std::u16string& text) const {
    if (Delimiter.empty() || text.empty()) {
        return text;
    }
    // A sign stays in front; only the digits are grouped.
    const size_t digitsFrom = text[0] == u'-' || text[0] == u'+' ? 1 : 0;
    const size_t digits = text.size() - digitsFrom;
    // Only a text of at least four digits, with nothing but digits after the sign, is grouped.
    if (digits < 4 ||
        !std::all_of(text.begin() + static_cast<ptrdiff_t>(digitsFrom), text.end(),
                     [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        return text;
    }
    const std::u16string delimiter = Utf8ToWide(Delimiter);
    std::u16string out = text;
    // Example with ",": "1234567" becomes "1234,567" and then "1,234,567". At most two delimiters
    // go in, and the second index counts in the original text, which still holds because it lies
    // before the first insertion.
    out.insert(out.size() - 3, delimiter);
    if (digits > 6) {
        out.insert(text.size() - 6, delimiter);
    }
    return out;
}

void Grid::GetPictureNames(std::string& names) const {
    FocusedObject::GetPictureNames(names);
    // The cursor picture is added even when empty, followed by CR LF like every cell picture.
    names += CursorPicture + "\r\n";
    for (const auto* list : {&columns_, &header_, &cells_}) {
        for (const GridCell& cell : *list) {
            if (!cell.Picture.empty()) names += cell.Picture + "\r\n";
        }
    }
}

}  // namespace gw
