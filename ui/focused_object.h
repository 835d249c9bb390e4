#pragma once

#include "ui/interface_object.h"

namespace gw {

// A control that can hold the keyboard focus and takes part in its window's tab order.
class FocusedObject : public InterfaceObject {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    virtual void SetFocused(bool value);
    bool Focused() const { return focused_; }
    // While the engine is loading only stores the number; otherwise moves the control within
    // its window's tab list (clamped to the list) and renumbers the entries.
    void SetTabOrder(int value);
    int TabOrder() const { return tabOrder_; }
    // Stores the number without touching the window's tab list.
    void StoreTabOrder(int value) { tabOrder_ = value; }

    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;

    bool Pressed = false;

private:
    bool focused_ = false;
    int tabOrder_ = 0;
};

}  // namespace gw
