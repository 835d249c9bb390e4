/*
 * Implements TKelForm, a window that holds pointers to the engine objects whose ParentName equals
 * its name (Controls) and a sorted list of the focusable ones (TabList). Draw, position, picture
 * and input calls run the base behaviour and then pass the call to the controls. Each walk is
 * skipped when its WalkGuard on walking_ tests false. A left press in the head line rectangle
 * starts a drag that moves the form and two levels of controls. Tab and Shift+Tab move focus
 * through TabList.
 */
#include "ui/kel_form.h"

#include <algorithm>

#include "ui/kel_interface_engine.h"

namespace gw {

namespace {

// Parses "l;t;r;b;": digits collected, each ";" ends a value; a fifth value and text after the
// last ";" are ignored. Signs are kept so that a head line may start left of the window.
TKelRect ParseHeadLine(const std::string& text) {
    int values[4] = {0, 0, 0, 0};
    int count = 0;
    std::string digits;
    for (char ch : text) {
        if (ch == ';') {
            if (count < 4) {
                // "10;-5;200;20;" gives {10,-5,200,20}. "1;;3" gives {1,0,0,0}: the empty value
                // reads as 0, and 3 is dropped because no ";" follows it. Other characters are
                // skipped, so "1a2;" reads 12.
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

const TKelClassInfo& TKelForm::StaticClass() {
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelForm";
        c.Parent = &TKelInterfaceObject::StaticClass();
        c.Create = [] { return std::make_unique<TKelForm>(); };
        c.Props.push_back(TextProp<TKelForm>(
            "HeadLine", [](const TKelForm& f) { return f.HeadLine(); },
            [](TKelForm& f, const std::string& v) { f.SetHeadLine(v); }));
        return c;
    }();
    return info;
}

void TKelForm::SetHeadLine(const std::string& text) { headLine_ = ParseHeadLine(text); }

std::string TKelForm::HeadLine() const {
    // Always writes four values, so "5;6;" read by SetHeadLine comes back as "5;6;0;0;".
    return std::to_string(headLine_.left) + ";" + std::to_string(headLine_.top) + ";" +
           std::to_string(headLine_.right) + ";" + std::to_string(headLine_.bottom) + ";";
}

void TKelForm::SetName(const std::string& newName) {
    TKelInterfaceObject::SetName(newName);
    // Only a rename that took place moves the controls; a refused one leaves them with us.
    if (Name() != newName) {
        return;
    }
    // Controls keep pointing at this form under its new name, so CollectControls still finds them.
    for (TKelInterfaceObject* control : Controls) {
        control->ParentName = newName;
    }
}

void TKelForm::Assign(const TKelObject& source) {
    TKelInterfaceObject::Assign(source);
    const auto* src = dynamic_cast<const TKelForm*>(&source);
    // Copying a form onto itself stops after the base copy, because clearing Controls would lose
    // the list being copied.
    if (src == nullptr || src == this || Engine == nullptr) {
        return;
    }
    headLine_ = src->headLine_;
    Controls.clear();
    TabList.clear();
    // The source list is copied before the loop, so objects created during it cannot change the
    // sequence being walked.
    const std::vector<TKelInterfaceObject*> sourceControls = src->Controls;
    for (TKelInterfaceObject* child : sourceControls) {
        // Each copy is a new engine object named after this form and the child, e.g. form "Dlg2"
        // copying child "Ok" creates "Dlg2Ok" with parent "Dlg2". TabList stays empty until
        // BuildTabList runs.
        int index = Engine->CreateObject(Name() + child->Name(), Name(), child->ClassName());
        auto* copy = dynamic_cast<TKelInterfaceObject*>(Engine->Object(index));
        if (copy == nullptr) {
            continue;
        }
        copy->Assign(*child);
        Controls.push_back(copy);
    }
    Engine->UpdateParents();
}

void TKelForm::CollectControls() {
    Controls.clear();
    if (Engine == nullptr || Name().empty()) {
        return;
    }
    for (int i = 0; i < Engine->Count(); ++i) {
        auto* object = dynamic_cast<TKelInterfaceObject*>(Engine->Object(i));
        // This form and its ancestors are excluded, so a parent ring cannot make a form one of its
        // own controls.
        if (object != nullptr && object->ParentName == Name() && !IsAncestorOrSelf(object)) {
            Controls.push_back(object);
        }
    }
}

bool TKelForm::IsAncestorOrSelf(const TKelObject* object) const {
    // Bounded: a file can make parents refer to each other in a ring.
    const TKelObject* current = this;
    // The walk stops after Count()+1 steps, more than a chain without a ring can take. It reads
    // Engine, which CollectControls checks before calling.
    for (int steps = 0; current != nullptr && steps <= Engine->Count(); ++steps) {
        if (current == object) {
            return true;
        }
        current = current->Parent;
    }
    return false;
}

void TKelForm::BuildTabList() {
    TabList.clear();
    for (TKelInterfaceObject* control : Controls) {
        if (auto* focusable = dynamic_cast<TKelFocusedObject*>(control)) {
            TabList.push_back(focusable);
        }
    }
    // Equal or sparse numbers keep every control in the list (in engine order among equals).
    std::stable_sort(TabList.begin(), TabList.end(),
                     [](const TKelFocusedObject* a, const TKelFocusedObject* b) { return a->TabOrder() < b->TabOrder(); });
}

void TKelForm::RenumberTabList() {
    for (size_t i = 0; i < TabList.size(); ++i) {
        // After a move, the numbers become 0 to n-1 in list order, with no gaps or repeats.
        TabList[i]->StoreTabOrder(static_cast<int>(i));
    }
}

TKelFocusedObject* TKelForm::FocusedEntry() const {
    auto it = std::find_if(TabList.begin(), TabList.end(), [](const TKelFocusedObject* o) { return o->Focused(); });
    return it == TabList.end() ? nullptr : *it;
}

void TKelForm::MoveFocus(int step) {
    int count = static_cast<int>(TabList.size());
    if (count == 0) {
        return;
    }
    auto it = std::find(TabList.begin(), TabList.end(), FocusedEntry());
    // With no focused entry the count starts at index 0, so FocusNext focuses index 1 and clears
    // the already clear flag on index 0.
    int current = it == TabList.end() ? 0 : static_cast<int>(it - TabList.begin());
    // Adding count keeps the sum non-negative for step -1: with 3 entries and current 0, (0-1+3)%3
    // is 2, the last entry. With one entry, next equals current and nothing changes.
    int next = (current + step + count) % count;
    if (next == current) {
        return;
    }
    TabList[static_cast<size_t>(next)]->SetFocused(true);
    TabList[static_cast<size_t>(current)]->SetFocused(false);
}

void TKelForm::FocusNext() { MoveFocus(1); }

void TKelForm::FocusPrevious() { MoveFocus(-1); }

void TKelForm::ForgetObject(const TKelObject& object) {
    // Every pointer equal to the object is removed from both lists, so the form keeps no pointer
    // to it.
    std::erase(Controls, &object);
    std::erase(TabList, &object);
}

void TKelForm::UpdatePosition() {
    TKelInterfaceObject::UpdatePosition();
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        control->Refresh();
    }
}

void TKelForm::GetPictureNames(std::string& names) const {
    TKelInterfaceObject::GetPictureNames(names);
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (const TKelInterfaceObject* control : Controls) {
        control->GetPictureNames(names);
    }
}

void TKelForm::Draw() {
    TKelInterfaceObject::Draw();
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->Draw();
        }
    }
}

void TKelForm::KeyDown(TKelObject* sender, uint16_t& key, TKelShiftState shift) {
    // Tab is handled by the form and not passed on. Shift reverses the direction.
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
    // The key goes to the first focused control and the walk ends there. Nested forms met before
    // it also receive the key, and the walk continues past them.
    for (TKelInterfaceObject* control : Controls) {
        auto* focusable = dynamic_cast<TKelFocusedObject*>(control);
        if (focusable != nullptr && focusable->Focused()) {
            focusable->KeyDown(sender, key, shift);
            return;
        }
        if (dynamic_cast<TKelForm*>(control) != nullptr) {
            control->KeyDown(sender, key, shift);
        }
    }
}

void TKelForm::KeyPress(TKelObject* sender, char16_t& key) {
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        control->KeyPress(sender, key);
    }
}

void TKelForm::KeyUp(TKelObject* sender, uint16_t& key, TKelShiftState shift) {
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        control->KeyUp(sender, key, shift);
    }
}

