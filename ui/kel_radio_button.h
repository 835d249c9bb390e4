#pragma once

#include "ui/kel_check_box.h"
#include "ui/kel_label.h"

namespace gw {

// A label with a box whose checked state excludes the other radio buttons of the same group in
// the same window. A checked radio button ignores the mouse.
class TKelRadioButton : public TKelLabel {
public:
    static const TKelClassInfo& StaticClass();
    const TKelClassInfo& ClassType() const override { return StaticClass(); }

    void Assign(const TKelObject& source) override;
    void ApplyLineStyle() override;
    int TextAreaWidth() const override;
    void MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) override;
    void MouseUp(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) override;
    void Draw() override;

    // Checking unchecks the others of the group in the parent window first.
    void SetChecked(bool value);
    bool Checked() const { return checked_; }

    int CheckedColor = 0;
    TKelBoxPlace BoxPlace = bpLeft;
    int RadioGroup = 0;

private:
    bool checked_ = false;
};

}  // namespace gw
