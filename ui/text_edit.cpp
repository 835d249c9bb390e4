/*
 * Implements a single-line text box that edits UTF-16 text with a 1-based caret and a selection.
 * The selection is the range between the two markers, lower one included. Typed and pasted
 * characters pass the same filter (numbers-only mode and the forbidden set) and must keep the
 * shown text under MaxWidth − TextShiftLeft; MaxLength limits the count. Keys, clicks and drags
 * move the markers, clipboard commands go through the engine's Clipboard, Advance blinks the
 * caret, and Draw paints each character with selected ones in SelectColor. The font is looked up
 * by name on every use, so without a font the box neither accepts typing nor draws.
 */
#include "ui/text_edit.h"

#include <algorithm>

#include "core/wide_text.h"
#include "ui/interface_engine.h"

namespace gw {

namespace {

using E = TextEdit;
constexpr PropKind kInt = PropKind::Integer;

// These are compared against the key passed to KeyDown.
constexpr uint16_t kKeyBackspace = 8;
constexpr uint16_t kKeyEnd = 35;
constexpr uint16_t kKeyHome = 36;
constexpr uint16_t kKeyLeft = 37;
constexpr uint16_t kKeyRight = 39;
constexpr uint16_t kKeyDelete = 46;

void AddProps(std::vector<PropInfo>& p) {
    p.push_back(FieldProp<E>("CursorPicture", &E::CursorPicture));
    p.push_back(MemberText<E>("FontName", &E::FontName, &E::SetFontName));
    p.push_back(FieldProp<E>("CharSet", &E::CharSet));
    p.push_back(TextProp<E>(
        "Caption", [](const E& e) { return e.Caption(); }, [](E& e, const std::string& v) { e.SetCaption(v); },
        PropKind::WideText));
    p.push_back(FieldOrd<E, uint8_t>("Alpha", PropKind::Byte, &E::Alpha));
    p.push_back(FieldOrd<E, int>("Color", kInt, &E::Color));
    p.push_back(FieldProp<E>("PasswordChar", &E::PasswordChar));
    p.push_back(MemberOrd<E, EditInputMode>("InputMode", PropKind::Enumeration, &E::InputMode, &E::SetInputMode,
                                            {"imNormal", "imNumbersOnly"}));
    p.push_back(MemberText<E>("ForbiddenChars", &E::ForbiddenChars, &E::SetForbiddenChars));
    p.push_back(FieldOrd<E, int>("SelectColor", kInt, &E::SelectColor));
    p.push_back(FieldOrd<E, int>("TextShiftLeft", kInt, &E::TextShiftLeft));
    p.push_back(FieldOrd<E, int>("TextShiftTop", kInt, &E::TextShiftTop));
    p.push_back(FieldOrd<E, int>("MaxLength", kInt, &E::MaxLength));
    p.push_back(FieldOrd<E, int>("MaxWidth", kInt, &E::MaxWidth));
    p.push_back(FieldOrd<E, bool>("ReadOnly", PropKind::Boolean, &E::ReadOnly));
}

}  // namespace

const ClassInfo& TextEdit::StaticClass() {
    static const ClassInfo info = DescribeClass<TextEdit>("TKelEdit", &FocusedObject::StaticClass(), AddProps);
    return info;
}

UiFont* TextEdit::ResolveFont() const {
    InterfaceEngine* engine = Interface();
    return engine != nullptr && engine->Fonts != nullptr ? engine->Fonts->FindFont(fontName_) : nullptr;
}

// The forbidden set is stored as UTF-8 and converted on every check.
bool TextEdit::Allowed(char16_t ch) const {
    if (inputMode_ == imNumbersOnly && (ch < u'0' || ch > u'9')) {
        return false;
    }
    const std::u16string forbidden = Utf8ToWide(forbidden_);
    return forbidden.find(ch) == std::u16string::npos;
}

std::u16string TextEdit::Filtered(std::u16string_view text) const {
    std::u16string out;
    for (char16_t ch : text) {
        if (Allowed(ch)) out += ch;
    }
    return out;
}

void TextEdit::SetCaption(const std::string& utf8) {
    // A caption set from outside is filtered just like typing.
    text_ = Filtered(Utf8ToWide(utf8));
    // The markers go with the caret, so no stale selection reaches into the new text.
    caret_ = selStart_ = selEnd_ = static_cast<int>(text_.size()) + 1;
    Invalidate();
}

std::string TextEdit::Caption() const { return WideToUtf8(text_); }

void TextEdit::SetInputMode(EditInputMode value) {
    inputMode_ = value;
    // Re-setting the caption applies the new filter to the current text. For example, switching to
    // numbers-only turns "a1b2" into "12".
    SetCaption(Caption());
}

void TextEdit::SetForbiddenChars(const std::string& value) {
    forbidden_ = value;
    SetCaption(Caption());
}

void TextEdit::SetFontName(const std::string& value) {
    fontName_ = value;
    Invalidate();
}

void TextEdit::SetFocused(bool value) {
    FocusedObject::SetFocused(value);
    if (value) {
        SelectAll();
    } else {
        // Zeroed markers lie below the 1-based range; SelectedText and RemoveSelection clamp them
        // back to 1.
        selStart_ = selEnd_ = 0;
    }
    Invalidate();
}

void TextEdit::GetPictureNames(std::string& names) const {
    FocusedObject::GetPictureNames(names);
    names += CursorPicture + "\r\n";
}

void TextEdit::SelectAll() {
    selStart_ = 1;
    // Example: for "abc", the selection becomes 1..4 with the caret at 4.
    selEnd_ = caret_ = static_cast<int>(text_.size()) + 1;
}

std::u16string TextEdit::Shown(const std::u16string& text) const {
    if (PasswordChar.empty()) {
        return text;
    }
    const std::u16string mask = Utf8ToWide(PasswordChar);
    // The mask keeps the text length, so caret positions and widths match the hidden text. An
    // empty conversion falls back to '*'.
    return std::u16string(text.size(), mask.empty() ? u'*' : mask.front());
}

int TextEdit::ShownWidth(const std::u16string& text) const {
    UiFont* font = ResolveFont();
    return font != nullptr ? font->TextWidth(Shown(text)) : 0;
}

// Without a font, the width is 0, so any text fits as long as MaxWidth exceeds TextShiftLeft.
bool TextEdit::Fits(const std::u16string& text) const { return ShownWidth(text) < MaxWidth - TextShiftLeft; }

std::u16string TextEdit::SelectedText() const {
    const int len = static_cast<int>(text_.size());
    const int a = std::clamp(std::min(selStart_, selEnd_), 1, len + 1);
    const int b = std::clamp(std::max(selStart_, selEnd_), 1, len + 1);
    // Example: for "hello" with markers 2 and 4, a = 2 and b = 4 give substr(1, 2) = "el".
    return text_.substr(static_cast<size_t>(a - 1), static_cast<size_t>(b - a));
}

int TextEdit::RemoveSelection(std::u16string& text) const {
    const int len = static_cast<int>(text.size());
    // Markers from an earlier, longer text are kept inside this one.
    const int a = std::clamp(std::min(selStart_, selEnd_), 1, len + 1);
    const int b = std::clamp(std::max(selStart_, selEnd_), 1, len + 1);
    text.erase(static_cast<size_t>(a - 1), static_cast<size_t>(b - a));
    // Returns where the selection began, which becomes the caret.
    return a;
}

void TextEdit::DeleteSelection() {
    caret_ = selStart_ = selEnd_ = RemoveSelection(text_);
}

void TextEdit::MoveCaret(int position, bool extend) {
    caret_ = std::clamp(position, 1, static_cast<int>(text_.size()) + 1);
    selEnd_ = caret_;
    // When extending, selStart_ stays as the anchor and only the moving end follows the caret.
    if (!extend) {
        selStart_ = caret_;
    }
}

void TextEdit::KeyDown(NamedObject*, uint16_t& key, ShiftState shift) {
    if (ReadOnly || !Focused()) {
        return;
    }
    const bool extend = (shift & ssShift) != 0;
    const int end = static_cast<int>(text_.size()) + 1;
    // Unhandled keys return without redrawing.
    switch (key) {
        case kKeyLeft: MoveCaret(caret_ > 1 ? caret_ - 1 : caret_, extend); break;
        case kKeyRight: MoveCaret(caret_ < end ? caret_ + 1 : caret_, extend); break;
        case kKeyHome: MoveCaret(1, extend); break;
        case kKeyEnd: MoveCaret(end, extend); break;
        case kKeyBackspace:
            if (!HasSelection() && caret_ > 1 && caret_ <= end) {
                // Example: "abc" with the caret at 3 erases index 1, leaving "ac" with the caret
                // at 2.
                text_.erase(static_cast<size_t>(caret_ - 2), 1);
                // The markers follow the caret, or deleting the (empty) selection would put it back.
                selStart_ = selEnd_ = --caret_;
            }
            // With a real selection, this removes it and puts the caret at its start; after a
            // single-character erase, the markers are equal and nothing more goes.
            DeleteSelection();
            break;
        case kKeyDelete:
            if (!HasSelection() && caret_ >= 1 && caret_ < end) {
                // Delete removes the character after the caret, which stays put.
                text_.erase(static_cast<size_t>(caret_ - 1), 1);
                selStart_ = selEnd_ = caret_;
            }
            DeleteSelection();
            break;
        default: return;
    }
    Invalidate();
}

void TextEdit::KeyPress(NamedObject*, char16_t& key) {
    UiFont* font = ResolveFont();
    // Input is ignored while read-only, unfocused, without a font, or once the text holds
    // MaxLength characters.
    if (ReadOnly || !Focused() || font == nullptr || static_cast<int>(text_.size()) >= MaxLength) {
        return;
    }
    // Control characters and characters the font cannot draw are treated as commands; everything
    // else is inserted if the filter allows it.
    if (key < u' ' || !font->HasChar(key)) {
        RunCommand(key);
    } else if (Allowed(key)) {
        InsertTyped(key);
    }
    Invalidate();
}

void TextEdit::RunCommand(char16_t command) {
    // Code 1 selects all, 3 copies, 22 replaces the selection with the clipboard text and 24 cuts;
    // any other code does nothing.
    switch (command) {
        case 1: SelectAll(); break;
        case 3: CopyToClipboard(); break;
        case 22:
            DeleteSelection();
            PasteFromClipboard();
            break;
        case 24: CutToClipboard(); break;
        default: break;
    }
}

void TextEdit::InsertTyped(char16_t ch) {
    // The selection goes only together with the character that replaces it, so a character
    // that does not fit leaves the text as it was.
    std::u16string trial = text_;
    const int at = RemoveSelection(trial);
    trial.insert(static_cast<size_t>(at - 1), 1, ch);
    if (Fits(trial)) {
        text_ = std::move(trial);
        // The caret lands just after the inserted character, with no selection.
        caret_ = selStart_ = selEnd_ = at + 1;
    }
}

void TextEdit::CopyToClipboard() {
    InterfaceEngine* engine = Interface();
    // An empty selection leaves the clipboard alone rather than wiping it.
    if (MaxLength >= 1 && MaxWidth >= 1 && PasswordChar.empty() && HasSelection() && engine != nullptr &&
        engine->Clipboard != nullptr) {
        engine->Clipboard->SetText(WideToUtf8(SelectedText()));
    }
}

void TextEdit::CutToClipboard() {
    InterfaceEngine* engine = Interface();
    // Cutting needs a real selection and positive limits; the clipboard is set only if the engine
    // has one.
    if (MaxLength < 1 || MaxWidth < 1 || !HasSelection()) {
        return;
    }
    const std::u16string cut = SelectedText();
    DeleteSelection();
    if (engine != nullptr && engine->Clipboard != nullptr) {
        engine->Clipboard->SetText(WideToUtf8(cut));
    }
}

void TextEdit::PasteFromClipboard() {
    InterfaceEngine* engine = Interface();
    const int len = static_cast<int>(text_.size());
    if (MaxLength <= 0 || MaxWidth <= 0 || len >= MaxLength || engine == nullptr || engine->Clipboard == nullptr) {
        return;
    }
    std::u16string piece = Utf8ToWide(engine->Clipboard->GetText());
    for (char16_t& ch : piece) {
        // Line breaks and tabs become spaces, keeping the text on one line.
        ch = ch == u'\r' || ch == u'\n' || ch == u'\t' ? u' ' : ch;
    }
    // Pasting obeys the same filter as typing.
    piece = Filtered(piece);
    // Example: MaxLength 10 with 7 characters present keeps at most 3 pasted characters.
    piece.resize(std::min(piece.size(), static_cast<size_t>(MaxLength - len)));
    const int at = std::clamp(caret_, 1, len + 1);
    // Characters are dropped from the end one at a time until the text fits MaxWidth; if none fit,
    // the piece ends empty and the text is unchanged.
    for (; !piece.empty(); piece.pop_back()) {
        std::u16string trial = text_;
        trial.insert(static_cast<size_t>(at - 1), piece);
        if (Fits(trial)) {
            text_ = std::move(trial);
            break;
        }
    }
    // The caret goes after whatever part was inserted.
    caret_ = selStart_ = selEnd_ = at + static_cast<int>(piece.size());
}

// Maps a screen x to the 1-based caret position before the first character whose prefix ends past
// x. Example: 10 px characters, AbsLeft 0 and x = 15 give 2, just before the second character.
int TextEdit::PositionAt(int x) const {
    UiFont* font = ResolveFont();
    if (font == nullptr) {
        return 1;
    }
    const std::u16string shown = Shown(text_);
    if (x > AbsLeft + font->TextWidth(shown) + TextShiftLeft) {
        return static_cast<int>(shown.size()) + 1;
    }
    for (size_t n = 1; n <= shown.size(); ++n) {
        if (AbsLeft + font->TextWidth(std::u16string_view(shown).substr(0, n)) > x) {
            return static_cast<int>(n);
        }
    }
    return static_cast<int>(shown.size()) + 1;
}

void TextEdit::MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    FocusedObject::MouseDown(sender, button, shift, x, y);
    // Markers reset to 1 first, so a shift-click selects from the start of the text to the click.
    selStart_ = selEnd_ = 1;
    if (IsInside(x, y) && button == mbLeft) {
        if ((shift & ssDouble) != 0) {
            // doubleClick_ stops MouseMove from shrinking the select-all until MouseUp.
            doubleClick_ = true;
            SelectAll();
        } else {
            caret_ = PositionAt(x);
            selEnd_ = caret_;
            if ((shift & ssShift) == 0) {
                selStart_ = caret_;
            }
        }
    }
    Invalidate();
}

