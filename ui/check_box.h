#pragma once

#include "ui/label.h"

namespace gw {

enum BoxSide : int { bpLeft, bpRight };

// A label with a box: Picture when unchecked, MouseDownPicture when checked. A click toggles it.
class CheckBox : public Label {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void Assign(const NamedObject& source) override;
    int TextAreaWidth() const override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void Draw() override;

    void SetChecked(bool value);
    bool Checked() const { return checked_; }

    BoxSide BoxPlace = bpLeft;

private:
    bool checked_ = false;
};

}  // namespace gw
