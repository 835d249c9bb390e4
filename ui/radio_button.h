#pragma once

#include "ui/check_box.h"
#include "ui/label.h"

namespace gw {

// A label with a box whose checked state excludes the other radio buttons of the same group in
// the same window. A checked radio button ignores the mouse.
class RadioButton : public Label {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void Assign(const NamedObject& source) override;
    void ApplyLineStyle() override;
    int TextAreaWidth() const override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void Draw() override;

    // Checking unchecks the others of the group in the parent window first.
    void SetChecked(bool value);
    bool Checked() const { return checked_; }

    int CheckedColor = 0;
    BoxSide BoxPlace = bpLeft;
    int RadioGroup = 0;

private:
    bool checked_ = false;
};

}  // namespace gw
