#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/gameplay_input.h"
#include "game/key_cursor.h"

namespace gw {

// What a key (or a controller button, mapped to one) asks of the level.
enum class KeyAction { None, Left, Right, Up, Down, Press, TurnForward, TurnBackward, Throw, Cat };

// The action of a key number (platform key codes): arrows and W A S D move, Space and Enter
// press, E and Page Down turn forward, Q and Page Up turn back, Backspace throws, C calls the cat.
KeyAction KeyActionOf(int key);

// Plays the level from the keyboard: a cursor that stands on queue slots, board cells and the
// drop section. Every action is the mouse's own (through GameplayInput) at the cursor, so the
// rules are the same whichever hand plays. The mouse and the keys mix: the mouse moving hides
// the cursor, and the first key after that shows it on the spot nearest to the mouse.
class KeyPlay {
public:
    KeyPlay(GameContext& ctx, GameplayInput& input) : ctx_(ctx), input_(input) {}

    // True when the level used the action (only while it is played and no window but "WGame"
    // is on top).
    bool Act(KeyAction action, int64_t now, const std::string& topWindow);
    void MouseMoved() { visible_ = false; }

    bool Visible() const { return visible_; }
    // The spot the cursor stands on, followed to where it is now (a layer that fell, a queue
    // that moved on); none when hidden or when there is nothing to stand on.
    std::optional<KeySpot> Cursor() const;

private:
    bool Playable(const std::string& topWindow) const;
    void Move(KeyDirection direction, int64_t now, const std::string& topWindow);
    void Press(int64_t now, const std::string& topWindow);
    void Throw(int64_t now, const std::string& topWindow);
    void CallCat(int64_t now);
    void PointMouseAt(const KeySpot& spot, int64_t now, const std::string& topWindow);
    void ShowAtMouse();
    int HeldCells() const;

    GameContext& ctx_;
    GameplayInput& input_;
    bool visible_ = false;
    KeySpot spot_;
};

}  // namespace gw
