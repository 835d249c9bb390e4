#pragma once

#include "ui/kel_label.h"

namespace gw {

enum TKelBoxPlace : int { bpLeft, bpRight };

// A label with a box: Picture when unchecked, MouseDownPicture when checked. A click toggles it.
class TKelCheckBox : public TKelLabel {
public:
    static const TKelClassInfo& StaticClass();
    const TKelClassInfo& ClassType() const override { return StaticClass(); }

    void Assign(const TKelObject& source) override;
    int TextAreaWidth() const override;
    void MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) override;
    void MouseUp(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) override;
    void Draw() override;

    void SetChecked(bool value);
    bool Checked() const { return checked_; }

    TKelBoxPlace BoxPlace = bpLeft;

private:
    bool checked_ = false;
};

}  // namespace gw
