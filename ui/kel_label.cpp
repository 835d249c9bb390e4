/*
 * Implements a text label. The caption is stored as wide text, wrapped into lines with the font
 * named by FontName, and positioned inside the label's area. Setters that change what fits on a
 * line (caption, font, picture, size) call Rewrap, which splits the caption and then places the
 * lines. Setters that only move text call PlaceLines, and style setters only restyle the existing
 * lines. Both stages need a font from the interface engine and a nonzero size. Each setter ends
 * with Invalidate, so the area is redrawn once.
 */
#include "ui/kel_label.h"

#include <cmath>
#include <numbers>

#include "core/wide_text.h"
#include "ui/kel_interface_engine.h"
#include "ui/kel_text_wrap.h"

namespace gw {

// The base state is always copied. The label fields are copied only when the source is a label
// too; otherwise they keep their current values. lines_ is not copied: Rewrap rebuilds it from the
// copied caption, font and shifts.
void TKelLabel::Assign(const TKelObject& source) {
    TKelInterfaceObject::Assign(source);
    const auto* src = dynamic_cast<const TKelLabel*>(&source);
    if (src == nullptr) {
        return;
    }
    MouseOverPicture = src->MouseOverPicture;
    MouseDownPicture = src->MouseDownPicture;
    MouseDownBumpMapPicture = src->MouseDownBumpMapPicture;
    TextDownShiftLeft = src->TextDownShiftLeft;
    TextDownShiftTop = src->TextDownShiftTop;
    caption_ = src->caption_;
    fontName_ = src->fontName_;
    alpha_ = src->alpha_;
    color_ = src->color_;
    mouseOverColor_ = src->mouseOverColor_;
    alignment_ = src->alignment_;
    layout_ = src->layout_;
    textShiftLeft_ = src->textShiftLeft_;
    textShiftTop_ = src->textShiftTop_;
    lineSpace_ = src->lineSpace_;
    floating_ = src->floating_;
    charShiftAngle_ = src->charShiftAngle_;
    Rewrap();
}

// The font is looked up by name on every call. It is nullptr when there is no engine, no font
// engine, no font name, or no match. SplitLines then ends with no lines, and PlaceLines does
// nothing.
IKelFont* TKelLabel::ResolveFont() const {
    TKelInterfaceEngine* engine = InterfaceEngine();
    if (engine == nullptr || engine->FontEngine == nullptr || fontName_.empty()) {
        return nullptr;
    }
    return engine->FontEngine->FindFont(fontName_);
}

// This is the width the wrap and the alignment work in. It is virtual, so a subclass that reserves
// part of the width can narrow both at once.
int TKelLabel::TextAreaWidth() const { return width_; }

// Both stages are skipped while either dimension is zero or negative. The existing lines stay as
// they were until SetWidth or SetHeight call back here.
void TKelLabel::Rewrap() {
    if (width_ > 0 && height_ > 0) {
        SplitLines();
        PlaceLines();
    }
}

// lines_ is cleared before any check, so each early return leaves the label with no lines.
void TKelLabel::SplitLines() {
    lines_.clear();
    IKelFont* font = ResolveFont();
    if (caption_.empty() || fontName_.empty() || width_ == 0 || height_ == 0 || font == nullptr) {
        return;
    }
    const int h = font->FontHeight();
    const bool floatBeside = floating_ && !picture_.empty();
    // Each line is treated as h tall, ignoring LineSpace. A line is indented by PictureWidth when
    // its top is from 2h above PictureTop up to just under h before the picture's bottom. Example:
    // h = 10, PictureTop = 0, PictureHeight = 35 gives the range -20 to 24, so tops 0, 10 and 20
    // are indented and top 30 is not.
    auto indent = [&](int lineIndex) {
        int top = lineIndex * h;
        bool beside = floatBeside && top >= PictureTop - 2 * h && top < PictureTop + PictureHeight - h;
        return beside ? PictureWidth : 0;
    };
    // The wrapped lines get the current colors, alpha and font name straight away, so later style
    // setters only need to restyle.
    lines_ = WrapCaption(PrepareCaption(caption_), *font, TextAreaWidth(), indent);
    ApplyLineStyle();
}

// This moves the existing lines without rewrapping them. X comes from the alignment and Y from the
// layout, both relative to the label and both offset by the text shifts.
void TKelLabel::PlaceLines() {
    IKelFont* font = ResolveFont();
    if (font == nullptr || lines_.empty()) {
        return;
    }
    const int h = font->FontHeight();
    const int n = static_cast<int>(lines_.size());
    // Height of the whole text block. Example: 3 lines, h = 12, LineSpace = 4 gives 3*12 + 2*4 =
    // 44.
    const int block = n * h + (n - 1) * lineSpace_;
    const int area = TextAreaWidth();
    for (int i = 0; i < n; ++i) {
        TKelLabelLine& line = lines_[static_cast<size_t>(i)];
        switch (alignment_) {
            case taLeft:
            case taJustify:
                // Justified text starts at the left edge like taLeft. A line moves past the
                // picture only if the wrap marked it Indented, Floating is on, and the picture is
                // aligned left.
                line.X = textShiftLeft_ +
                         (line.Indented && floating_ && PictureHAlign() == phaLeft ? PictureWidth : 0);
                break;
            // Integer halving. Example: area 100, width 51 gives X = 24. A line wider than the
            // area gets a negative X.
            case taCenter: line.X = (area - line.Width) / 2 + textShiftLeft_; break;
            case taRight: line.X = area - line.Width + textShiftLeft_; break;
        }
        int rowTop = (h + lineSpace_) * i + textShiftTop_;
        switch (layout_) {
            case tlTop: line.Y = rowTop; break;
            // Example: height 60, block 44 gives an offset of 8. Row 1 with h = 12 and LineSpace =
            // 4 then lands at Y = 8 + 16 = 24.
            case tlCenter: line.Y = (height_ - block) / 2 + rowTop; break;
            case tlBottom: line.Y = height_ - block + rowTop; break;
        }
    }
}

// Only lines that already exist are restyled. Lines made later get their style from SplitLines.
void TKelLabel::ApplyLineStyle() {
    for (TKelLabelLine& line : lines_) {
        line.Color = color_;
        line.MouseOverColor = mouseOverColor_;
        line.Alpha = alpha_;
        line.FontName = fontName_;
    }
}

std::string TKelLabel::Caption() const { return WideToUtf8(caption_); }

void TKelLabel::SetCaption(const std::string& utf8) {
    caption_ = Utf8ToWide(utf8);
    Rewrap();
    Invalidate();
}

void TKelLabel::SetFontName(const std::string& value) {
    fontName_ = value;
    Rewrap();
    Invalidate();
}

void TKelLabel::SetAlpha(uint8_t value) {
    alpha_ = value;
    ApplyLineStyle();
    Invalidate();
}

void TKelLabel::SetColor(int value) {
    color_ = value;
    ApplyLineStyle();
    Invalidate();
}

void TKelLabel::SetMouseOverColor(int value) {
    mouseOverColor_ = value;
    ApplyLineStyle();
    Invalidate();
}

// Alignment, layout, the text shifts and line space change only positions, so these setters
// re-place the lines without rewrapping.
void TKelLabel::SetAlignment(TKelTextAlignment value) {
    alignment_ = value;
    PlaceLines();
    Invalidate();
}

void TKelLabel::SetLayout(TKelTextLayout value) {
    layout_ = value;
    PlaceLines();
    Invalidate();
}

void TKelLabel::SetTextShiftLeft(int value) {
    textShiftLeft_ = value;
    PlaceLines();
    Invalidate();
}

void TKelLabel::SetTextShiftTop(int value) {
    textShiftTop_ = value;
    PlaceLines();
    Invalidate();
}

void TKelLabel::SetLineSpace(int value) {
    lineSpace_ = value;
    PlaceLines();
    Invalidate();
}

// Floating changes which lines are indented, so this goes through Refresh, which rewraps, instead
// of only placing.
void TKelLabel::SetFloating(bool value) {
    floating_ = value;
    Refresh();
}

// No line is rewrapped or moved here; the setter only requests a redraw.
void TKelLabel::SetCharShiftAngle(int value) {
    charShiftAngle_ = value;
    Invalidate();
}

// The base setter runs first, so Rewrap reads the new picture_ when it decides on the floating
// indents.
void TKelLabel::SetPicture(const std::string& value) {
    TKelInterfaceObject::SetPicture(value);
    Rewrap();
}

// Width changes where lines break. The first nonzero size is also what lets Rewrap run at all.
void TKelLabel::SetWidth(int value) {
    TKelInterfaceObject::SetWidth(value);
    Rewrap();
}

void TKelLabel::SetHeight(int value) {
    TKelInterfaceObject::SetHeight(value);
    Rewrap();
}

void TKelLabel::Refresh() {
    TKelInterfaceObject::Refresh();
    Rewrap();
}

// The hover and pressed pictures are appended after the base names, each followed by CR LF, even
// when they are empty.
void TKelLabel::GetPictureNames(std::string& names) const {
    TKelInterfaceObject::GetPictureNames(names);
    names += MouseOverPicture + "\r\n" + MouseDownPicture + "\r\n";
}

// Only a left press inside the label counts. It queues OnMouseDown with its sound, sets the
// pressed state and switches to the pressed bump map.
void TKelLabel::MouseDown(TKelObject*, TKelMouseButton button, TKelShiftState, int x, int y) {
    if (button != mbLeft || !IsInside(x, y)) {
        return;
    }
    QueueEvent(SoundMouseDown, OnMouseDown);
    pressed_ = true;
    Invalidate();
    CurrentBumpMap = MouseDownBumpMapPicture;
    MarkBumpDirty();
}

// Hover is cleared first and set again only when the point is inside. Every move inside queues
// OnMouseMove again. MouseOver mirrors over_.
void TKelLabel::MouseMove(TKelObject*, TKelShiftState, int x, int y) {
    if (over_) {
        over_ = false;
        Invalidate();
    }
    if (IsInside(x, y)) {
        QueueEvent(SoundMouseMove, OnMouseMove);
        over_ = true;
        Invalidate();
    }
    MouseOver = over_;
}

// MouseUp needs an earlier left press on this label. OnMouseUp is queued only when the button is
// released inside the label.
void TKelLabel::MouseUp(TKelObject*, TKelMouseButton button, TKelShiftState, int x, int y) {
    if (button != mbLeft || !pressed_) {
        return;
    }
    pressed_ = false;
    if (IsInside(x, y)) {
        QueueEvent(SoundMouseUp, OnMouseUp);
    }
    // Released inside or outside, the pressed look ends here.
    Invalidate();
    // The bump map goes back to the published BumpMapPicture.
    CurrentBumpMap = BumpMapPicture();
    MarkBumpDirty();
}

}  // namespace gw
