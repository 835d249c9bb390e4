#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/game_context.h"
#include "game/key_cursor.h"
#include "platform/window.h"

namespace gw {

class AutoplayHands;
class KeyPlay;

// A computer player that plays a level through the same events a person makes (mouse clicks,
// or the key cursor's arrows and keys alone): it takes a piece from the queue, turns it and puts
// it where the placement rules accept it, throws a piece that fits nowhere into the drop section, takes back a piece that
// blocks the board when nothing else helps, clicks bombs when the queue is crowded and puts
// stars on the cells that are hardest to fill, covering a bonus sign whenever it can and using
// the cat's power as soon as the cat offers one. A lesson's hint label comes first: it takes the
// piece the label points at and puts the held piece where the label points. It reads the game
// state and never changes it; every choice is deterministic.
class Autoplay {
public:
    // Game milliseconds between two moves, so a person can follow the play.
    static constexpr int64_t kMovePause = 150;

    // With `keys` (the level's key cursor) the player uses the keyboard alone.
    explicit Autoplay(GameContext& ctx, const KeyPlay* keys = nullptr);
    ~Autoplay();

    // Appends the events of the next move to `out` (none while there is nothing to do).
    void NextEvents(int64_t now, std::vector<platform::Event>& out);

private:
    // A planned move of the held piece: the type it must be turned to, where to click and the
    // cell the click is on.
    struct Plan {
        int type = -1;
        int turns = 0;
        int x = 0;
        int y = 0;
        int score = 0;
        KeySpot spot;
    };
    // The best place for `piece` (turned as needed), none when it fits nowhere.
    std::optional<Plan> BestPlacement(int piece);

    bool FollowHint(int64_t now, std::vector<platform::Event>& out);
    // A cell where a piece of `cells` cells could go and the point to click it at.
    struct Candidate {
        KeySpot spot;
        ScreenSpot click;
    };
    std::vector<Candidate> CellCandidates(int cells) const;
    void ChooseSlot(std::vector<platform::Event>& out, int slot);
    void ActWithPiece(std::vector<platform::Event>& out);
    void ActEmptyHand(std::vector<platform::Event>& out);
    bool UseBomb(std::vector<platform::Event>& out);
    bool TakeBlockingPiece(std::vector<platform::Event>& out);
    std::optional<Plan> StarPlacement();
    int FilledSlots() const;

    GameContext& ctx_;
    const KeyPlay* keys_;
    std::vector<KeySpot> keySpots_;  // where the key cursor can stand, taken at each move
    std::unique_ptr<AutoplayHands> hands_;
    int64_t nextMove_ = 0;
    int takenBack_ = -1;  // the piece last taken back from the board
    static constexpr int64_t kHintReadingTime = 1000;
    GameSession::HintPointer readHint_;  // the lesson's label last read, and until when
    int64_t readUntil_ = 0;
    int64_t clickedMind_ = -1;  // when the mind last clicked was given
};

}  // namespace gw
