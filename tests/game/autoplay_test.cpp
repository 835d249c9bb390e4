/*
 * Checks that the Autoplay player, given a board fixture, turns, puts, throws and takes pieces
 * through the same GameplayInput and KeyPlay paths a person uses. The boolean parameter chooses
 * the hands: Autoplay gets the KeyPlay object and must emit only keys, or gets nullptr and emits
 * mouse events. Move forwards each generated event to the matching handler, so a test sees only
 * the board state those handlers leave behind.
 */
#include <gtest/gtest.h>

#include "game/autoplay.h"
#include "game/gameplay_input.h"
#include "game/key_play.h"
#include "game/piece_queue.h"
#include "game/placement.h"
#include "test_board.h"

namespace gw::test {
namespace {

// The autoplay player's events go through the same input a person's take: mouse clicks, or
// (parameter true) the keys alone.
class AutoplayTest : public ::testing::TestWithParam<bool> {
protected:
    // Autoplay produces nothing outside Playing, as the last test shows.
    AutoplayTest() { f.s.gameState = GameState::Playing; }

    // Plays the player's next move; returns its events.
    std::vector<platform::Event> Move(int64_t now) {
        // Only key downs act. Key ups and mouse ups are dropped.
        std::vector<platform::Event> events;
        player.NextEvents(now, events);
        for (const platform::Event& e : events) {
            if (e.type == platform::EventType::KeyDown || e.type == platform::EventType::KeyUp) {
                if (e.type == platform::EventType::KeyDown) {
                    keys.Act(KeyActionOf(e.key), now, "WGame");
                }
                continue;
            }
            // In keys mode any event reaching here is a mouse event, which counts as a failure.
            EXPECT_FALSE(GetParam()) << "a mouse event from the keys-only player";
            const GameMouseButton button = e.button == platform::MouseButton::Right ? GameMouseButton::Right
                                                                                    : GameMouseButton::Left;
            if (e.type == platform::EventType::MouseMove) {
                input.MouseMove(e.x, e.y, now, "WGame");
            } else if (e.type == platform::EventType::MouseDown) {
                input.MouseDown(button, e.shift, e.x, e.y, now, "WGame");
            }
        }
        return events;
    }

    BoardFixture f;
    RedrawList redraw;
    GameplayInput input{f.ctx, redraw};
    KeyPlay keys{f.ctx, input};
    // A null KeyPlay makes the player use the mouse.
    Autoplay player{f.ctx, GetParam() ? &keys : nullptr};
};

// Right clicks, or the key that turns the piece forward.
long Turns(const std::vector<platform::Event>& events) {
    // Counts both ways of turning, so the same expectation holds in either mode.
    return std::count_if(events.begin(), events.end(), [](const platform::Event& e) {
        return (e.type == platform::EventType::MouseDown && e.button == platform::MouseButton::Right) ||
               (e.type == platform::EventType::KeyDown && KeyActionOf(e.key) == KeyAction::TurnForward);
    });
}

// Finds a one-cell type that opens only toward `to` when lying on `from`, by asking the rules.
std::string OpeningToward(BoardFixture& f, int layer, int from, int to) {
    // Each candidate is placed on `from`, the rules are asked what `to` would need, then the
    // placement is undone by popping the entry Place appended to each vector. The first
    // one-character type, other than "0", whose need at `to` is also one character and not "0"
    // wins. An empty string means none qualified.
    for (const auto& [name, next] : SimpleTypeNames()) {
        Layer& l = f.s.layers[static_cast<std::size_t>(layer)];
        f.Place(layer, from, name);
        const std::string need = NeededSignature(f.geo, l, to);
        l.occupied.pop_back();
        l.occupiedTypes.pop_back();
        l.occupiedPieces.pop_back();
        f.s.pieces.pop_back();
        if (need.size() == 1 && need != "0" && name.size() == 1 && name != "0") {
            return name;
        }
    }
    return "";
}

// Holding the rotation just before the needed one means a single move must contain exactly one
// turn, put the piece on a, and leave the hand empty.
TEST_P(AutoplayTest, TurnsTheHeldPieceUntilItConnectsAndPutsIt) {
    const int a = FragAt(2, 1);
    const int b = FragAt(3, 1);
    const int layer = f.AddLayer({a, b});
    const std::string opener = OpeningToward(f, layer, b, a);
    ASSERT_FALSE(opener.empty());
    f.Place(layer, b, opener);
    const std::string need = NeededSignature(f.geo, f.s.layers[0], a);
    // Hold the type one turn before the needed one, so exactly one right click is due.
    const int needed = f.Type(need);
    const int held = f.Hold(f.geo.pieceTypes[static_cast<std::size_t>(GameplayInput::PreviousRotation(f.geo, needed))].name,
                            100, 100);
    EXPECT_EQ(Turns(Move(1000)), 1);
    EXPECT_EQ(f.s.hand, -1);
    EXPECT_TRUE(f.s.layers[0].IsOccupied(a));
    EXPECT_EQ(f.s.pieces[static_cast<std::size_t>(held)].type, needed);
}

// The layer's only cell is taken, so the held piece fits nowhere. The first move throws it and
// closes the drop section. The next piece then gets no events before kMovePause, and at the pause
// none either, so it stays in the hand.
TEST_P(AutoplayTest, APieceThatFitsNowhereIsThrownAndNothingMoreHappensUntilThePause) {
    const int a = FragAt(2, 1);
    const int layer = f.AddLayer({a});
    f.Place(layer, a, "0");
    f.Hold("1", 100, 100);
    ASSERT_FALSE(Move(1000).empty());
    EXPECT_EQ(f.s.hand, -1);
    EXPECT_TRUE(f.s.dropSection.closed);
    f.Hold("1", 100, 100);
    EXPECT_TRUE(Move(1000 + Autoplay::kMovePause - 1).empty());
    // The drop section is closed: the piece stays in the hand rather than being forced anywhere.
    EXPECT_TRUE(Move(1000 + Autoplay::kMovePause).empty());
    EXPECT_GE(f.s.hand, 0);
}

// The first move only takes queue piece 0 into the hand. The second, a second later, puts it on a.
TEST_P(AutoplayTest, TakesTheQueuePieceThatFitsThenPutsIt) {
    const int a = FragAt(2, 1);
    f.AddLayer({a});
    f.s.pieces.push_back(Piece{f.Type("0"), 0, 0, kStateQueue, kKindOrdinary, 0, kColourNormal});
    f.s.queue = {0};
    f.host.sizes["3.png"] = PicSize{46, 50};
    Move(1000);
    EXPECT_EQ(f.s.hand, 0);
    Move(2000);
    EXPECT_EQ(f.s.hand, -1);
    EXPECT_TRUE(f.s.layers[0].IsOccupied(a));
}

// Each non-playing state must yield no events even with a piece in the hand.
TEST_P(AutoplayTest, DoesNothingOutsidePlay) {
    f.AddLayer({FragAt(2, 1)});
    f.Hold("0", 100, 100);
    for (const GameState state : {GameState::Paused, GameState::LayerFall, GameState::LevelWon}) {
        f.s.gameState = state;
        EXPECT_TRUE(Move(1000).empty()) << static_cast<int>(state);
    }
}

std::string HandsName(const ::testing::TestParamInfo<bool>& param) { return param.param ? "Keys" : "Mouse"; }

// Runs every test once with mouse events and once with keys.
INSTANTIATE_TEST_SUITE_P(MouseOrKeys, AutoplayTest, ::testing::Bool(), HandsName);

}  // namespace
}  // namespace gw::test
