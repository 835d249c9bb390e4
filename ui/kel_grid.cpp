/*
 * Implements TKelGrid, a focusable table. columns_ holds one cell per column, cells_ holds the
 * data rows in row order with columns_.size() cells per row, and header_ holds a fixed first row
 * while FixedRow is on. Cells come from text lists parsed by ParseCellList, with one
 * semicolon-separated entry per cell. Changes to the rows call SetMax(0) on the linked slider.
 * Position indexes header cells first and then data cells.
 */
#include "ui/kel_grid.h"

#include <algorithm>
#include <memory>

#include "core/kel_xml_tag.h"
#include "core/wide_text.h"
#include "ui/kel_interface_engine.h"
#include "ui/kel_slider.h"

namespace gw {

namespace {

using G = TKelGrid;
constexpr TKelPropKind kInt = TKelPropKind::Integer;

// Values outside the int32 range are limited by PropTextToInt's bounds.
int Int(const std::string& v) { return static_cast<int>(PropTextToInt(v, INT32_MIN, INT32_MAX)); }

template <class E>
E Enum(const std::string& v, const std::vector<std::string>& idents) {
    return static_cast<E>(PropTextToEnum(v, idents));
}

// Unknown attribute names are ignored. Text is converted from UTF-8 to UTF-16.
void SetCellField(TKelGridCell& c, const std::string& name, const std::string& v) {
    if (name == "Width") c.Width = Int(v);
    else if (name == "FontName") c.FontName = v;
    else if (name == "Color") c.Color = Int(v);
    else if (name == "Text") c.Text = Utf8ToWide(v);
    else if (name == "Alignment") c.Alignment = Enum<TKelTextAlignment>(v, {"taLeft", "taCenter", "taRight", "taJustify"});
    else if (name == "Layout") c.Layout = Enum<TKelTextLayout>(v, {"tlTop", "tlCenter", "tlBottom"});
    else if (name == "TextShiftLeft") c.TextShiftLeft = Int(v);
    else if (name == "TextShiftTop") c.TextShiftTop = Int(v);
    else if (name == "Picture") c.Picture = v;
    else if (name == "PictureHAlign") c.PictureHAlign = Enum<TKelPictureHAlign>(v, {"phaLeft", "phaCenter", "phaRight"});
    else if (name == "PictureVAlign") c.PictureVAlign = Enum<TKelPictureVAlign>(v, {"pvaTop", "pvaCenter", "pvaBottom"});
    else if (name == "PictureShiftLeft") c.PictureShiftLeft = Int(v);
    else if (name == "PictureShiftTop") c.PictureShiftTop = Int(v);
}

TKelGridCell ParseCell(const std::string& entry) {
    TKelXMLTag holder;
    // The entry is read as the attributes of a tag named Cell, e.g. Width=80 Text="Name". If no
    // tag results, the cell keeps its defaults.
    TKelXMLTag* tag = holder.AddTagByString("Cell " + entry);
    TKelGridCell cell;
    for (int i = 0; tag != nullptr && i < tag->AttributeCount(); ++i) {
        const TKelParserAttribute* a = tag->GetAttribute(i);
        SetCellField(cell, a->Name, a->Value);
    }
    return cell;
}

void AddProps(std::vector<TKelPropInfo>& p) {
    // Reading these properties gives an empty string. Writing one calls the named method.
    auto writeOnly = [](const char* name, void (G::*set)(const std::string&), TKelPropKind kind) {
        return TextProp<G>(
            name, [](const G&) { return std::string(); }, [set](G& g, const std::string& v) { (g.*set)(v); }, kind);
    };
    p.push_back(MemberOrd<G, int>("Position", kInt, &G::Position, &G::SetPosition));
    p.push_back(MemberText<G>("LinkedObjectName", &G::LinkedObjectName, &G::SetLinkedObjectName));
    p.push_back(FieldProp<G>("CursorPicture", &G::CursorPicture));
    p.push_back(FieldOrd<G, uint8_t>("NotActiveCursorAlpha", TKelPropKind::Byte, &G::NotActiveCursorAlpha));
    p.push_back(FieldOrd<G, int>("RowsHeight", kInt, &G::RowsHeight));
    p.push_back(FieldOrd<G, int>("BorderWidth", kInt, &G::BorderWidth));
    p.push_back(MemberOrd<G, bool>("FixedRow", TKelPropKind::Boolean, &G::FixedRow, &G::SetFixedRow));
    p.push_back(FieldProp<G>("FixedFontName", &G::FixedFontName));
    p.push_back(FieldOrd<G, int>("FixedColor", kInt, &G::FixedColor));
    p.push_back(FieldOrd<G, int>("DivisorHeight", kInt, &G::DivisorHeight));
    p.push_back(FieldOrd<G, int>("RowMouseOverColor", kInt, &G::RowMouseOverColor));
    p.push_back(writeOnly("AddColumns", &G::AddColumns, TKelPropKind::String));
    p.push_back(writeOnly("AddCells", &G::AddCells, TKelPropKind::WideText));
    // The "Cells" property overwrites existing cells through SetHeaderCells. It never adds cells.
    p.push_back(writeOnly("Cells", &G::SetHeaderCells, TKelPropKind::WideText));
    p.push_back(FieldProp<G>("Delimiter", &G::Delimiter));
}

}  // namespace

std::vector<TKelGridCell> ParseCellList(const std::string& text) {
    std::vector<TKelGridCell> cells;
    std::string entry;
    bool quoted = false;
    for (char ch : text) {
        if (ch == '"') {
            // Quotes are kept in the entry for the tag parser, and a semicolon inside them does
            // not split. So Text="a;b";Width=5 gives two cells. An empty entry, as in ";;", still
            // yields a default cell.
            quoted = !quoted;
        } else if (ch == ';' && !quoted) {
            cells.push_back(ParseCell(entry));
            entry.clear();
            continue;
        }
        entry += ch;
    }
    // A final entry without a closing ";" is still added.
    if (!entry.empty()) {
        cells.push_back(ParseCell(entry));
    }
    return cells;
}

const TKelClassInfo& TKelGrid::StaticClass() {
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelGrid";
        c.Parent = &TKelFocusedObject::StaticClass();
        c.Create = [] { return std::make_unique<TKelGrid>(); };
        AddProps(c.Props);
        return c;
    }();
    return info;
}

