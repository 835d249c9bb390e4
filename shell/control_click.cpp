// Input scripts name the controls they click, so a script keeps working when a window's layout
// changes.
#include <algorithm>

#include "shell/game_window.h"

namespace gw {
namespace {

// The control and every window above it are visible, and its window is open.
bool ShownInOpenWindow(const InterfaceObject& control, const std::vector<InterfaceObject*>& open) {
    const NamedObject* at = &control;
    for (int depth = 0; at != nullptr && depth < 64; ++depth) {
        const auto* object = dynamic_cast<const InterfaceObject*>(at);
        if (object == nullptr || !object->Visible()) {
            return false;
        }
        if (std::find(open.begin(), open.end(), object) != open.end()) {
            return true;
        }
        at = at->Parent;
    }
    return false;
}

}  // namespace

bool GameWindow::ClickControl(const std::string& name) {
    InterfaceEngine& ui = Interface();
    const auto* control = dynamic_cast<const InterfaceObject*>(ui.FindObject(name));
    if (control == nullptr || !ShownInOpenWindow(*control, ui.ModalStack())) {
        return false;
    }
    platform::Event e;
    e.x = control->AbsLeft + control->Width() / 2;
    e.y = control->AbsTop + control->Height() / 2;
    for (const platform::EventType type :
         {platform::EventType::MouseMove, platform::EventType::MouseDown, platform::EventType::MouseUp}) {
        e.type = type;
        HandleEvent(e);
    }
    return true;
}

}  // namespace gw
