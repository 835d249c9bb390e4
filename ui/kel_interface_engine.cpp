/*
 * Implements window stacking and input routing for the interface engine. Open modal windows sit on
 * a stack whose back is the top window. ShowModal pushes a window, HideModal pops down to and
 * including a named window, and ChangeModal combines the two. Each input call goes only to the top
 * window and then runs the scripts its controls queued. When an object is removed, the engine
 * drops it from the modal stack and Sender and asks every form to forget it.
 */
#include "ui/kel_interface_engine.h"

#include <algorithm>

#include "ui/interface_classes.h"
#include "ui/kel_form.h"

namespace gw {

// The script and changed-property lists start as empty tags. The interface classes are registered
// before any file can be loaded.
TKelInterfaceEngine::TKelInterfaceEngine()
    : scripts_(std::make_unique<TKelXMLTag>("Scripts")),
      modProps_(std::make_unique<TKelXMLTag>("ModProps")),
      parser_(std::make_unique<TKelParser>()) {
    RegisterInterfaceClasses();
}

// The qualified call makes the destructor run this class's Clear rather than a derived override.
TKelInterfaceEngine::~TKelInterfaceEngine() { TKelInterfaceEngine::Clear(); }

void TKelInterfaceEngine::Clear() {
    // The modal stack and Sender are reset first, because they point at objects that the base
    // Clear removes.
    modalStack_.clear();
    Sender = nullptr;
    TKelEngine::Clear();
    scripts_->ClearTags();
    modProps_->ClearTags();
}

void TKelInterfaceEngine::ObjectRemoving(TKelObject& object) {
    TKelEngine::ObjectRemoving(object);
    std::erase(modalStack_, &object);
    if (Sender == &object) {
        Sender = nullptr;
    }
    // Every form is asked to forget the object, since any of them may list it among its controls.
    for (int i = 0; i < Count(); ++i) {
        if (auto* form = dynamic_cast<TKelForm*>(Object(i))) {
            form->ForgetObject(object);
        }
    }
}

namespace {

// Finds an object by pointer identity rather than by name, and returns -1 once the engine no
// longer holds it.
int IndexOfPointer(const TKelEngine& engine, const TKelObject* object) {
    for (int i = 0; i < engine.Count(); ++i) {
        if (engine.Object(i) == object) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// Deletes children first: an inner form's controls, then the inner form, then the window itself,
// reaching two levels below the window. Each control list is copied before looping, because
// deleting objects may change the forms' own lists.
void TKelInterfaceEngine::DeleteSubtree(TKelObject& window) {
    if (auto* form = dynamic_cast<TKelForm*>(&window)) {
        const std::vector<TKelInterfaceObject*> controls = form->Controls;
        for (TKelInterfaceObject* control : controls) {
            // The index check skips an inner form that is already gone from the engine.
            if (auto* inner = dynamic_cast<TKelForm*>(control); inner != nullptr && IndexOfPointer(*this, inner) >= 0) {
                const std::vector<TKelInterfaceObject*> innerControls = inner->Controls;
                for (TKelInterfaceObject* grandChild : innerControls) {
                    DeleteByIndex(IndexOfPointer(*this, grandChild));
                }
            }
            DeleteByIndex(IndexOfPointer(*this, control));
        }
    }
    DeleteByIndex(IndexOfPointer(*this, &window));
}

void TKelInterfaceEngine::DeleteObject(const std::string& name) {
    TKelObject* object = FindObject(name);
    if (object == nullptr) {
        return;
    }
    // An object that names itself as parent is as good as top-level.
    if (object->Parent == nullptr || object->Parent == object) {
        DeleteSubtree(*object);
        return;
    }
    // The parent is read before the deletion. It re-collects its controls only if the engine still
    // holds it.
    auto* parentForm = dynamic_cast<TKelForm*>(object->Parent);
    DeleteByIndex(IndexOf(name));
    if (parentForm != nullptr && IndexOfPointer(*this, parentForm) >= 0) {
        parentForm->CollectControls();
    }
}

TKelInterfaceObject* TKelInterfaceEngine::TopModal() const {
    return modalStack_.empty() ? nullptr : modalStack_.back();
}

void TKelInterfaceEngine::ShowModal(const std::string& formName) {
    // A window already on the stack is not pushed again, and a name that finds no interface object
    // is ignored.
    auto open = std::find_if(modalStack_.begin(), modalStack_.end(),
                             [&](const TKelInterfaceObject* w) { return w->Name() == formName; });
    auto* window = dynamic_cast<TKelInterfaceObject*>(FindObject(formName));
    if (open != modalStack_.end() || window == nullptr) {
        return;
    }
    window->SetVisible(true);
    modalStack_.push_back(window);
    window->Invalidate();
    BumpDirty = true;
}

void TKelInterfaceEngine::HideWindow(TKelInterfaceObject& window) {
    window.SetVisible(false);
    // Always pops the back of the stack, so callers must pass the top window.
    modalStack_.pop_back();
}

void TKelInterfaceEngine::HideModal(const std::string& formName) {
    if (modalStack_.empty()) {
        return;
    }
    // Everything closed here is uncovered; the window left on top redraws the whole area.
    TKelRect uncovered = modalStack_.back()->Bounds();
    auto note = [&](const TKelInterfaceObject& w) {
        TKelRect r = w.Bounds();
        uncovered = {std::min(uncovered.left, r.left), std::min(uncovered.top, r.top),
                     std::max(uncovered.right, r.right), std::max(uncovered.bottom, r.bottom)};
    };
    // Closes windows down to the named one, then closes that window too; a name that is not on the
    // stack closes every window. For example, with stack A,B,C, HideModal("B") closes C and then
    // B, and A is marked dirty over the joined area of B and C.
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

void TKelInterfaceEngine::HideTopModal() {
    if (TKelInterfaceObject* top = TopModal()) {
        HideModal(top->Name());
    }
}

// Closing the bottom window this way empties the whole stack.
void TKelInterfaceEngine::HideModalList() {
    if (!modalStack_.empty()) {
        HideModal(modalStack_.front()->Name());
    }
}

void TKelInterfaceEngine::ChangeModal(const std::string& hideForm, const std::string& showForm) {
    // The size before the loop shows whether anything was closed, and showForm opens only in that
    // case. A hideForm that is not on the stack still closes every open window first.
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
    // The whole screen is marked dirty after the swap, whether or not a window opened.
    ScreenDirtyRect = {0, 0, ScreenWidth, ScreenHeight};
    if (TKelInterfaceObject* top = TopModal()) {
        top->Invalidate();
    }
    BumpDirty = true;
}

void TKelInterfaceEngine::ChangeModalTop(const std::string& showForm) {
    if (TKelInterfaceObject* top = TopModal()) {
        ChangeModal(top->Name(), showForm);
    }
}

// With no window open, the key is dropped and the queued scripts are not run.
void TKelInterfaceEngine::KeyDown(TKelObject* sender, uint16_t& key, TKelShiftState shift) {
    if (TKelInterfaceObject* top = TopModal()) {
        top->KeyDown(sender, key, shift);
        ExecuteScripts();
    }
}

void TKelInterfaceEngine::KeyPress(TKelObject* sender, char16_t& key) {
    if (TKelInterfaceObject* top = TopModal()) {
        top->KeyPress(sender, key);
        ExecuteScripts();
    }
}

void TKelInterfaceEngine::MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) {
    if (TKelInterfaceObject* top = TopModal()) {
        top->MouseDown(sender, button, shift, x, y);
        ExecuteScripts();
    }
}

void TKelInterfaceEngine::MouseMove(TKelObject* sender, TKelShiftState shift, int x, int y) {
    if (TKelInterfaceObject* top = TopModal()) {
        top->MouseMove(sender, shift, x, y);
        ExecuteScripts();
    }
}

void TKelInterfaceEngine::MouseUp(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) {
    if (TKelInterfaceObject* top = TopModal()) {
        top->MouseUp(sender, button, shift, x, y);
        ExecuteScripts();
    }
}

void TKelInterfaceEngine::MouseWheel(TKelObject* sender, TKelShiftState shift, int wheelDelta, TKelPoint mousePos,
                                     bool& handled) {
    if (TKelInterfaceObject* top = TopModal()) {
        top->MouseWheel(sender, shift, wheelDelta, mousePos, handled);
        ExecuteScripts();
    }
}

}  // namespace gw