// AddCells keeps cells_ a whole number of rows, so the division is exact.
int TKelGrid::DataRows() const { return columns_.empty() ? 0 : static_cast<int>(cells_.size() / columns_.size()); }

TKelSlider* TKelGrid::LinkedSlider() const {
    // Gives null when there is no engine, no name, or the named object is not a slider.
    return Engine != nullptr && !linkedName_.empty() ? dynamic_cast<TKelSlider*>(Engine->FindObject(linkedName_))
                                                     : nullptr;
}

void TKelGrid::SetLinkedObjectName(const std::string& value) {
    linkedName_ = value;
    if (TKelSlider* slider = LinkedSlider()) {
        // The slider is told this grid's name, so each side names the other.
        slider->SetLinkedObjectName(Name());
    }
}

void TKelGrid::AddColumns(const std::string& list) {
    for (TKelGridCell& column : ParseCellList(list)) {
        columns_.push_back(std::move(column));
    }
    if (fixedRow_) {
        // The header grows with default cells for the new columns and keeps its existing cells.
        header_.resize(columns_.size());
    }
    Invalidate();
}

void TKelGrid::AddCells(const std::string& utf8List) {
    // Cells given before any column exists are dropped, since they cannot form rows.
    if (columns_.empty()) {
        return;
    }
    for (TKelGridCell& cell : ParseCellList(utf8List)) {
        cells_.push_back(std::move(cell));
    }
    // A last row given only in part is completed with empty cells, so the rows after it stay
    // in their columns.
    cells_.resize((cells_.size() + columns_.size() - 1) / columns_.size() * columns_.size());
    if (TKelSlider* slider = LinkedSlider()) {
        slider->SetMax(0);
    }
    Invalidate();
}

void TKelGrid::SetHeaderCells(const std::string& utf8List) {
    const std::vector<TKelGridCell> list = ParseCellList(utf8List);
    // Without a fixed row, the list overwrites data cells from the first one onward and can run
    // into later rows. Entries beyond the existing cells are dropped.
    std::vector<TKelGridCell>& first = fixedRow_ ? header_ : cells_;
    for (size_t i = 0; i < list.size() && i < first.size(); ++i) {
        first[i] = list[i];
    }
    Invalidate();
}

void TKelGrid::SetFixedRow(bool value) {
    fixedRow_ = value;
    // Turning the row on gives one empty header cell per column. Turning it off discards the
    // header.
    header_.assign(value ? columns_.size() : 0, TKelGridCell{});
    if (TKelSlider* slider = LinkedSlider()) {
        slider->SetMax(0);
    }
    Invalidate();
}

void TKelGrid::ClearRows() {
    cells_.clear();
    top_ = 0;
    position_ = 0;
    if (TKelSlider* slider = LinkedSlider()) {
        slider->StorePosition(0);
        slider->SetMax(0);
    }
    Invalidate();
}

std::string TKelGrid::SelectedText() const {
    const size_t index = static_cast<size_t>(position_);
    if (position_ < 0) {
        return {};
    }
    // With 3 header cells, position 4 selects data cell 1. A position past every cell gives an
    // empty string.
    if (index < header_.size()) {
        return WideToUtf8(header_[index].Text);
    }
    const size_t data = index - header_.size();
    return data < cells_.size() ? WideToUtf8(cells_[data].Text) : std::string();
}

std::u16string TKelGrid::DisplayText(const std::u16string& text) const {
    if (Delimiter.empty() || text.empty()) {
        return text;
    }
    // A sign stays in front; only the digits are grouped.
    const size_t digitsFrom = text[0] == u'-' || text[0] == u'+' ? 1 : 0;
    const size_t digits = text.size() - digitsFrom;
    if (digits < 4 ||
        !std::all_of(text.begin() + static_cast<ptrdiff_t>(digitsFrom), text.end(),
                     [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
        return text;
    }
    const std::u16string delimiter = Utf8ToWide(Delimiter);
    std::u16string out = text;
    out.insert(out.size() - 3, delimiter);
    if (digits > 6) {
        // The second position is counted on the original text, which still holds because the first
        // insert lies after it.
        out.insert(text.size() - 6, delimiter);
    }
    return out;
}

void TKelGrid::GetPictureNames(std::string& names) const {
    TKelFocusedObject::GetPictureNames(names);
    // CursorPicture is added even when empty, giving an empty line. Cells without a picture are
    // skipped.
    names += CursorPicture + "\r\n";
    for (const auto* list : {&columns_, &header_, &cells_}) {
        for (const TKelGridCell& cell : *list) {
            if (!cell.Picture.empty()) names += cell.Picture + "\r\n";
        }
    }
}

}  // namespace gw
