/*
 * Runs a window that holds child controls, a tab order and a draggable head line. CollectControls
 * gathers children from the engine by ParentName and BuildTabList orders the focusable ones. The
 * input, drawing and picture-name methods forward to the children under a WalkGuard, so a window
 * met again through its own subtree returns after its own part. Dragging starts in MouseDown
 * inside the head line, follows MouseMove while the left button is held and ends in MouseUp,
 * moving the window, its controls and the controls of nested windows.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/interface_engine.h"

namespace gw {

namespace {

// Parses "l;t;r;b;": digits collected, each ";" ends a value; a fifth value and text after the
// last ";" are ignored. Signs are kept so that a head line may start left of the window.
Rect ParseHeadLine(const std::string& text) {
    // Example: "10;0;200;20;" gives 10, 0, 200, 20; missing values stay 0 and other characters are
    // dropped, so "1-2;" reads as 12.
    int values[4] = {0, 0, 0, 0};
    int count = 0;
    std::string digits;
    for (char ch : text) {
        if (ch == ';') {
            if (count < 4) {
                // An empty value reads as 0.
                values[count] = static_cast<int>(PropTextToInt(digits.empty() ? "0" : digits, INT32_MIN, INT32_MAX));
            }
            ++count;
            digits.clear();
        } else if ((ch >= '0' && ch <= '9') || (ch == '-' && digits.empty())) {
            digits.push_back(ch);
        }
    }
    return {values[0], values[1], values[2], values[3]};
}

}  // namespace

const ClassInfo& Form::StaticClass() {
    static const ClassInfo info = DescribeClass<Form>(
        "TKelForm", &InterfaceObject::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(TextProp<Form>(
                "HeadLine", [](const Form& f) { return f.HeadLine(); },
                [](Form& f, const std::string& v) { f.SetHeadLine(v); }));
        });
    return info;
}

void Form::SetHeadLine(const std::string& text) { headLine_ = ParseHeadLine(text); }

std::string Form::HeadLine() const {
    // Always four values, each ended by ';', in the form ParseHeadLine reads back.
    return std::to_string(headLine_.left) + ";" + std::to_string(headLine_.top) + ";" +
           std::to_string(headLine_.right) + ";" + std::to_string(headLine_.bottom) + ";";
}

void Form::SetName(const std::string& newName) {
    InterfaceObject::SetName(newName);
    // Only a rename that took place moves the controls; a refused one leaves them with us.
    if (Name() != newName) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        control->ParentName = newName;
    }
}

void Form::Assign(const NamedObject& source) {
    InterfaceObject::Assign(source);
    const auto* src = dynamic_cast<const Form*>(&source);
    // Beyond the base copy nothing happens for a source that is not a Form, for self-assignment,
    // or without an engine to create the control copies in.
    if (src == nullptr || src == this || Engine == nullptr) {
        return;
    }
    headLine_ = src->headLine_;
    Controls.clear();
    TabList.clear();
    // The loop runs over a snapshot of the source's list.
    const std::vector<InterfaceObject*> sourceControls = src->Controls;
    for (InterfaceObject* child : sourceControls) {
        // Each copy is named after this window followed by the child's name, has this window as
        // parent and the child's class; window "W2" copying child "Ok" creates "W2Ok".
        int index = Engine->CreateObject(Name() + child->Name(), Name(), child->ClassName());
        auto* copy = dynamic_cast<InterfaceObject*>(Engine->Object(index));
        if (copy == nullptr) {
            continue;
        }
        copy->Assign(*child);
        Controls.push_back(copy);
    }
    Engine->UpdateParents();
}

void Form::CollectControls() {
    Controls.clear();
    // An unnamed window, or one without an engine, gets no controls.
    if (Engine == nullptr || Name().empty()) {
        return;
    }
    for (int i = 0; i < Engine->Count(); ++i) {
        auto* object = dynamic_cast<InterfaceObject*>(Engine->Object(i));
        // Objects that are this window or one of its ancestors are left out, so a parent ring
        // cannot make a window its own child.
        if (object != nullptr && object->ParentName == Name() && !IsAncestorOrSelf(object)) {
            Controls.push_back(object);
        }
    }
}

bool Form::IsAncestorOrSelf(const NamedObject* object) const {
    // Bounded: a file can make parents refer to each other in a ring.
    const NamedObject* current = this;
    // At most Count() + 1 steps, enough for any chain without a ring. Engine must be set;
    // CollectControls checks it before calling.
    for (int steps = 0; current != nullptr && steps <= Engine->Count(); ++steps) {
        if (current == object) {
            return true;
        }
        current = current->Parent;
    }
    return false;
}

void Form::BuildTabList() {
    TabList.clear();
    for (InterfaceObject* control : Controls) {
        if (auto* focusable = dynamic_cast<FocusedObject*>(control)) {
            TabList.push_back(focusable);
        }
    }
    // Equal or sparse numbers keep every control in the list (in engine order among equals).
    std::stable_sort(TabList.begin(), TabList.end(),
                     [](const FocusedObject* a, const FocusedObject* b) { return a->TabOrder() < b->TabOrder(); });
}

void Form::RenumberTabList() {
    for (size_t i = 0; i < TabList.size(); ++i) {
        // StoreTabOrder is used so renumbering does not move entries again through SetTabOrder.
        TabList[i]->StoreTabOrder(static_cast<int>(i));
    }
}

FocusedObject* Form::FocusedEntry() const {
    auto it = std::find_if(TabList.begin(), TabList.end(), [](const FocusedObject* o) { return o->Focused(); });
    return it == TabList.end() ? nullptr : *it;
}

void Form::MoveFocus(int step) {
    int count = static_cast<int>(TabList.size());
    if (count == 0) {
        return;
    }
    auto it = std::find(TabList.begin(), TabList.end(), FocusedEntry());
    // With no focused entry the step counts from the first one.
    int current = it == TabList.end() ? 0 : static_cast<int>(it - TabList.begin());
    // Adding count keeps the sum non-negative: three entries, current 0 and step -1 give 2.
    int next = (current + step + count) % count;
    // A single entry has nowhere to move.
    if (next == current) {
        return;
    }
    // The new entry gets the focus before the old one loses it.
    TabList[static_cast<size_t>(next)]->SetFocused(true);
    TabList[static_cast<size_t>(current)]->SetFocused(false);
}

void Form::FocusNext() { MoveFocus(1); }

void Form::FocusPrevious() { MoveFocus(-1); }

void Form::ForgetObject(const NamedObject& object) {
    // Both lists hold pointers only; the object itself is not freed here.
    std::erase(Controls, &object);
    std::erase(TabList, &object);
}

void Form::UpdatePosition() {
    InterfaceObject::UpdatePosition();
    // A nested call returns after the base update and skips the children.
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        control->Refresh();
    }
}

void Form::GetPictureNames(std::string& names) const {
    InterfaceObject::GetPictureNames(names);
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (const InterfaceObject* control : Controls) {
        control->GetPictureNames(names);
    }
}

void Form::Draw() {
    InterfaceObject::Draw();
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->Draw();
        }
    }
}

void Form::KeyDown(NamedObject* sender, uint16_t& key, ShiftState shift) {
    // Tab and Shift+Tab move the focus within this window and are not passed to any control.
    if (key == kKeyTab) {
        if ((shift & ssShift) != 0) {
            FocusPrevious();
        } else {
            FocusNext();
        }
        return;
    }
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        auto* focusable = dynamic_cast<FocusedObject*>(control);
        // The first focused control gets the key and ends the walk; nested windows met before it
        // also get the key, since a Form is not a FocusedObject and the walk goes on past it.
        if (focusable != nullptr && focusable->Focused()) {
            focusable->KeyDown(sender, key, shift);
            return;
        }
        if (dynamic_cast<Form*>(control) != nullptr) {
            control->KeyDown(sender, key, shift);
        }
    }
}

void Form::KeyPress(NamedObject* sender, char16_t& key) {
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    // Every control gets the key press, visible or not, in list order.
    for (InterfaceObject* control : Controls) {
        control->KeyPress(sender, key);
    }
}

void Form::KeyUp(NamedObject* sender, uint16_t& key, ShiftState shift) {
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        control->KeyUp(sender, key, shift);
    }
}

void Form::StartDrag(int x, int y) {
    Dragging = true;
    DragStart = {x, y};
    DragOrigin = {Left(), Top()};
    // Origins are kept for the controls and for the controls of nested windows, one level down.
    for (InterfaceObject* control : Controls) {
        control->DragOrigin = {control->AbsLeft, control->AbsTop};
        if (auto* window = dynamic_cast<Form*>(control)) {
            for (InterfaceObject* inner : window->Controls) {
                inner->DragOrigin = {inner->AbsLeft, inner->AbsTop};
            }
        }
    }
}

void Form::DragTo(int x, int y) {
    // The offset is start minus current: start (100, 50) and mouse (110, 45) give dx -10 and dy 5,
    // moving everything 10 right and 5 up.
    int dx = DragStart.X - x;
    int dy = DragStart.Y - y;
    SetPosition(DragOrigin.X - dx, DragOrigin.Y - dy);
    for (InterfaceObject* control : Controls) {
        // Children are placed by setting AbsLeft and AbsTop directly, not through SetPosition.
        control->AbsLeft = control->DragOrigin.X - dx;
        control->AbsTop = control->DragOrigin.Y - dy;
        if (auto* window = dynamic_cast<Form*>(control)) {
            for (InterfaceObject* inner : window->Controls) {
                inner->AbsLeft = inner->DragOrigin.X - dx;
                inner->AbsTop = inner->DragOrigin.Y - dy;
            }
        }
    }
    MarkBumpDirty();
}

void Form::MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    // The head line test is strict on every side: with AbsLeft 100, left 0 and right 200, x must
    // lie between 101 and 299. The click still goes on to the children.
    if (button == mbLeft && AbsLeft + headLine_.left < x && x < AbsLeft + headLine_.right &&
        AbsTop + headLine_.top < y && y < AbsTop + headLine_.bottom) {
        StartDrag(x, y);
    }
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->MouseDown(sender, button, shift, x, y);
        }
    }
}

void Form::MouseMove(NamedObject* sender, ShiftState shift, int x, int y) {
    // While dragging, moves go only to the window, and a mouse position off the screen (its edges
    // count as on it) is ignored rather than clamped.
    if (Dragging && (shift & ssLeft) != 0) {
        InterfaceEngine* engine = Interface();
        // Without an engine the default screen size is used.
        int sw = engine != nullptr ? engine->ScreenWidth : InterfaceEngine::kDefaultScreenWidth;
        int sh = engine != nullptr ? engine->ScreenHeight : InterfaceEngine::kDefaultScreenHeight;
        if (x >= 0 && x <= sw && y >= 0 && y <= sh) {
            DragTo(x, y);
        }
        return;
    }
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->MouseMove(sender, shift, x, y);
        }
    }
}

void Form::MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    // Any button release ends a drag, before the children are told.
    Dragging = false;
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->MouseUp(sender, button, shift, x, y);
        }
    }
}

void Form::MouseWheel(NamedObject* sender, ShiftState shift, int wheelDelta, Point mousePos,
                          bool& handled) {
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (InterfaceObject* control : Controls) {
        if (control->Visible()) {
            // Every visible control sees and may set the same handled flag.
            control->MouseWheel(sender, shift, wheelDelta, mousePos, handled);
        }
    }
}

}  // namespace gw
