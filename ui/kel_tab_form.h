#pragma once

#include "ui/kel_form.h"

namespace gw {

// A window among tab pages: showing it hides the other pages of its group in the same parent.
class TKelTabForm : public TKelForm {
public:
    static const TKelClassInfo& StaticClass();
    const TKelClassInfo& ClassType() const override { return StaticClass(); }

    void SetVisible(bool value) override;

    int TabGroup = 0;
};

}  // namespace gw
