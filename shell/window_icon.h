#pragma once

#include "platform/window.h"
#include "shell/game_paths.h"

namespace gw {

// The emblem the data folder ships for the window, the same picture as the launcher's icon.
inline constexpr const char* kWindowIconFile = "icons/gullwake-128.png";

// Gives the window the game's emblem. An icon file that is missing or unreadable leaves the
// desktop's default icon; the game runs the same without it.
void SetWindowIcon(platform::Window& window, const GamePaths& paths);

}  // namespace gw
