#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/window.h"

namespace gw {

// One screen of the game (title, level map, level): its own tick, frame and input. The game
// window pushes time and events into the current screen and draws what it composes.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void Tick(uint32_t now) = 0;
    // Composes the frame; `drawWindows` draws the interface's open windows at the right moment.
    virtual void Draw(uint32_t now, const std::function<void()>& drawWindows) = 0;
    // A mouse event; returns whether the interface gets the event afterwards. `topWindow` is
    // the name of the window on top ("" when none).
    virtual bool Mouse(const platform::Event& event, uint32_t now, const std::string& topWindow) = 0;
    // The interface has just drawn `window` into the frame; a screen that shows something over
    // its own window (the title's cat over "WTitle") draws it here.
    virtual void AfterWindowDrawn(const std::string& /*window*/, uint32_t /*now*/) {}
};

}  // namespace gw
