/*
 * Gives focusable controls a Focused flag and a TabOrder number, both exposed as properties.
 * SetTabOrder only stores the number when no parent form exists, when the engine is reading, or
 * when the control is not yet in the form's TabList. Otherwise it moves the control inside TabList
 * and has the form renumber every entry by its index. A press inside a control clears focus on the
 * form's focused entry and sets it here.
 */
#include "ui/kel_focused_object.h"

#include <algorithm>

#include "ui/kel_form.h"
#include "ui/kel_interface_engine.h"

namespace gw {

const TKelClassInfo& TKelFocusedObject::StaticClass() {
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelFocusedObject";
        c.Parent = &TKelInterfaceObject::StaticClass();
        c.Props.push_back(MemberOrd<TKelFocusedObject, bool>("Focused", TKelPropKind::Boolean,
                                                             &TKelFocusedObject::Focused,
                                                             &TKelFocusedObject::SetFocused));
        c.Props.push_back(MemberOrd<TKelFocusedObject, int>("TabOrder", TKelPropKind::Integer,
                                                            &TKelFocusedObject::TabOrder,
                                                            &TKelFocusedObject::SetTabOrder));
        return c;
    }();
    return info;
}

void TKelFocusedObject::SetFocused(bool value) {
    focused_ = value;
    Invalidate();
}

void TKelFocusedObject::SetTabOrder(int value) {
    TKelInterfaceEngine* engine = InterfaceEngine();
    TKelForm* form = ParentForm();
    // While reading, the tab list is not in use yet, so the raw number is kept for BuildTabList to
    // sort by.
    if (form == nullptr || (engine != nullptr && engine->State == TKelInterfaceEngine::kReadingState)) {
        tabOrder_ = value;
        return;
    }
    std::vector<TKelFocusedObject*>& list = form->TabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) {
        // Not in the list yet: the window places it when it next builds its tab list.
        tabOrder_ = value;
        return;
    }
    int oldIndex = static_cast<int>(it - list.begin());
    // The request is clamped to the list. With 3 entries, TabOrder 10 moves the control to index 2
    // and -1 moves it to index 0. Renumbering then stores 0, 1, 2, so the stored number can differ
    // from the requested one.
    int newIndex = std::clamp(value, 0, static_cast<int>(list.size()) - 1);
    if (newIndex == oldIndex) {
        return;
    }
    list.erase(it);
    list.insert(list.begin() + newIndex, this);
    form->RenumberTabList();
}

void TKelFocusedObject::MouseDown(TKelObject*, TKelMouseButton, TKelShiftState, int x, int y) {
    // A press outside clears Pressed and leaves focus as it was.
    Pressed = IsInside(x, y);
    if (!Pressed) {
        return;
    }
    TKelForm* form = ParentForm();
    // With exactly one tab entry there is no other focus to clear, so only this control's flag is
    // set.
    if (form != nullptr && form->TabList.size() != 1) {
        if (TKelFocusedObject* focused = form->FocusedEntry()) {
            focused->SetFocused(false);
        }
        SetFocused(true);
        Invalidate();
    } else {
        SetFocused(true);
    }
}

}  // namespace gw
