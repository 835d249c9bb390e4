#pragma once

#include <optional>

#include "game/game_host.h"
#include "platform/display.h"

namespace gw {

// The screen area the cursor and the held piece may have touched since the last frame: the
// rectangle the cursor effect covered when last drawn, stretched to the mouse, widened by the
// held piece around the current and the previous mouse position. `piece` is the held piece's
// picture size, none with an empty hand. Right and bottom are exclusive.
platform::Rect CursorHandArea(const platform::Rect& cursor, int mouseX, int mouseY, int prevX, int prevY,
                              const std::optional<PicSize>& piece);

}  // namespace gw
