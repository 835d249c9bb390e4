#pragma once

#include "platform/window.h"

namespace gw {

class InterfaceEngine;

// Passes a mouse or keyboard event of the game window to the interface engine (which sends it
// to the window on top and runs the scripts it queues). Other events are not the interface's.
// Returns true when the event was one the interface takes.
bool DispatchInterfaceEvent(InterfaceEngine& engine, const platform::Event& event);

}  // namespace gw
