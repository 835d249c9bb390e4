#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/font_source.h"
#include "ui/interface_object.h"

namespace gw {

enum TextAlignment : int { taLeft, taCenter, taRight, taJustify };
enum TextLayout : int { tlTop, tlCenter, tlBottom };

// One wrapped line of a caption, positioned relative to the label.
struct LabelLine {
    std::u16string Text;
    int X = 0;
    int Y = 0;
    int32_t Color = 0;
    int32_t MouseOverColor = 0;
    int32_t CheckedColor = 0;
    uint8_t Alpha = 255;
    std::string FontName;
    int Width = 0;
    // Spaces inside the line, a final one not counted.
    int Spaces = 0;
    bool Indented = false;
};

// A picture with a word-wrapped caption in a bitmap font, with pictures and colours for the
// normal, pointed-at and pressed states; its mouse events queue scripts. Buttons are labels.
class Label : public InterfaceObject {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void Assign(const NamedObject& source) override;
    void SetPicture(const std::string& value) override;
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    void GetPictureNames(std::string& names) const override;
    void Refresh() override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(NamedObject* sender, ShiftState shift, int x, int y) override;
    void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void Draw() override;
    void ResetInput() override;

    virtual void SplitLines();
    virtual void ApplyLineStyle();
    virtual void SetAlpha(uint8_t value);
    // Width available to the text: the label's width (less the box for check boxes).
    virtual int TextAreaWidth() const;
    // Sets the caption from UTF-8 text.
    virtual void SetCaption(const std::string& utf8);

    std::string Caption() const;
    const std::u16string& WideCaption() const { return caption_; }
    void SetFontName(const std::string& value);
    const std::string& FontName() const { return fontName_; }
    uint8_t Alpha() const { return alpha_; }
    void SetColor(int value);
    int Color() const { return color_; }
    void SetMouseOverColor(int value);
    int MouseOverColor() const { return mouseOverColor_; }
    void SetAlignment(TextAlignment value);
    TextAlignment Alignment() const { return alignment_; }
    void SetLayout(TextLayout value);
    TextLayout Layout() const { return layout_; }
    void SetTextShiftLeft(int value);
    int TextShiftLeft() const { return textShiftLeft_; }
    void SetTextShiftTop(int value);
    int TextShiftTop() const { return textShiftTop_; }
    void SetLineSpace(int value);
    int LineSpace() const { return lineSpace_; }
    void SetFloating(bool value);
    bool Floating() const { return floating_; }
    void SetCharShiftAngle(int value);
    int CharShiftAngle() const { return charShiftAngle_; }

    const std::vector<LabelLine>& Lines() const { return lines_; }
    bool Pressed() const { return pressed_; }
    bool Over() const { return over_; }

    std::string MouseOverPicture;
    std::string MouseDownPicture;
    std::string MouseDownBumpMapPicture;
    int TextDownShiftLeft = 0;
    int TextDownShiftTop = 0;

protected:
    // Wraps and places the lines when the label has a size.
    void Rewrap();
    void PlaceLines();
    // The font named by FontName in the engine's font engine, or nullptr.
    UiFont* ResolveFont() const;
    // Draws every line at the label's position moved by (dx, dy); `justifyLast` also spreads
    // the last line.
    void DrawLines(int dx, int dy, int32_t color, bool justifyLast);
    void DrawLine(UiFont& font, const LabelLine& line, int x, int y, int32_t color, bool justify);
    void DrawSloped(UiFont& font, const LabelLine& line, int x, int y, int32_t color);
    // Check boxes and radio buttons: the box at the top edge, left or right, the text beside it.
    void DrawWithBox(const std::string& box, bool boxRight, int32_t color);
    int BoxWidth() const;

    bool pressed_ = false;
    bool over_ = false;
    std::vector<LabelLine> lines_;

private:
    std::u16string caption_;
    std::string fontName_ = "KelUnicode";
    uint8_t alpha_ = 255;
    int color_ = 0;
    int mouseOverColor_ = 0;
    TextAlignment alignment_ = taLeft;
    TextLayout layout_ = tlTop;
    int textShiftLeft_ = 0;
    int textShiftTop_ = 0;
    int lineSpace_ = 0;
    bool floating_ = false;
    int charShiftAngle_ = 0;
};

}  // namespace gw
