/*
 * Lets a control take the keyboard focus and keeps its place in its window's tab list. SetTabOrder
 * moves the control within the parent Form's TabList and has the Form renumber every entry, while
 * MouseDown hands the focus from the window's focused entry to a control clicked inside it.
 */
#include "ui/focused_object.h"

#include <algorithm>

#include "ui/form.h"
#include "ui/interface_engine.h"

namespace gw {

const ClassInfo& FocusedObject::StaticClass() {
    static const ClassInfo info = DescribeClass<FocusedObject>(
        "TKelFocusedObject", &InterfaceObject::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(MemberOrd<FocusedObject, bool>("Focused", PropKind::Boolean, &FocusedObject::Focused,
                                                           &FocusedObject::SetFocused));
            props.push_back(MemberOrd<FocusedObject, int>("TabOrder", PropKind::Integer, &FocusedObject::TabOrder,
                                                          &FocusedObject::SetTabOrder));
        }, Construction::NotByName);
    return info;
}

void FocusedObject::SetFocused(bool value) {
    focused_ = value;
    Invalidate();
}

void FocusedObject::SetTabOrder(int value) {
    InterfaceEngine* engine = Interface();
    Form* form = ParentForm();
    // During loading, or without a window, only the number is kept; BuildTabList sorts by these
    // stored numbers.
    if (form == nullptr || (engine != nullptr && engine->State == InterfaceEngine::kReadingState)) {
        tabOrder_ = value;
        return;
    }
    std::vector<FocusedObject*>& list = form->TabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) {
        // Not in the list yet: the window places it when it next builds its tab list.
        tabOrder_ = value;
        return;
    }
    int oldIndex = static_cast<int>(it - list.begin());
    // Clamped to the list: with three entries, 7 becomes 2 and -1 becomes 0. An unchanged place
    // returns early and keeps the old stored number.
    int newIndex = std::clamp(value, 0, static_cast<int>(list.size()) - 1);
    if (newIndex == oldIndex) {
        return;
    }
    list.erase(it);
    list.insert(list.begin() + newIndex, this);
    // Renumbering gives every entry its index, so this control's number becomes newIndex, not the
    // value asked for.
    form->RenumberTabList();
}

void FocusedObject::MouseDown(NamedObject*, MouseButton, ShiftState, int x, int y) {
    Pressed = IsInside(x, y);
    if (!Pressed) {
        return;
    }
    Form* form = ParentForm();
    // With more than one tab entry, the currently focused one is cleared first so that only one
    // control keeps the focus; with none or one entry this just sets its own flag.
    if (form != nullptr && form->TabList.size() != 1) {
        if (FocusedObject* focused = form->FocusedEntry()) {
            focused->SetFocused(false);
        }
        SetFocused(true);
        Invalidate();
    } else {
        SetFocused(true);
    }
}

}  // namespace gw
