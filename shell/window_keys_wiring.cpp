// The windows' keyboard play acts as the mouse would: the focus points at its control, and a
// press clicks it, so every window keeps its one way of reacting.
#include "shell/game_window.h"

namespace gw {

bool GameWindow::ApplyWindowKey(const WindowKeyResult& result) {
    switch (result.kind) {
        case WindowKeyResult::Kind::None:
            return false;
        case WindowKeyResult::Kind::Handled:
            break;
        case WindowKeyResult::Kind::Point:
            if (const auto* control = dynamic_cast<const InterfaceObject*>(Interface().FindObject(result.control))) {
                platform::Event move;
                move.type = platform::EventType::MouseMove;
                move.x = control->AbsLeft + control->Width() / 2;
                move.y = control->AbsTop + control->Height() / 2;
                HandleEvent(move);
            }
            break;
        case WindowKeyResult::Kind::Click:
            ClickControl(result.control);
            break;
    }
    MarkWholeScreenDirty();
    return true;
}

}  // namespace gw
