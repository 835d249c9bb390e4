/*
 * Implements a text label. The caption is stored as wide text, wrapped into lines with the font
 * named by FontName, and positioned inside the label. Caption, font, picture and size changes call
 * Rewrap, which splits the caption and then places the lines. Position-only setters call
 * PlaceLines, and style setters only restyle the lines. Nothing is wrapped without a font from the
 * engine and a nonzero size. Mouse handlers keep pressed and hover state, queue event scripts, and
 * swap bump maps. ResetInput clears that state.
 */
#include "ui/label.h"

#include <cmath>
#include <numbers>

#include "core/wide_text.h"
#include "ui/interface_engine.h"
#include "ui/text_wrap.h"

namespace gw {

// The base part is always copied. The label fields are copied only from another label. lines_ is
// rebuilt by Rewrap, not copied.
void Label::Assign(const NamedObject& source) {
    InterfaceObject::Assign(source);
    const auto* src = dynamic_cast<const Label*>(&source);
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

// The font is found by name on each call. It is nullptr without an engine, a font engine, a font
// name or a match, and wrapping and placing then do nothing.
UiFont* Label::ResolveFont() const {
    InterfaceEngine* engine = Interface();
    if (engine == nullptr || engine->Fonts == nullptr || fontName_.empty()) {
        return nullptr;
    }
    return engine->Fonts->FindFont(fontName_);
}

// A subclass can override this to reserve part of the width for something other than text.
int Label::TextAreaWidth() const { return width_; }

// Rewrap runs only when both dimensions are positive. Before that, the label keeps whatever lines
// it had.
void Label::Rewrap() {
    if (width_ > 0 && height_ > 0) {
        SplitLines();
        PlaceLines();
    }
}

// lines_ is cleared first, so an early return leaves no lines.
void Label::SplitLines() {
    lines_.clear();
    UiFont* font = ResolveFont();
    if (caption_.empty() || fontName_.empty() || width_ == 0 || height_ == 0 || font == nullptr) {
        return;
    }
    const int h = font->FontHeight();
    const bool floatBeside = floating_ && !picture_.empty();
    // The indent test assumes rows exactly h apart. Example: h = 10, PictureTop = 0, PictureHeight
    // = 35 indents lines whose tops are 0, 10 and 20, but not 30, because the test is top < 25.
    auto indent = [&](int lineIndex) {
        int top = lineIndex * h;
        bool beside = floatBeside && top >= PictureTop - 2 * h && top < PictureTop + PictureHeight - h;
        return beside ? PictureWidth : 0;
    };
    lines_ = WrapCaption(PrepareCaption(caption_), *font, TextAreaWidth(), indent);
    ApplyLineStyle();
}

// This repositions the lines without breaking them again.
void Label::PlaceLines() {
    UiFont* font = ResolveFont();
    if (font == nullptr || lines_.empty()) {
        return;
    }
    const int h = font->FontHeight();
    const int n = static_cast<int>(lines_.size());
    // Block height. Example: 3 lines, h = 12, LineSpace = 4 gives 44.
    const int block = n * h + (n - 1) * lineSpace_;
    const int area = TextAreaWidth();
    for (int i = 0; i < n; ++i) {
        LabelLine& line = lines_[static_cast<size_t>(i)];
        switch (alignment_) {
            case taLeft:
            case taJustify:
                // For left or justified text, only Indented lines shift by PictureWidth, and only
                // while Floating with the picture on the left.
                line.X = textShiftLeft_ +
                         (line.Indented && floating_ && PictureHAlign() == phaLeft ? PictureWidth : 0);
                break;
            case taCenter: line.X = (area - line.Width) / 2 + textShiftLeft_; break;
            case taRight: line.X = area - line.Width + textShiftLeft_; break;
        }
        int rowTop = (h + lineSpace_) * i + textShiftTop_;
        switch (layout_) {
            case tlTop: line.Y = rowTop; break;
            case tlCenter: line.Y = (height_ - block) / 2 + rowTop; break;
            case tlBottom: line.Y = height_ - block + rowTop; break;
        }
    }
}

// Style goes onto each existing line. SplitLines applies it to new lines.
void Label::ApplyLineStyle() {
    for (LabelLine& line : lines_) {
        line.Color = color_;
        line.MouseOverColor = mouseOverColor_;
        line.Alpha = alpha_;
        line.FontName = fontName_;
    }
}

std::string Label::Caption() const { return WideToUtf8(caption_); }

void Label::SetCaption(const std::string& utf8) {
    caption_ = Utf8ToWide(utf8);
    Rewrap();
    Invalidate();
}

void Label::SetFontName(const std::string& value) {
    fontName_ = value;
    Rewrap();
    Invalidate();
}

void Label::SetAlpha(uint8_t value) {
    alpha_ = value;
    ApplyLineStyle();
    Invalidate();
}

void Label::SetColor(int value) {
    color_ = value;
    ApplyLineStyle();
    Invalidate();
}

void Label::SetMouseOverColor(int value) {
    mouseOverColor_ = value;
    ApplyLineStyle();
    Invalidate();
}

// A position-only change re-places the lines without rewrapping.
void Label::SetAlignment(TextAlignment value) {
    alignment_ = value;
    PlaceLines();
    Invalidate();
}

void Label::SetLayout(TextLayout value) {
    layout_ = value;
    PlaceLines();
    Invalidate();
}

void Label::SetTextShiftLeft(int value) {
    textShiftLeft_ = value;
    PlaceLines();
    Invalidate();
}

void Label::SetTextShiftTop(int value) {
    textShiftTop_ = value;
    PlaceLines();
    Invalidate();
}

void Label::SetLineSpace(int value) {
    lineSpace_ = value;
    PlaceLines();
    Invalidate();
}

// Refresh rewraps, which is needed because Floating changes the indents.
void Label::SetFloating(bool value) {
    floating_ = value;
    Refresh();
}

void Label::SetCharShiftAngle(int value) {
    charShiftAngle_ = value;
    Invalidate();
}

// The base setter runs first, so Rewrap sees the new picture_.
void Label::SetPicture(const std::string& value) {
    InterfaceObject::SetPicture(value);
    Rewrap();
}

void Label::SetWidth(int value) {
    InterfaceObject::SetWidth(value);
    Rewrap();
}

void Label::SetHeight(int value) {
    InterfaceObject::SetHeight(value);
    Rewrap();
}

void Label::Refresh() {
    InterfaceObject::Refresh();
    Rewrap();
}

// Hover and pressed pictures are added even when empty, each followed by CR LF.
void Label::GetPictureNames(std::string& names) const {
    InterfaceObject::GetPictureNames(names);
    names += MouseOverPicture + "\r\n" + MouseDownPicture + "\r\n";
}

// A left press inside queues OnMouseDown, then shows the pressed look and bump map.
void Label::MouseDown(NamedObject*, MouseButton button, ShiftState, int x, int y) {
    if (button != mbLeft || !IsInside(x, y)) {
        return;
    }
    QueueEvent(SoundMouseDown, OnMouseDown);
    pressed_ = true;
    Invalidate();
    CurrentBumpMap = MouseDownBumpMapPicture;
    MarkBumpDirty();
}

// Each move inside requeues OnMouseMove. Moving out clears hover once.
void Label::MouseMove(NamedObject*, ShiftState, int x, int y) {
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

// A release without an earlier left press here is ignored. OnMouseUp is queued only when the
// release is inside.
void Label::MouseUp(NamedObject*, MouseButton button, ShiftState, int x, int y) {
    if (button != mbLeft || !pressed_) {
        return;
    }
    pressed_ = false;
    if (IsInside(x, y)) {
        QueueEvent(SoundMouseUp, OnMouseUp);
    }
    // Released inside or outside, the pressed look ends here.
    Invalidate();
    CurrentBumpMap = BumpMapPicture();
    MarkBumpDirty();
}

// Pressed and hover state are dropped together, and the normal bump map is restored. Invalidate is
// called only when one of them was set. The base reset runs either way.
void Label::ResetInput() {
    if (pressed_ || over_) {
        pressed_ = false;
        over_ = false;
        CurrentBumpMap = BumpMapPicture();
        Invalidate();
    }
    InterfaceObject::ResetInput();
}

}  // namespace gw
