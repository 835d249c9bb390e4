#pragma once

#include <optional>

#include "platform/window.h"

namespace gw {

// A game controller plays through the keys: the D-pad and the left stick are the arrows, A is
// Enter (pick up, put down, press), X and Y turn the piece (Q and E), B throws the held piece
// during play (Backspace) and is Escape over a window, Start is Escape (the game menu during
// play), the shoulders are Shift+Tab and Tab. The stick counts as one arrow each time it is
// pushed past the middle of its way, and again only after it came back near the centre.
class PadKeys {
public:
    // The key event a controller event stands for; none for one that means nothing alone.
    // `playing` tells whether the level is played with no window over it.
    std::optional<platform::Event> KeyFor(const platform::Event& pad, bool playing);

private:
    std::optional<platform::Event> StickKey(const platform::Event& pad);

    int stickX_ = 0;  // -1, 0 or 1: where the left stick was last pushed
    int stickY_ = 0;
};

}  // namespace gw