void TKelForm::StartDrag(int x, int y) {
    Dragging = true;
    DragStart = {x, y};
    DragOrigin = {Left(), Top()};
    for (TKelInterfaceObject* control : Controls) {
        // Start positions are recorded for the controls and for the controls of nested forms.
        // Deeper levels are not recorded and are not moved by DragTo.
        control->DragOrigin = {control->AbsLeft, control->AbsTop};
        if (auto* window = dynamic_cast<TKelForm*>(control)) {
            for (TKelInterfaceObject* inner : window->Controls) {
                inner->DragOrigin = {inner->AbsLeft, inner->AbsTop};
            }
        }
    }
}

void TKelForm::DragTo(int x, int y) {
    // Movement is measured from the press point. A press at (100,50) on a form at (20,30), with
    // the mouse now at (110,45), gives dx -10 and dy 5, so the form moves to (30,25).
    int dx = DragStart.X - x;
    int dy = DragStart.Y - y;
    SetPosition(DragOrigin.X - dx, DragOrigin.Y - dy);
    for (TKelInterfaceObject* control : Controls) {
        control->AbsLeft = control->DragOrigin.X - dx;
        control->AbsTop = control->DragOrigin.Y - dy;
        if (auto* window = dynamic_cast<TKelForm*>(control)) {
            for (TKelInterfaceObject* inner : window->Controls) {
                inner->AbsLeft = inner->DragOrigin.X - dx;
                inner->AbsTop = inner->DragOrigin.Y - dy;
            }
        }
    }
    MarkBumpDirty();
}

