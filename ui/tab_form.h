#pragma once

#include "ui/form.h"

namespace gw {

// A window among tab pages: showing it hides the other pages of its group in the same parent.
class TabForm : public Form {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void SetVisible(bool value) override;

    int TabGroup = 0;
};

}  // namespace gw
