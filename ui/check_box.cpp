/*
 * Check box control built on Label. A left press inside arms it, and a left release inside while
 * armed toggles Checked, queues the mouse-up event and redraws. StaticClass registers Checked and
 * BoxPlace as properties; Checked goes through SetChecked, so loaded values also invalidate.
 */
#include "ui/check_box.h"

namespace gw {

const ClassInfo& CheckBox::StaticClass() {
    static const ClassInfo info = DescribeClass<CheckBox>(
        "TKelCheckBox", &Label::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(MemberOrd<CheckBox, bool>("Checked", PropKind::Boolean, &CheckBox::Checked,
                                                      &CheckBox::SetChecked));
            props.push_back(FieldOrd<CheckBox, BoxSide>("BoxPlace", PropKind::Enumeration, &CheckBox::BoxPlace,
                                                        {"bpLeft", "bpRight"}));
        });
    return info;
}

// Label's fields are copied first, and the check-box fields only when the source is a CheckBox
// too.
void CheckBox::Assign(const NamedObject& source) {
    Label::Assign(source);
    if (const auto* src = dynamic_cast<const CheckBox*>(&source)) {
        checked_ = src->checked_;
        BoxPlace = src->BoxPlace;
    }
}

int CheckBox::TextAreaWidth() const { return width_ - BoxWidth(); }

void CheckBox::SetChecked(bool value) {
    checked_ = value;
    Invalidate();
}

void CheckBox::MouseDown(NamedObject*, MouseButton button, ShiftState, int x, int y) {
    // Any press clears the armed state, so a right press cancels a pending left click.
    pressed_ = false;
    if (button == mbLeft && IsInside(x, y)) {
        pressed_ = true;
        QueueEvent(SoundMouseDown, OnMouseDown);
        Invalidate();
    }
}

void CheckBox::MouseUp(NamedObject*, MouseButton button, ShiftState, int x, int y) {
    if (button != mbLeft) {
        return;
    }
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && IsInside(x, y)) {
        SetChecked(!checked_);
        QueueEvent(SoundMouseUp, OnMouseUp);
        Invalidate();
    }
}

void CheckBox::Draw() {
    // A checked box is drawn with MouseDownPicture in place of the normal picture.
    DrawWithBox(checked_ ? MouseDownPicture : picture_, BoxPlace == bpRight, over_ ? MouseOverColor() : Color());
}

}  // namespace gw
