#pragma once

#include <string>
#include <vector>

#include "ui/focused_object.h"

namespace gw {

// A window: holds controls (the objects naming it as parent), a tab order over its focusable
// controls, can be dragged by its head line, and forwards input to its children.
class Form : public InterfaceObject {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    // Renames the window and moves its controls to the new name.
    void SetName(const std::string& newName) override;
    // Copies the window and creates copies of its controls named after the new window.
    void Assign(const NamedObject& source) override;

    // "left;top;right;bottom;" relative to the window's absolute position.
    void SetHeadLine(const std::string& text);
    std::string HeadLine() const;
    const Rect& HeadLineRect() const { return headLine_; }

    // Controls := the engine's objects whose ParentName is this window's name, in engine order.
    void CollectControls();
    // TabList := the focusable controls in the order of their TabOrder (engine order on ties).
    void BuildTabList();
    void RenumberTabList();
    void FocusNext();
    void FocusPrevious();
    // The first tab entry that has the focus, or nullptr.
    FocusedObject* FocusedEntry() const;
    // Removes every reference to an object that is about to be freed.
    void ForgetObject(const NamedObject& object);

    void UpdatePosition() override;
    void GetPictureNames(std::string& names) const override;
    void KeyDown(NamedObject* sender, uint16_t& key, ShiftState shift) override;
    void KeyPress(NamedObject* sender, char16_t& key) override;
    void KeyUp(NamedObject* sender, uint16_t& key, ShiftState shift) override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(NamedObject* sender, ShiftState shift, int x, int y) override;
    void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseWheel(NamedObject* sender, ShiftState shift, int wheelDelta, Point mousePos,
                    bool& handled) override;
    void Draw() override;

    Point DragStart;
    bool Dragging = false;
    // Not owned.
    std::vector<InterfaceObject*> Controls;
    std::vector<FocusedObject*> TabList;

private:
    // Marks a walk over the children in progress, so that a window reached again through its
    // own subtree is not walked twice.
    class WalkGuard {
    public:
        explicit WalkGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
        ~WalkGuard() {
            if (entered_) {
                flag_ = false;
            }
        }
        explicit operator bool() const { return entered_; }

    private:
        bool& flag_;
        bool entered_;
    };

    bool IsAncestorOrSelf(const NamedObject* object) const;
    void MoveFocus(int step);
    void StartDrag(int x, int y);
    void DragTo(int x, int y);

    Rect headLine_;
    mutable bool walking_ = false;
};

}  // namespace gw
