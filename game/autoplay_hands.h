#pragma once

#include <memory>
#include <vector>

#include "game/key_cursor.h"
#include "game/key_play.h"
#include "platform/window.h"

namespace gw {

// How the autoplay player's choices reach the game: as a person's mouse clicks, or as a
// person's keys (the key cursor walked to the spot by arrows, then Space).
class AutoplayHands {
public:
    virtual ~AutoplayHands() = default;
    // A left click on `spot`, at `click` (where the mouse stands for it).
    virtual void Choose(std::vector<platform::Event>& out, const KeySpot& spot, ScreenSpot click) = 0;
    // Turns the held piece one step forward.
    virtual void Turn(std::vector<platform::Event>& out) = 0;
    // Throws the held piece onto the drop section.
    virtual void Throw(std::vector<platform::Event>& out) = 0;
    // Uses the power the cat offers.
    virtual void CallCat(std::vector<platform::Event>& out) = 0;
};

std::unique_ptr<AutoplayHands> MakeMouseHands(const GameContext& ctx);
// `keys` is the level's key cursor, which the arrows walk from where it stands.
std::unique_ptr<AutoplayHands> MakeKeyHands(const GameContext& ctx, const KeyPlay& keys);

// The arrows that walk the cursor from `from` to `to` over `spots` (the shortest such walk),
// none when `to` cannot be reached.
std::optional<std::vector<KeyDirection>> ArrowWalk(const std::vector<KeySpot>& spots, const KeySpot& from,
                                                   const KeySpot& to);

}  // namespace gw
