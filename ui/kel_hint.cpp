/*
 * Implements a hint label that appears on request and hides itself once ShowTime milliseconds have
 * passed. ShowHint records the start time, and each later Advance call compares the current time
 * against it. Beneath its rich-text runs it draws either a filled background rectangle or its
 * picture. The caption and position setters mark the old box dirty before the change and the new
 * box after it, so both areas are redrawn.
 */
#include "ui/kel_hint.h"

#include <algorithm>

namespace gw {

namespace {

using H = TKelHint;

}  // namespace

// The class info builds on the rich-label parent. It registers ShowTime, BackGroundColor and
// BackGroundAlpha as ordered properties, plus a factory that creates a default hint.
const TKelClassInfo& TKelHint::StaticClass() {
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelHint";
        c.Parent = &TKelRichLabel::StaticClass();
        c.Create = [] { return std::make_unique<TKelHint>(); };
        c.Props.push_back(FieldOrd<H, int>("ShowTime", TKelPropKind::Integer, &H::ShowTime));
        c.Props.push_back(FieldOrd<H, int>("BackGroundColor", TKelPropKind::Integer, &H::BackGroundColor));
        c.Props.push_back(FieldOrd<H, uint8_t>("BackGroundAlpha", TKelPropKind::Byte, &H::BackGroundAlpha));
        return c;
    }();
    return info;
}

// With a picture, the box starts at the hint's position with no margin. It is as wide as the wider
// of text and picture, and as tall as the picture: width 80 with a 100x20 picture at (10,5) gives
// {10,5,110,25}. Without a picture, the text area grows by the margins on every side.
TKelRect TKelHint::Box() const {
    if (!picture_.empty()) {
        int pw = 0;
        int ph = 0;
        PictureSize(picture_, pw, ph);
        return {AbsLeft, AbsTop, AbsLeft + std::max(width_, pw), AbsTop + ph};
    }
    return {AbsLeft - kMarginX, AbsTop - kMarginY, AbsLeft + width_ + kMarginX, AbsTop + height_ + kMarginY};
}

void TKelHint::SetWidth(int value) {
    // maxWidth_ keeps the requested width, because SetCaption may shrink the real width and needs
    // this limit to lay out the next caption.
    maxWidth_ = value;
    TKelRichLabel::SetWidth(value);
}

void TKelHint::SetCaption(const std::string& utf8) {
    MarkDirty(Box());
    TKelRichLabel::SetWidth(maxWidth_);
    TKelRichLabel::SetCaption(utf8);
    // Only a single line shorter than the limit is narrowed, and a zero layout width keeps the
    // full limit. For example, a limit of 200 and text laid out at 120 gives width 120.
    if (SingleLine() && LayoutWidth() > 0 && LayoutWidth() < maxWidth_) {
        TKelRichLabel::SetWidth(LayoutWidth());
    }
    MarkDirty(Box());
}

void TKelHint::SetLeft(int value) {
    MarkDirty(Box());
    TKelRichLabel::SetLeft(value);
    MarkDirty(Box());
}

void TKelHint::SetTop(int value) {
    MarkDirty(Box());
    TKelRichLabel::SetTop(value);
    MarkDirty(Box());
}

void TKelHint::ShowHint(uint32_t now) {
    // A hint that is already visible keeps its original start time, and an empty caption is never
    // shown.
    if (Visible() || WideCaption().empty()) {
        return;
    }
    startTime_ = now;
    SetVisible(true);
    MarkDirty(Box());
}

void TKelHint::Advance(uint32_t now) {
    // The sum is taken in 64 bits so that startTime_ + ShowTime cannot wrap around the 32-bit
    // range.
    if (Visible() && static_cast<int64_t>(now) >= static_cast<int64_t>(startTime_) + ShowTime) {
        SetVisible(false);
        MarkDirty(Box());
    }
}

void TKelHint::Draw() {
    if (picture_.empty()) {
        if (IKelGraphic* graphic = Graphic()) {
            graphic->DrawRect(Box(), BackGroundColor, BackGroundAlpha);
        }
    } else {
        TKelInterfaceObject::Draw();
    }
    DrawRuns();
}

}  // namespace gw