void TKelForm::MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) {
    // The head line is relative to the form's absolute position, and its edges are excluded. The
    // press still reaches the controls afterwards.
    if (button == mbLeft && AbsLeft + headLine_.left < x && x < AbsLeft + headLine_.right &&
        AbsTop + headLine_.top < y && y < AbsTop + headLine_.bottom) {
        StartDrag(x, y);
    }
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->MouseDown(sender, button, shift, x, y);
        }
    }
}

void TKelForm::MouseMove(TKelObject* sender, TKelShiftState shift, int x, int y) {
    if (Dragging && (shift & ssLeft) != 0) {
        TKelInterfaceEngine* engine = InterfaceEngine();
        int sw = engine != nullptr ? engine->ScreenWidth : TKelInterfaceEngine::kDefaultScreenWidth;
        int sh = engine != nullptr ? engine->ScreenHeight : TKelInterfaceEngine::kDefaultScreenHeight;
        // A point off the screen is ignored, so the form stays where the pointer last was inside.
        // Without an engine, the default screen size is used.
        if (x >= 0 && x <= sw && y >= 0 && y <= sh) {
            DragTo(x, y);
        }
        // While dragging, moves are not passed to the controls.
        return;
    }
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->MouseMove(sender, shift, x, y);
        }
    }
}

void TKelForm::MouseUp(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) {
    // Any button's release ends a drag.
    Dragging = false;
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->MouseUp(sender, button, shift, x, y);
        }
    }
}

void TKelForm::MouseWheel(TKelObject* sender, TKelShiftState shift, int wheelDelta, TKelPoint mousePos,
                          bool& handled) {
    WalkGuard guard(walking_);
    if (!guard) {
        return;
    }
    for (TKelInterfaceObject* control : Controls) {
        if (control->Visible()) {
            control->MouseWheel(sender, shift, wheelDelta, mousePos, handled);
        }
    }
}

}  // namespace gw
