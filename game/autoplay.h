#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/game_context.h"
#include "platform/window.h"

namespace gw {

// A computer player that plays a level through the same mouse events a person makes: it takes
// a piece from the queue, turns it with right clicks and puts it where the placement rules
// accept it, throws a piece that fits nowhere into the drop section, takes back a piece that
// blocks the board when nothing else helps, clicks bombs when the queue is crowded and puts
// stars on the cells that are hardest to fill, covering a bonus sign whenever it can and using
// the cat's power as soon as the cat offers one. It reads the game state and never changes it;
// every choice is deterministic.
class Autoplay {
public:
    // Game milliseconds between two moves, so a person can follow the play.
    static constexpr int64_t kMovePause = 150;

    explicit Autoplay(GameContext& ctx) : ctx_(ctx) {}

    // Appends the events of the next move to `out` (none while there is nothing to do).
    void NextEvents(int64_t now, std::vector<platform::Event>& out);

    // A planned move of the held piece: the type it must be turned to and where to click.
    struct Plan {
        int type = -1;
        int turns = 0;
        int x = 0;
        int y = 0;
        int score = 0;
    };
    // The best place for `piece` (turned as needed), none when it fits nowhere.
    std::optional<Plan> BestPlacement(int piece);

private:
    void ActWithPiece(std::vector<platform::Event>& out);
    void ActEmptyHand(std::vector<platform::Event>& out);
    bool UseBomb(std::vector<platform::Event>& out);
    bool TakeBlockingPiece(std::vector<platform::Event>& out);
    std::optional<Plan> StarPlacement();
    int FilledSlots() const;

    GameContext& ctx_;
    int64_t nextMove_ = 0;
    int takenBack_ = -1;  // the piece last taken back from the board
    int64_t clickedMind_ = -1;  // when the mind last clicked was given
};

}  // namespace gw
