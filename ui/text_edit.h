#pragma once

#include <cstdint>
#include <string>

#include "ui/focused_object.h"
#include "ui/font_source.h"

namespace gw {

enum EditInputMode : int { imNormal, imNumbersOnly };

// A one-line text entry in a bitmap font: filtering, selection, the editing keys, limits by
// characters and by pixels, password masking, the clipboard, the mouse and a blinking caret.
// Positions (caret, selection start and end) are 1-based: the character before which they
// stand, length + 1 at the end.
class TextEdit : public FocusedObject {
public:
    static constexpr uint32_t kBlinkPeriod = 500;

    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void SetFocused(bool value) override;
    void GetPictureNames(std::string& names) const override;
    void KeyDown(NamedObject* sender, uint16_t& key, ShiftState shift) override;
    void KeyPress(NamedObject* sender, char16_t& key) override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(NamedObject* sender, ShiftState shift, int x, int y) override;
    void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void Draw() override;
    // Caret blink: visible in every other 500 ms period while focused.
    void Advance(uint32_t now) override;

    void SetCaption(const std::string& utf8);
    std::string Caption() const;
    const std::u16string& Text() const { return text_; }
    void SetInputMode(EditInputMode value);
    EditInputMode InputMode() const { return inputMode_; }
    void SetForbiddenChars(const std::string& value);
    const std::string& ForbiddenChars() const { return forbidden_; }
    void SetFontName(const std::string& value);
    const std::string& FontName() const { return fontName_; }

    void SelectAll();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    int Caret() const { return caret_; }
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    bool CaretShown() const { return caretShown_; }

    std::string CursorPicture;
    std::string CharSet;
    uint8_t Alpha = 255;
    int Color = 0;
    std::string PasswordChar;
    int SelectColor = 0;
    int TextShiftLeft = 0;
    int TextShiftTop = 0;
    int MaxLength = 0;
    int MaxWidth = 0;
    bool ReadOnly = false;

private:
    UiFont* ResolveFont() const;
    std::u16string Filtered(std::u16string_view text) const;
    bool Allowed(char16_t ch) const;
    // What is shown for `text`: the text, or the password character once per character.
    std::u16string Shown(const std::u16string& text) const;
    int ShownWidth(const std::u16string& text) const;
    bool Fits(const std::u16string& text) const;
    bool HasSelection() const { return selStart_ != selEnd_; }
    std::u16string SelectedText() const;
    // Removes the selection from `text` and returns the position it collapses to.
    int RemoveSelection(std::u16string& text) const;
    void DeleteSelection();
    void MoveCaret(int position, bool extend);
    void RunCommand(char16_t command);
    void InsertTyped(char16_t ch);
    // The caret position under the pointer's x.
    int PositionAt(int x) const;

    std::string fontName_ = "KelUnicode";
    std::u16string text_;
    EditInputMode inputMode_ = imNormal;
    std::string forbidden_;
    int caret_ = 1;
    int selStart_ = 0;
    int selEnd_ = 0;
    bool doubleClick_ = false;
    bool caretShown_ = false;
};

}  // namespace gw
