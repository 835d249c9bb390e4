#pragma once

#include <string>

namespace platform {

// The pad button of a name used by input scripts ("a", "b", "x", "y", "back", "guide",
// "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder", "up", "down", "left",
// "right"; any case), -1 for an unknown name.
int PadButtonFromName(const std::string& name);
// The axis of "leftx", "lefty", "rightx", "righty", "lefttrigger" or "righttrigger", else -1.
int PadAxisFromName(const std::string& name);

}  // namespace platform
