/*
 * Makes TKelCheckBox a label whose left-button click toggles a checked flag. Its class info adds
 * Checked and BoxPlace to TKelLabel's properties. A press arms the toggle only if it lands inside
 * the control. The release toggles only when the control was armed and the release is also inside,
 * so dragging out cancels the click. Drawing uses MouseDownPicture while checked and the normal
 * picture otherwise.
 */
#include "ui/kel_check_box.h"

namespace gw {

const TKelClassInfo& TKelCheckBox::StaticClass() {
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelCheckBox";
        c.Parent = &TKelLabel::StaticClass();
        c.Create = [] { return std::make_unique<TKelCheckBox>(); };
        c.Props.push_back(MemberOrd<TKelCheckBox, bool>("Checked", TKelPropKind::Boolean, &TKelCheckBox::Checked,
                                                        &TKelCheckBox::SetChecked));
        c.Props.push_back(FieldOrd<TKelCheckBox, TKelBoxPlace>("BoxPlace", TKelPropKind::Enumeration,
                                                               &TKelCheckBox::BoxPlace, {"bpLeft", "bpRight"}));
        return c;
    }();
    return info;
}

void TKelCheckBox::Assign(const TKelObject& source) {
    TKelLabel::Assign(source);
    // Label state is copied for any source. The check state and box side are copied only when the
    // source is also a check box.
    if (const auto* src = dynamic_cast<const TKelCheckBox*>(&source)) {
        checked_ = src->checked_;
        BoxPlace = src->BoxPlace;
    }
}

// Text is laid out in what is left of the width after the box.
int TKelCheckBox::TextAreaWidth() const { return width_ - BoxWidth(); }

void TKelCheckBox::SetChecked(bool value) {
    checked_ = value;
    Invalidate();
}

void TKelCheckBox::MouseDown(TKelObject*, TKelMouseButton button, TKelShiftState, int x, int y) {
    // Any press clears the armed flag first, so a press outside or with another button cancels an
    // earlier one.
    pressed_ = false;
    if (button == mbLeft && IsInside(x, y)) {
        pressed_ = true;
        QueueEvent(SoundMouseDown, OnMouseDown);
        Invalidate();
    }
}

void TKelCheckBox::MouseUp(TKelObject*, TKelMouseButton button, TKelShiftState, int x, int y) {
    if (button != mbLeft) {
        return;
    }
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && IsInside(x, y)) {
        // The toggle goes through SetChecked, so the redraw request is made there as well.
        SetChecked(!checked_);
        QueueEvent(SoundMouseUp, OnMouseUp);
        Invalidate();
    }
}

void TKelCheckBox::Draw() {
    DrawWithBox(checked_ ? MouseDownPicture : picture_, BoxPlace == bpRight, over_ ? MouseOverColor() : Color());
}

}  // namespace gw
