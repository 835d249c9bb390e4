/*
 * Draws a label: the picture for its current state, then its wrapped lines in the font named by
 * FontName, drawn plainly, spread to the full width when justified, or glyph by glyph on a slope
 * when CharShiftAngle is set. Draw picks the picture and text colour from the pressed and
 * pointed-at flags, while DrawWithBox serves boxed labels by putting a box picture at one edge and
 * moving the text beside it. Both end in DrawLines, which reads the positions that wrapping stored
 * in lines_ and picks the sloped or straight path.
 */
#include <cmath>
#include <numbers>

#include "ui/label.h"
#include "ui/text_wrap.h"

namespace gw {

void Label::Draw() {
    UiGraphic* graphic = Graphic();
    if (graphic == nullptr) {
        return;
    }
    // The pressed look needs the pointer still over the label; a press that has slid off shows the
    // normal picture.
    const bool pressedLook = pressed_ && over_;
    // A state without a picture of its own keeps the normal picture instead of vanishing.
    const std::string* picture = &picture_;
    if (pressedLook && !MouseDownPicture.empty()) {
        picture = &MouseDownPicture;
    } else if (over_ && !pressedLook && !MouseOverPicture.empty()) {
        picture = &MouseOverPicture;
    }
    // The picture sits at the label's absolute position moved by PictureLeft and PictureTop.
    graphic->Draw(*picture, BumpMapPicture(), BlendingMode, AbsLeft + PictureLeft, AbsTop + PictureTop,
                  PictureAlpha(), nullptr);
    // Text shifts only in the pressed look: shifts of 1 and 1 draw every line one pixel further
    // right and down while held.
    const int dx = pressedLook ? TextDownShiftLeft : 0;
    const int dy = pressedLook ? TextDownShiftTop : 0;
    DrawLines(dx, dy, over_ ? mouseOverColor_ : color_, false);
}

// Measures the normal picture picture_, not the box picture handed to DrawWithBox.
int Label::BoxWidth() const {
    int w = 0;
    int h = 0;
    PictureSize(picture_, w, h);
    return w;
}

void Label::DrawWithBox(const std::string& box, bool boxRight, int32_t color) {
    UiGraphic* graphic = Graphic();
    if (graphic == nullptr) {
        return;
    }
    const int boxWidth = BoxWidth();
    // A right-hand box ends at the label's right edge and the text starts at the label's left; a
    // left-hand box pushes the text right by its width.
    const int boxX = boxRight ? AbsLeft + width_ - boxWidth : AbsLeft;
    graphic->Draw(box, BumpMapPicture(), BlendingMode, boxX, AbsTop, PictureAlpha(), nullptr);
    // justifyLast is true here, so a justified boxed label also spreads its last line.
    DrawLines(boxRight ? 0 : boxWidth, 0, color, true);
}

void Label::DrawLines(int dx, int dy, int32_t color, bool justifyLast) {
    UiFont* font = ResolveFont();
    if (font == nullptr) {
        return;
    }
    const size_t n = lines_.size();
    for (size_t i = 0; i < n; ++i) {
        const LabelLine& line = lines_[i];
        const int x = AbsLeft + line.X + dx;
        const int y = AbsTop + line.Y + dy;
        if (charShiftAngle_ != 0) {
            DrawSloped(*font, line, x, y, color);
        } else {
            // Every line but the last is spread unless justifyLast is set, so a one-line caption
            // drawn by Draw is never spread.
            bool justify = alignment_ == taJustify && (i + 1 < n || justifyLast);
            DrawLine(*font, line, x, y, color, justify);
        }
    }
}

void Label::DrawLine(UiFont& font, const LabelLine& line, int x, int y, int32_t color, bool justify) {
    // extra is the free width: an area of 200 and a line of 170 leave 30 pixels for JustifyShare
    // to split among the line's spaces.
    const int extra = TextAreaWidth() - line.Width;
    if (!justify || extra <= 0 || line.Spaces <= 0) {
        font.DrawText(x, y, line.Text, line.Alpha, color);
        return;
    }
    const std::u16string_view text = line.Text;
    const int spaceWidth = font.TextWidth(u" ");
    size_t wordStart = 0;
    int spaceIndex = 0;
    int pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the first line.Spaces spaces split words; a space beyond that count stays inside
        // the final piece.
        if (text[i] != u' ' || spaceIndex >= line.Spaces) {
            continue;
        }
        std::u16string_view word = text.substr(wordStart, i - wordStart);
        font.DrawText(pen, y, word, line.Alpha, color);
        // The pen moves past the word, one normal space and this gap's share of the extra width.
        pen += font.TextWidth(word) + spaceWidth + JustifyShare(extra, line.Spaces, spaceIndex++);
        wordStart = i + 1;
    }
    // The text after the last counted space, or the whole line when none was counted.
    font.DrawText(pen, y, text.substr(wordStart), line.Alpha, color);
}

void Label::DrawSloped(UiFont& font, const LabelLine& line, int x, int y, int32_t color) {
    // At 45 degrees the slope is 1, so a glyph 20 pixels right of the label's left edge gets 20
    // added to its y.
    const double slope = std::tan(charShiftAngle_ * std::numbers::pi / 180.0);
    int pen = x;
    for (char16_t ch : line.Text) {
        std::u16string_view glyph(&ch, 1);
        // The offset is taken within the label, so every line of a caption runs on one slope.
        const auto rise = static_cast<int>(std::lround(slope * (pen - AbsLeft)));
        font.DrawText(pen, y + rise, glyph, line.Alpha, color);
        pen += font.TextWidth(glyph);
    }
}

}  // namespace gw
