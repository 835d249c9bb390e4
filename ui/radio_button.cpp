/*
 * Radio button behaviour on top of Label: a box picture beside the caption, a checked state kept
 * exclusive per RadioGroup among the controls of the parent form, and checking on a left press and
 * release inside the button. Draw shows MouseDownPicture as the checked box and picture_
 * otherwise, with the caption in CheckedColor while checked.
 */
#include "ui/radio_button.h"

#include "ui/form.h"

namespace gw {

const ClassInfo& RadioButton::StaticClass() {
    using R = RadioButton;
    static const ClassInfo info = DescribeClass<RadioButton>(
        "TKelRadioButton", &Label::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(FieldOrd<R, int>("CheckedColor", PropKind::Integer, &R::CheckedColor));
            props.push_back(
                FieldOrd<R, BoxSide>("BoxPlace", PropKind::Enumeration, &R::BoxPlace, {"bpLeft", "bpRight"}));
            props.push_back(MemberOrd<R, bool>("Checked", PropKind::Boolean, &R::Checked, &R::SetChecked));
            props.push_back(FieldOrd<R, int>("RadioGroup", PropKind::Integer, &R::RadioGroup));
        });
    return info;
}

void RadioButton::Assign(const NamedObject& source) {
    Label::Assign(source);
    // The radio fields are copied only when the source really is a RadioButton.
    if (const auto* src = dynamic_cast<const RadioButton*>(&source)) {
        CheckedColor = src->CheckedColor;
        BoxPlace = src->BoxPlace;
        RadioGroup = src->RadioGroup;
        checked_ = src->checked_;
    }
}

void RadioButton::ApplyLineStyle() {
    Label::ApplyLineStyle();
    // CheckedColor is stamped onto each line after the base styling has run.
    for (LabelLine& line : lines_) {
        line.CheckedColor = CheckedColor;
    }
}

// The caption wraps in the width left beside the box: 150 minus a box 16 wide leaves 134.
int RadioButton::TextAreaWidth() const { return width_ - BoxWidth(); }

void RadioButton::SetChecked(bool value) {
    if (value) {
        if (Form* form = ParentForm()) {
            for (InterfaceObject* control : form->Controls) {
                // Controls for which IsExactly(StaticClass()) fails are skipped, which the
                // static_cast below relies on.
                if (control == this || !control->IsExactly(StaticClass())) {
                    continue;
                }
                auto* other = static_cast<RadioButton*>(control);
                if (other->RadioGroup == RadioGroup && other->checked_) {
                    other->checked_ = false;
                    other->Invalidate();
                }
            }
        }
    }
    // Without a parent form only this button changes; unchecking never touches the others.
    checked_ = value;
    Invalidate();
}

void RadioButton::MouseDown(NamedObject*, MouseButton button, ShiftState, int x, int y) {
    // A checked button takes no presses, so it cannot be unchecked by the mouse.
    if (checked_) {
        return;
    }
    // Any other button clears a stale press, so a later release cannot check the button.
    pressed_ = false;
    if (button == mbLeft && IsInside(x, y)) {
        pressed_ = true;
        QueueEvent(SoundMouseDown, OnMouseDown);
        Invalidate();
    }
}

void RadioButton::MouseUp(NamedObject*, MouseButton button, ShiftState, int x, int y) {
    if (checked_ || button != mbLeft) {
        return;
    }
    bool wasPressed = pressed_;
    pressed_ = false;
    // The press and the release must both fall inside; releasing outside cancels.
    if (wasPressed && IsInside(x, y)) {
        // Checking comes before the release event is queued, so the group is already updated when
        // the script runs.
        SetChecked(true);
        QueueEvent(SoundMouseUp, OnMouseUp);
        Invalidate();
    }
}

void RadioButton::Draw() {
    int32_t color = checked_ ? CheckedColor : (over_ ? MouseOverColor() : Color());
    DrawWithBox(checked_ ? MouseDownPicture : picture_, BoxPlace == bpRight, color);
}

}  // namespace gw
