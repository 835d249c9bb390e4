#pragma once

#include <string>
#include <vector>

#include "ui/interface_engine.h"

namespace gw {

class Form;

// What the window on top asks of the game window after a key.
struct WindowKeyResult {
    enum class Kind {
        None,     // not a key for the windows' keyboard play: the interface gets it as usual
        Handled,  // done here (a slider moved, nothing to focus)
        Point,    // the focus moved to `control`: point at it (it shows as pointed at)
        Click,    // press `control` as a click on it would
    };
    Kind kind = Kind::None;
    std::string control;
};

// Every window works from the keyboard: Tab and Shift+Tab (or the arrows) move a focus over the
// controls a player can use, in the window's own order; Space and Enter press the focused one,
// Enter presses the window's default button when nothing is focused; the arrows step through a
// radio group and move a slider. Text boxes and grids keep their own keys. The focus is the
// mouse's pointing look, so mouse and keys never disagree about what is highlighted.
class WindowKeys {
public:
    WindowKeyResult KeyDown(InterfaceEngine& ui, int key, int shift);
    // What Escape does in the top window when the screen flow gives it nothing: the cancel or
    // close button, or the only button of a window that has one (so an OK-only window always
    // runs its OK). None otherwise.
    WindowKeyResult Escape(InterfaceEngine& ui);
    // True when a control of the top window has the key focus.
    bool HasFocus(const InterfaceEngine& ui) const;
    void ClearFocus() { focus_.clear(); }

    // The controls of a window a player can use, in the window's order: buttons (labels with a
    // click script), check boxes, radio buttons, sliders, text boxes and grids, all visible;
    // those of windows inside it included.
    static std::vector<InterfaceObject*> Usable(const Form& window);
    // The button Enter presses without a focus: the OK (or Done, Resume, Play) button, else the
    // first button.
    static InterfaceObject* DefaultButton(const Form& window);

private:
    WindowKeyResult MoveFocus(const std::vector<InterfaceObject*>& usable, int step);
    WindowKeyResult StepRadio(const std::vector<InterfaceObject*>& usable, InterfaceObject& radio, int step);
    InterfaceObject* Focused(const std::vector<InterfaceObject*>& usable) const;
    void TrackWindow(const InterfaceEngine& ui);

    std::string window_;  // the top window the focus belongs to
    std::string focus_;   // the focused control's name ("" for none)
};

}  // namespace gw