void TextEdit::MouseMove(NamedObject* sender, ShiftState shift, int x, int y) {
    FocusedObject::MouseMove(sender, shift, x, y);
    // Dragging moves only the caret end, keeping the anchor set by MouseDown.
    if (Focused() && Pressed && (shift & ssLeft) != 0 && !doubleClick_) {
        caret_ = selEnd_ = PositionAt(x);
        Invalidate();
    }
}

void TextEdit::MouseUp(NamedObject*, MouseButton, ShiftState, int, int) {
    doubleClick_ = false;
    Pressed = false;
    Invalidate();
}

void TextEdit::Advance(uint32_t now) {
    if (!Focused()) {
        return;
    }
    // The caret is shown in odd blink periods and always while the mouse is pressed. Redrawing
    // happens only when visibility changes.
    const bool shown = (now / kBlinkPeriod) % 2 == 1 || Pressed;
    if (shown != caretShown_) {
        caretShown_ = shown;
        Invalidate();
    }
}

void TextEdit::Draw() {
    FocusedObject::Draw();
    UiFont* font = ResolveFont();
    UiGraphic* graphic = Graphic();
    if (font == nullptr || graphic == nullptr) {
        return;
    }
    const int x = AbsLeft + TextShiftLeft;
    const int y = AbsTop + TextShiftTop;
    if (!PasswordChar.empty()) {
        // Masked text is drawn in one piece without selection colouring.
        font->DrawText(x, y, Shown(text_), Alpha, Color);
    } else {
        const int a = std::min(selStart_, selEnd_);
        const int b = std::max(selStart_, selEnd_);
        int pen = x;
        for (size_t i = 0; i < text_.size(); ++i) {
            const std::u16string_view ch = std::u16string_view(text_).substr(i, 1);
            const int pos = static_cast<int>(i) + 1;
            // Characters at positions a through b − 1 are drawn in SelectColor.
            font->DrawText(pen, y, ch, Alpha, pos >= a && pos < b ? SelectColor : Color);
            pen += font->TextWidth(ch);
        }
    }
    if (Focused() && caretShown_) {
        int cw = 0;
        int ch = 0;
        PictureSize(CursorPicture, cw, ch);
        const std::u16string before = Shown(text_.substr(0, static_cast<size_t>(std::max(caret_ - 1, 0))));
        // The cursor picture is centred on the width of the shown text before the caret, one pixel
        // further left.
        graphic->Draw(CursorPicture, "", BlendingMode, x + font->TextWidth(before) - cw / 2 - 1, y, 255, nullptr);
    }
}

}  // namespace gw
