/*
 * Defines the radio button's class info and its behavior. Checking a button unchecks each other
 * control of exactly this class in the parent form's Controls that has the same RadioGroup. A
 * checked button ignores mouse presses and releases, so clicking cannot uncheck it. A click checks
 * the button only when the left button is pressed and released inside it while it is unchecked.
 */
#include "ui/kel_radio_button.h"

#include "ui/kel_form.h"

namespace gw {

const TKelClassInfo& TKelRadioButton::StaticClass() {
    using R = TKelRadioButton;
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelRadioButton";
        c.Parent = &TKelLabel::StaticClass();
        c.Create = [] { return std::make_unique<TKelRadioButton>(); };
        c.Props.push_back(FieldOrd<R, int>("CheckedColor", TKelPropKind::Integer, &R::CheckedColor));
        c.Props.push_back(
            FieldOrd<R, TKelBoxPlace>("BoxPlace", TKelPropKind::Enumeration, &R::BoxPlace, {"bpLeft", "bpRight"}));
        c.Props.push_back(MemberOrd<R, bool>("Checked", TKelPropKind::Boolean, &R::Checked, &R::SetChecked));
        c.Props.push_back(FieldOrd<R, int>("RadioGroup", TKelPropKind::Integer, &R::RadioGroup));
        return c;
    }();
    return info;
}

// checked_ is copied directly, so Assign does not uncheck the other buttons of the group.
void TKelRadioButton::Assign(const TKelObject& source) {
    TKelLabel::Assign(source);
    if (const auto* src = dynamic_cast<const TKelRadioButton*>(&source)) {
        CheckedColor = src->CheckedColor;
        BoxPlace = src->BoxPlace;
        RadioGroup = src->RadioGroup;
        checked_ = src->checked_;
    }
}

void TKelRadioButton::ApplyLineStyle() {
    TKelLabel::ApplyLineStyle();
    for (TKelLabelLine& line : lines_) {
        line.CheckedColor = CheckedColor;
    }
}

int TKelRadioButton::TextAreaWidth() const { return width_ - BoxWidth(); }

void TKelRadioButton::SetChecked(bool value) {
    if (value) {
        if (TKelForm* form = ParentForm()) {
            for (TKelInterfaceObject* control : form->Controls) {
                // IsExactly also skips subclasses of the radio button. Without a parent form, only
                // this button changes.
                if (control == this || !control->IsExactly(StaticClass())) {
                    continue;
                }
                auto* other = static_cast<TKelRadioButton*>(control);
                if (other->RadioGroup == RadioGroup && other->checked_) {
                    other->checked_ = false;
                    other->Invalidate();
                }
            }
        }
    }
    checked_ = value;
    Invalidate();
}

void TKelRadioButton::MouseDown(TKelObject*, TKelMouseButton button, TKelShiftState, int x, int y) {
    if (checked_) {
        return;
    }
    // Any press while unchecked first clears pressed_. A press outside, or with another button,
    // cancels an earlier press.
    pressed_ = false;
    if (button == mbLeft && IsInside(x, y)) {
        pressed_ = true;
        QueueEvent(SoundMouseDown, OnMouseDown);
        Invalidate();
    }
}

void TKelRadioButton::MouseUp(TKelObject*, TKelMouseButton button, TKelShiftState, int x, int y) {
    if (checked_ || button != mbLeft) {
        return;
    }
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && IsInside(x, y)) {
        // The group is updated before OnMouseUp is queued.
        SetChecked(true);
        QueueEvent(SoundMouseUp, OnMouseUp);
        Invalidate();
    }
}

void TKelRadioButton::Draw() {
    // The checked state wins over hover, both for the color and for MouseDownPicture. The box goes
    // on the right only for bpRight.
    int32_t color = checked_ ? CheckedColor : (over_ ? MouseOverColor() : Color());
    DrawWithBox(checked_ ? MouseDownPicture : picture_, BoxPlace == bpRight, color);
}

}  // namespace gw
