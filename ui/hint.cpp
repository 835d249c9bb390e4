/*
 * Tooltip behaviour on top of RichLabel: the screen box is the picture area when there is a
 * picture, otherwise the text area plus fixed margins. Each move or caption change marks the box
 * dirty before and after, so both the old and new areas repaint. ShowHint records a start time,
 * and Advance hides the hint once ShowTime milliseconds have passed.
 */
#include "ui/hint.h"

#include <algorithm>

namespace gw {

namespace {

using H = Hint;

}  // namespace

const ClassInfo& Hint::StaticClass() {
    static const ClassInfo info = DescribeClass<Hint>(
        "TKelHint", &RichLabel::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(FieldOrd<H, int>("ShowTime", PropKind::Integer, &H::ShowTime));
            props.push_back(FieldOrd<H, int>("BackGroundColor", PropKind::Integer, &H::BackGroundColor));
            props.push_back(FieldOrd<H, uint8_t>("BackGroundAlpha", PropKind::Byte, &H::BackGroundAlpha));
        });
    return info;
}

// For example, AbsLeft 100 and width 200 with no picture span from 84 to 316.
Rect Hint::Box() const {
    if (!picture_.empty()) {
        int pw = 0;
        int ph = 0;
        PictureSize(picture_, pw, ph);
        return {AbsLeft, AbsTop, AbsLeft + std::max(width_, pw), AbsTop + ph};
    }
    return {AbsLeft - kMarginX, AbsTop - kMarginY, AbsLeft + width_ + kMarginX, AbsTop + height_ + kMarginY};
}

void Hint::SetWidth(int value) {
    maxWidth_ = value;
    RichLabel::SetWidth(value);
}

void Hint::SetCaption(const std::string& utf8) {
    MarkDirty(Box());
    // The caption is laid out at full width first, then narrowed to a single line's own width.
    RichLabel::SetWidth(maxWidth_);
    RichLabel::SetCaption(utf8);
    if (SingleLine() && LayoutWidth() > 0 && LayoutWidth() < maxWidth_) {
        RichLabel::SetWidth(LayoutWidth());
    }
    MarkDirty(Box());
}

void Hint::SetLeft(int value) {
    MarkDirty(Box());
    RichLabel::SetLeft(value);
    MarkDirty(Box());
}

void Hint::SetTop(int value) {
    MarkDirty(Box());
    RichLabel::SetTop(value);
    MarkDirty(Box());
}

void Hint::ShowHint(uint32_t now) {
    if (Visible() || WideCaption().empty()) {
        return;
    }
    startTime_ = now;
    SetVisible(true);
    MarkDirty(Box());
}

void Hint::Advance(uint32_t now) {
    // The values are widened so that startTime_ plus ShowTime cannot wrap in 32 bits.
    if (Visible() && static_cast<int64_t>(now) >= static_cast<int64_t>(startTime_) + ShowTime) {
        SetVisible(false);
        MarkDirty(Box());
    }
}

void Hint::Draw() {
    if (picture_.empty()) {
        if (UiGraphic* graphic = Graphic()) {
            graphic->DrawRect(Box(), BackGroundColor, BackGroundAlpha);
        }
    } else {
        InterfaceObject::Draw();
    }
    // The text runs are drawn over either background.
    DrawRuns();
}

}  // namespace gw
