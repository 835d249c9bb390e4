/*
 * Gives keyboard play to the modal window on top. KeyDown and Escape each first call TrackWindow,
 * which clears the remembered focus when the top window's name changes, and then rebuild the list
 * of usable controls with Usable. The focus is held only as a control name in focus_ and is looked
 * up again in the fresh list on every call, so a control that hides or vanishes simply stops being
 * focused. MoveFocus and StepRadio wrap around the list and report which control to point at or
 * click; the caller does the clicking.
 */
#include "ui/window_keys.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/radio_button.h"
#include "ui/slider.h"
#include "ui/text_edit.h"

namespace gw {

namespace {

namespace vk = platform::vk;

// Any Label, subclasses included, counts as a button once its OnMouseUp script is non-empty.
bool IsButton(const InterfaceObject& control) {
    return dynamic_cast<const Label*>(&control) != nullptr && !control.OnMouseUp.empty();
}

bool KeepsOwnKeys(const InterfaceObject& control) {
    // These controls take arrows, Space and Enter themselves, so KeyDown leaves those keys alone
    // while one of them is focused.
    return dynamic_cast<const TextEdit*>(&control) != nullptr || dynamic_cast<const Grid*>(&control) != nullptr;
}

bool IsUsable(const InterfaceObject& control) {
    return IsButton(control) || dynamic_cast<const CheckBox*>(&control) != nullptr ||
           dynamic_cast<const RadioButton*>(&control) != nullptr ||
           dynamic_cast<const Slider*>(&control) != nullptr || KeepsOwnKeys(control);
}

// Depth 0 is the given window, so up to nine levels are searched before the limit cuts the
// recursion off.
void CollectUsable(const Form& window, std::vector<InterfaceObject*>& out, int depth) {
    // Bounded: a file can nest windows in a ring.
    if (depth > 8) {
        return;
    }
    for (InterfaceObject* control : window.Controls) {
        // The check comes before the recursion, so a hidden inner window drops its whole tree from
        // the list.
        if (!control->Visible()) {
            continue;
        }
        // An inner window's controls go in at its place, keeping the window's order; the window
        // itself is never listed.
        if (const auto* inner = dynamic_cast<const Form*>(control)) {
            CollectUsable(*inner, out, depth + 1);
        } else if (IsUsable(*control)) {
            out.push_back(control);
        }
    }
}

bool NameEndsWith(const InterfaceObject& control, const std::string& suffix) {
    const std::string& name = control.Name();
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Suffix order wins over window order: "_BOk" is chosen even when a "_BDone" button comes before
// it in the window.
InterfaceObject* ButtonNamed(const std::vector<InterfaceObject*>& usable, std::initializer_list<const char*> suffixes) {
    for (const char* suffix : suffixes) {
        for (InterfaceObject* control : usable) {
            if (IsButton(*control) && NameEndsWith(*control, suffix)) {
                return control;
            }
        }
    }
    return nullptr;
}

// Null when nothing modal is on top or the top object is not a Form.
const Form* TopForm(const InterfaceEngine& ui) { return dynamic_cast<const Form*>(ui.TopModal()); }

// The control travels by name; with no control the name is empty.
WindowKeyResult Result(WindowKeyResult::Kind kind, const InterfaceObject* control = nullptr) {
    return {kind, control != nullptr ? control->Name() : std::string()};
}

// Gives the keyboard to a text box or grid (and takes it from the others of its window).
void GiveKeyboard(InterfaceObject& control) {
    auto* focusable = dynamic_cast<FocusedObject*>(&control);
    auto* form = dynamic_cast<Form*>(control.Parent);
    // Nothing happens unless the control can take focus and its direct parent is a Form.
    if (focusable == nullptr || form == nullptr) {
        return;
    }
    // Only controls in the parent's TabList lose their focus.
    for (FocusedObject* other : form->TabList) {
        if (other != focusable && other->Focused()) {
            other->SetFocused(false);
        }
    }
    focusable->SetFocused(true);
}

// Used only when WindowKeys holds no focus of its own, so a text box clicked with the mouse still
// keeps its keys.
InterfaceObject* TypingControl(const std::vector<InterfaceObject*>& usable) {
    const auto it = std::find_if(usable.begin(), usable.end(), [](const InterfaceObject* c) {
        const auto* focusable = dynamic_cast<const FocusedObject*>(c);
        return focusable != nullptr && focusable->Focused() && KeepsOwnKeys(*c);
    });
    return it != usable.end() ? *it : nullptr;
}

}  // namespace

std::vector<InterfaceObject*> WindowKeys::Usable(const Form& window) {
    std::vector<InterfaceObject*> out;
    CollectUsable(window, out, 0);
    return out;
}

InterfaceObject* WindowKeys::DefaultButton(const Form& window) {
    const std::vector<InterfaceObject*> usable = Usable(window);
    if (InterfaceObject* named = ButtonNamed(usable, {"_BOk", "_BOK", "_BDone", "_BResume", "_BPlayGame", "_BStartGame"})) {
        return named;
    }
    const auto first = std::find_if(usable.begin(), usable.end(), [](const InterfaceObject* c) { return IsButton(*c); });
    return first != usable.end() ? *first : nullptr;
}

void WindowKeys::TrackWindow(const InterfaceEngine& ui) {
    const Form* top = TopForm(ui);
    const std::string name = top != nullptr ? top->Name() : std::string();
    // The comparison is by name, so a new window that has the same name keeps the old focus.
    if (name != window_) {
        window_ = name;
        focus_.clear();
    }
}

bool WindowKeys::HasFocus(const InterfaceEngine& ui) const {
    const Form* top = TopForm(ui);
    // The stored name must also still match a usable control of that window.
    return top != nullptr && top->Name() == window_ && Focused(Usable(*top)) != nullptr;
}

InterfaceObject* WindowKeys::Focused(const std::vector<InterfaceObject*>& usable) const {
    // If several controls share a name, the first in window order is the one found.
    const auto it = std::find_if(usable.begin(), usable.end(), [&](const InterfaceObject* c) { return c->Name() == focus_; });
    return it != usable.end() ? *it : nullptr;
}

WindowKeyResult WindowKeys::MoveFocus(const std::vector<InterfaceObject*>& usable, int step) {
    if (usable.empty()) {
        return Result(WindowKeyResult::Kind::Handled);
    }
    const int count = static_cast<int>(usable.size());
    const auto it = std::find(usable.begin(), usable.end(), Focused(usable));
    // Without a focus the first step lands on the first control (backwards: the last).
    const int current = it != usable.end() ? static_cast<int>(it - usable.begin()) : (step > 0 ? -1 : count);
    // The double modulo keeps negative steps in range: with 4 controls and the focus on the first,
    // step -1 gives (-1 % 4 + 4) % 4 = 3, the last control.
    InterfaceObject* next = usable[static_cast<std::size_t>(((current + step) % count + count) % count)];
    focus_ = next->Name();
    // A control that cannot take focus is only pointed at; it gets no keyboard.
    GiveKeyboard(*next);
    return Result(WindowKeyResult::Kind::Point, next);
}

WindowKeyResult WindowKeys::StepRadio(const std::vector<InterfaceObject*>& usable, InterfaceObject& radio, int step) {
    // The static_cast relies on the caller having checked with dynamic_cast. Because radio comes
    // from usable, it is always among members, so count is at least 1.
    const int group = static_cast<RadioButton&>(radio).RadioGroup;
    std::vector<InterfaceObject*> members;
    for (InterfaceObject* control : usable) {
        const auto* other = dynamic_cast<const RadioButton*>(control);
        if (other != nullptr && other->RadioGroup == group && other->Parent == radio.Parent) {
            members.push_back(control);
        }
    }
    const auto at = std::find(members.begin(), members.end(), &radio);
    const int count = static_cast<int>(members.size());
    const int index = static_cast<int>(at - members.begin());
    InterfaceObject* next = members[static_cast<std::size_t>(((index + step) % count + count) % count)];
    focus_ = next->Name();
    // Stepping through a radio group selects as well as moves, so the neighbour is reported as a
    // click.
    return Result(WindowKeyResult::Kind::Click, next);
}

WindowKeyResult WindowKeys::KeyDown(InterfaceEngine& ui, int key, int shift) {
    TrackWindow(ui);
    const Form* top = TopForm(ui);
    if (top == nullptr) {
        return {};
    }
    const std::vector<InterfaceObject*> usable = Usable(*top);
    // Without a focus of ours, a text box or grid holding the interface's focus keeps its keys.
    InterfaceObject* focused = Focused(usable) != nullptr ? Focused(usable) : TypingControl(usable);
    const bool back = (shift & platform::shift::Shift) != 0;
    // Left and Up give -1, Right and Down give 1, and any other key gives 0.
    const int arrowStep = key == vk::Left || key == vk::Up ? -1 : key == vk::Right || key == vk::Down ? 1 : 0;
    if (key == vk::Tab) {
        // Tab moves the focus even out of a text box or grid.
        return MoveFocus(usable, back ? -1 : 1);
    }
    if (key == vk::Return) {
        // When a text box or grid has the focus, Enter presses the window's default button
        // instead.
        InterfaceObject* press = focused != nullptr && !KeepsOwnKeys(*focused) ? focused : DefaultButton(*top);
        return press != nullptr ? Result(WindowKeyResult::Kind::Click, press) : WindowKeyResult{};
    }
    if (key == vk::Space && focused != nullptr && !KeepsOwnKeys(*focused)) {
        return Result(WindowKeyResult::Kind::Click, focused);
    }
    // Non-arrow keys, and arrows while a text box or grid is focused, reach the interface
    // unchanged.
    if (arrowStep == 0 || (focused != nullptr && KeepsOwnKeys(*focused))) {
        return {};
    }
    if (auto* slider = dynamic_cast<Slider*>(focused)) {
        // Right and up raise the value, as the slider's far end does.
        const int direction = key == vk::Right || key == vk::Up ? 1 : -1;
        // A Step below 1 still moves the slider by 1; the interface's scripts run straight after
        // the change.
        slider->SetPosition(slider->Position() + direction * std::max(1, slider->Step));
        ui.ExecuteScripts();
        return Result(WindowKeyResult::Kind::Handled);
    }
    if (focused != nullptr && dynamic_cast<RadioButton*>(focused) != nullptr) {
        return StepRadio(usable, *focused, arrowStep);
    }
    // Arrows on any other control, or with nothing focused, move the focus the way Tab does.
    return MoveFocus(usable, arrowStep);
}

WindowKeyResult WindowKeys::Escape(InterfaceEngine& ui) {
    TrackWindow(ui);
    const Form* top = TopForm(ui);
    if (top == nullptr) {
        return {};
    }
    const std::vector<InterfaceObject*> usable = Usable(*top);
    // Cancel is looked for before Close, following the suffix order.
    if (InterfaceObject* cancel = ButtonNamed(usable, {"_BCancel", "_BClose"})) {
        return Result(WindowKeyResult::Kind::Click, cancel);
    }
    const auto buttons = std::count_if(usable.begin(), usable.end(), [](const InterfaceObject* c) { return IsButton(*c); });
    // When there is exactly one button, DefaultButton returns that button; with none or several,
    // Escape is left to the interface.
    return buttons == 1 ? Result(WindowKeyResult::Kind::Click, DefaultButton(*top)) : WindowKeyResult{};
}

}  // namespace gw
