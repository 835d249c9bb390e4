/*
 * Window management and input routing for InterfaceEngine. Windows open onto modalStack_, whose
 * back entry is the window on top; input goes only to that window, and the scripts its controls
 * queued run after it. Hiding pops windows down to and including a named one, and the window left
 * on top marks the uncovered area dirty. When an object is removed, the modal stack, Sender and
 * every form drop their pointer to it.
 */
#include "ui/interface_engine.h"

#include <algorithm>

#include "ui/interface_classes.h"
#include "ui/form.h"

namespace gw {

InterfaceEngine::InterfaceEngine()
    : scripts_(std::make_unique<XmlTag>("Scripts")),
      modProps_(std::make_unique<XmlTag>("ModProps")),
      parser_(std::make_unique<XmlParser>()) {
    RegisterInterfaceClasses();
}

InterfaceEngine::~InterfaceEngine() { InterfaceEngine::Clear(); }

// The modal stack and Sender only point at objects, so they are emptied before the base clear
// removes those objects.
void InterfaceEngine::Clear() {
    modalStack_.clear();
    Sender = nullptr;
    ObjectEngine::Clear();
    scripts_->ClearTags();
    modProps_->ClearTags();
}

// Every form is scanned and told to forget the object, since it may be listed in any of them.
void InterfaceEngine::ObjectRemoving(NamedObject& object) {
    ObjectEngine::ObjectRemoving(object);
    std::erase(modalStack_, &object);
    if (Sender == &object) {
        Sender = nullptr;
    }
    for (int i = 0; i < Count(); ++i) {
        if (auto* form = dynamic_cast<Form*>(Object(i))) {
            form->ForgetObject(object);
        }
    }
}

namespace {

// Searches all objects by identity and returns -1 when the pointer is not held.
int IndexOfPointer(const ObjectEngine& engine, const NamedObject* object) {
    for (int i = 0; i < engine.Count(); ++i) {
        if (engine.Object(i) == object) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void InterfaceEngine::DeleteSubtree(NamedObject& window) {
    if (auto* form = dynamic_cast<Form*>(&window)) {
        // The list is copied because each deletion reaches ObjectRemoving, where forms forget the
        // object, so their Controls can change during the loop.
        const std::vector<InterfaceObject*> controls = form->Controls;
        for (InterfaceObject* control : controls) {
            // Deletion goes two levels deep: first the controls of a nested form the engine still
            // holds, then the nested form, then the window itself.
            if (auto* inner = dynamic_cast<Form*>(control); inner != nullptr && IndexOfPointer(*this, inner) >= 0) {
                const std::vector<InterfaceObject*> innerControls = inner->Controls;
                for (InterfaceObject* grandChild : innerControls) {
                    DeleteByIndex(IndexOfPointer(*this, grandChild));
                }
            }
            DeleteByIndex(IndexOfPointer(*this, control));
        }
    }
    DeleteByIndex(IndexOfPointer(*this, &window));
}

void InterfaceEngine::DeleteObject(const std::string& name) {
    NamedObject* object = FindObject(name);
    if (object == nullptr) {
        return;
    }
    // An object that names itself as parent is as good as top-level.
    if (object->Parent == nullptr || object->Parent == object) {
        DeleteSubtree(*object);
        return;
    }
    // The parent is taken before the deletion, and it re-collects its controls only if the engine
    // still holds it.
    auto* parentForm = dynamic_cast<Form*>(object->Parent);
    DeleteByIndex(IndexOf(name));
    if (parentForm != nullptr && IndexOfPointer(*this, parentForm) >= 0) {
        parentForm->CollectControls();
    }
}

InterfaceObject* InterfaceEngine::TopModal() const {
    return modalStack_.empty() ? nullptr : modalStack_.back();
}

void InterfaceEngine::ResetInput() {
    for (int i = 0; i < Count(); ++i) {
        if (auto* object = dynamic_cast<InterfaceObject*>(Object(i))) {
            object->ResetInput();
        }
    }
}

void InterfaceEngine::ShowModal(const std::string& formName) {
    auto open = std::find_if(modalStack_.begin(), modalStack_.end(),
                             [&](const InterfaceObject* w) { return w->Name() == formName; });
    auto* window = dynamic_cast<InterfaceObject*>(FindObject(formName));
    // Nothing happens for a window already on the stack or for a name that is not an interface
    // object.
    if (open != modalStack_.end() || window == nullptr) {
        return;
    }
    window->SetVisible(true);
    modalStack_.push_back(window);
    window->Invalidate();
    BumpDirty = true;
}

void InterfaceEngine::HideWindow(InterfaceObject& window) {
    // This pops the back entry whatever window is passed, so callers pass the top one.
    window.SetVisible(false);
    modalStack_.pop_back();
}

void InterfaceEngine::HideModal(const std::string& formName) {
    if (modalStack_.empty()) {
        return;
    }
    // Everything closed here is uncovered; the window left on top redraws the whole area.
    Rect uncovered = modalStack_.back()->Bounds();
    auto note = [&](const InterfaceObject& w) {
        Rect r = w.Bounds();
        uncovered = {std::min(uncovered.left, r.left), std::min(uncovered.top, r.top),
                     std::max(uncovered.right, r.right), std::max(uncovered.bottom, r.bottom)};
    };
    // A name that is not on the stack closes every window. For example, with A, B and C open,
    // HideModal("B") hides C and then B, and A marks the union of their bounds dirty.
    while (!modalStack_.empty() && modalStack_.back()->Name() != formName) {
        note(*modalStack_.back());
        HideWindow(*modalStack_.back());
    }
    if (!modalStack_.empty()) {
        note(*modalStack_.back());
        HideWindow(*modalStack_.back());
    }
    if (!modalStack_.empty()) {
        modalStack_.back()->MarkDirty(uncovered);
    }
    BumpDirty = true;
}

void InterfaceEngine::HideTopModal() {
    if (InterfaceObject* top = TopModal()) {
        HideModal(top->Name());
    }
}

// Hiding down to the bottom window closes all of them.
void InterfaceEngine::HideModalList() {
    if (!modalStack_.empty()) {
        HideModal(modalStack_.front()->Name());
    }
}

void InterfaceEngine::ChangeModal(const std::string& hideForm, const std::string& showForm) {
    // The new window opens only if at least one window closed: with A and B open, ChangeModal("B",
    // "C") leaves A and C, while an unknown hideForm closes everything before opening C.
    const size_t before = modalStack_.size();
    while (!modalStack_.empty() && modalStack_.back()->Name() != hideForm) {
        HideTopModal();
    }
    if (!modalStack_.empty()) {
        HideTopModal();
    }
    if (modalStack_.size() < before) {
        ShowModal(showForm);
    }
    // The whole screen is marked dirty after the swap.
    ScreenDirtyRect = {0, 0, ScreenWidth, ScreenHeight};
    if (InterfaceObject* top = TopModal()) {
        top->Invalidate();
    }
    BumpDirty = true;
}

void InterfaceEngine::ChangeModalTop(const std::string& showForm) {
    if (InterfaceObject* top = TopModal()) {
        ChangeModal(top->Name(), showForm);
    }
}

// Here and in the handlers below, input with no open window is dropped and the queued scripts do
// not run.
void InterfaceEngine::KeyDown(NamedObject* sender, uint16_t& key, ShiftState shift) {
    if (InterfaceObject* top = TopModal()) {
        top->KeyDown(sender, key, shift);
        ExecuteScripts();
    }
}

void InterfaceEngine::KeyPress(NamedObject* sender, char16_t& key) {
    if (InterfaceObject* top = TopModal()) {
        top->KeyPress(sender, key);
        ExecuteScripts();
    }
}

void InterfaceEngine::MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    if (InterfaceObject* top = TopModal()) {
        top->MouseDown(sender, button, shift, x, y);
        ExecuteScripts();
    }
}

void InterfaceEngine::MouseMove(NamedObject* sender, ShiftState shift, int x, int y) {
    if (InterfaceObject* top = TopModal()) {
        top->MouseMove(sender, shift, x, y);
        ExecuteScripts();
    }
}

void InterfaceEngine::MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    if (InterfaceObject* top = TopModal()) {
        top->MouseUp(sender, button, shift, x, y);
        ExecuteScripts();
    }
}

void InterfaceEngine::MouseWheel(NamedObject* sender, ShiftState shift, int wheelDelta, Point mousePos,
                                     bool& handled) {
    if (InterfaceObject* top = TopModal()) {
        top->MouseWheel(sender, shift, wheelDelta, mousePos, handled);
        ExecuteScripts();
    }
}

}  // namespace gw
