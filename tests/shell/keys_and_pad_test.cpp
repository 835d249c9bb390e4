// The level and the windows played without a mouse: a game controller's event stream and the
// keyboard, through the game window as the platform delivers them.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/piece_queue.h"
#include "platform/key_codes.h"
#include "ui/label.h"

namespace gw {
namespace {

using platform::Event;
using platform::EventType;
namespace pad = platform::pad;
namespace vk = platform::vk;

class KeysAndPadTest : public EngineTest {
protected:
    void Pad(int button) {
        Event e;
        e.key = button;
        for (const EventType type : {EventType::PadDown, EventType::PadUp}) {
            e.type = type;
            engine_.HandleEvent(e);
        }
        Pass();
    }
    void Stick(int axis, int value) {
        Event e;
        e.type = EventType::PadAxis;
        e.key = axis;
        e.axisValue = value;
        engine_.HandleEvent(e);
    }
    void Key(int key, int shift = 0) {
        Event e;
        e.type = EventType::KeyDown;
        e.key = key;
        e.shift = shift;
        engine_.HandleEvent(e);
        Pass();
    }
    void Plain(EventType type) {
        Event e;
        e.type = type;
        engine_.HandleEvent(e);
        Pass();
    }
    static int Occupied(const Game& game) {
        int n = 0;
        for (const Layer& layer : game.Session().layers) {
            n += static_cast<int>(layer.occupied.size());
        }
        return n;
    }
    std::string Top() { return engine_.Interface().TopModal() != nullptr ? engine_.Interface().TopModal()->Name() : ""; }
};

// The stream reacts to what it sees, as a player does: down and right to the queue's corner,
// A until a piece is in the hand, up onto the board, then A, turning with Y, and stepping left
// until the piece lies on the board.
TEST_F(KeysAndPadTest, AControllerStreamPicksUpAPieceAndPutsItOnTheBoard) {
    const Game& game = StartLevelInPlay();
    Plain(EventType::PadAdded);
    for (int k = 0; k < 12; ++k) {
        Pad(pad::DpadDown);
        Pad(pad::DpadRight);
    }
    for (int k = 0; k < 16 && game.Session().hand < 0; ++k) {
        Pad(pad::A);
        if (game.Session().hand < 0) {
            Pad(pad::DpadLeft);
        }
    }
    ASSERT_GE(game.Session().hand, 0) << "A never picked up a piece";
    Stick(pad::LeftY, -30000);  // the stick up, once
    Stick(pad::LeftY, 0);
    Stick(pad::LeftX, -30000);
    Stick(pad::LeftX, 0);
    const int before = Occupied(game);
    for (int step = 0; step < 60 && game.Session().hand >= 0; ++step) {
        for (int turn = 0; turn < 4 && game.Session().hand >= 0; ++turn) {
            Pad(pad::A);
            if (game.Session().hand >= 0) {
                Pad(pad::Y);
            }
        }
        Pad(step % 12 < 6 ? pad::DpadLeft : pad::DpadUp);
    }
    EXPECT_EQ(game.Session().hand, -1);
    EXPECT_EQ(Occupied(game), before + 1);
    EXPECT_EQ(game.State(), GameState::Playing);
}

TEST_F(KeysAndPadTest, StartOpensTheMenuBClosesItAndAPulledOutPadPausesPlay) {
    const Game& game = StartLevelInPlay();
    Pad(pad::Start);
    EXPECT_EQ(Top(), "WGameMenu");
    EXPECT_EQ(game.State(), GameState::Paused);
    Pad(pad::B);
    EXPECT_EQ(Top(), "WGame");
    EXPECT_EQ(game.State(), GameState::Playing);
    Plain(EventType::PadRemoved);
    EXPECT_EQ(Top(), "WGameMenu");
    EXPECT_EQ(game.State(), GameState::Paused);
    // A with nothing focused presses the menu's default button: play goes on.
    Pad(pad::A);
    EXPECT_EQ(Top(), "WGame");
    EXPECT_EQ(game.State(), GameState::Playing);
}

TEST_F(KeysAndPadTest, KeysThrowThePieceAndTabReachesTheGameBarWithoutStealingPlay) {
    const Game& game = StartLevelInPlay();
    // The mouse rests on a queue piece; the first key shows the cursor there and picks it up.
    const GameSession& s = game.Session();
    for (size_t slot = 0; slot < s.queue.size(); ++slot) {
        const int piece = s.queue[slot];
        if (piece >= 0 && s.pieces[static_cast<size_t>(piece)].kind == kKindOrdinary) {
            const SlotPosition pos = QueueSlotPosition(static_cast<int>(slot));
            Event move;
            move.type = EventType::MouseMove;
            move.x = pos.x + 23;
            move.y = pos.y + 25;
            engine_.HandleEvent(move);
            break;
        }
    }
    Key(vk::Space);
    ASSERT_GE(game.Session().hand, 0);
    Key(vk::Back);
    EXPECT_EQ(game.Session().hand, -1);
    EXPECT_TRUE(game.Session().dropSection.closed);
    // Tab walks the game bar (Help first: the piece button is for developers only); Enter presses
    // the focused button rather than putting anything on the board.
    Key(vk::Tab);
    Key(vk::Return);
    EXPECT_EQ(Top(), "WHelp");
}

// From the first start to a closed options window by keys alone.
TEST_F(KeysAndPadTest, TheFirstWindowsAreOperableByTypingTabEnterAndEscape) {
    Start();
    Pass();
    ASSERT_EQ(Top(), "WYourName");
    for (const char c : std::string("Kim")) {
        Event e;
        e.type = EventType::KeyPress;
        e.character = c;
        engine_.HandleEvent(e);
    }
    Key(vk::Return);
    ASSERT_EQ(Top(), "WTitle");
    for (int k = 0; k < 10 && Top() == "WTitle"; ++k) {
        Key(vk::Tab);
        const auto* focused = engine_.Interface().FindObject("WTitle_BOptions");
        const auto* over = dynamic_cast<const Label*>(focused);
        if (over != nullptr && over->Over()) {
            Key(vk::Return);
        }
    }
    ASSERT_EQ(Top(), "WOptions");
    Key(vk::Escape);
    EXPECT_EQ(Top(), "WTitle");
}

}  // namespace
}  // namespace gw
