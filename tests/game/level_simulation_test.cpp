/*
 * Plays one whole level from StartLevel to LevelWon by stepping the level's states every 16 ms and
 * letting a scripted Player act on each Playing tick. Then it checks that every layer is complete
 * and that the scores, level counters and host calls match what the player did. The Player reaches
 * into the shared BoardFixture session and moves the mouse before each rule call, because the rule
 * calls read the session's mouse position. Layer completion and the next level are left to the
 * state ticks.
 */
#include <gtest/gtest.h>

#include "game/gameplay_clock.h"
#include "game/level_flow.h"
#include "game/piece_queue.h"
#include "game/placement.h"
#include "test_board.h"

namespace gw::test {
namespace {

// A small two-layer level: a 2 x 2 block with a raised cell over its upper right cell.
const char* kLevel = R"(<Tidecraft_Level NewFishkaPeriod="3000" DropSectionRegeneration="1000">
  <FishkaWeights><Fish Name="0" Weight="6"/><Fish Name="1" Weight="2"/><Fish Name="23" Weight="2"/>
    <Fish Name="Star" Weight="1"/></FishkaWeights>
  <Probabilities><ColorWeights Normal="1"/></Probabilities>
  <Layers>
    <Base><Frags>7 8 13 14</Frags><PictureMap/></Base>
    <Tower Altitude="1"><Frags>8</Frags></Tower>
  </Layers>
</Tidecraft_Level>)";

// Plays like a patient player who calls the rules directly: take the first piece of the queue,
// put it on the first empty frag that accepts it, throw it away when none does.
class Player {
public:
    // Holds a reference to the fixture, so a Player must not outlive the fixture it was built
    // from.
    Player(BoardFixture& f) : f_(f) {}

    // Makes one decision per tick. With an empty hand it takes a piece, and a star is put as a
    // star. Any other piece is placed or thrown away. When nothing fits and the drop section is
    // closed, the piece stays in the hand and is tried again on a later tick.
    void Act(int64_t now) {
        GameSession& s = f_.s;
        if (s.hand < 0) {
            TakeFirst(now);
        } else if (s.pieces[static_cast<std::size_t>(s.hand)].kind == kKindStar) {
            PutStar(now);
        } else if (!PutAnywhere(now) && !s.dropSection.closed) {
            // The same point the drop-section test throws from.
            s.mouseX = 700;
            s.mouseY = 550;
            ThrowPieceToDropSection(f_.ctx, now);
            ++thrown;
        }
    }

    // Sum of the weights of placed pieces, which the test compares with levelScore and totalScore.
    int expectedScore = 0;
    int placed = 0;
    int stars = 0;
    int thrown = 0;

private:
    void TakeFirst(int64_t now) {
        // Stops at the first slot whose click puts a piece in the hand. Empty slots and refused
        // picks leave hand below zero, so the loop moves on to the next slot.
        for (int slot = 0; slot < static_cast<int>(f_.s.queue.size()) && f_.s.hand < 0; ++slot) {
            const SlotPosition p = QueueSlotPosition(slot);
            // Half of the 46 x 50 slot mask set up for 3.png, so the click lands in the middle of
            // the slot.
            f_.s.mouseX = p.x + 23;
            f_.s.mouseY = p.y + 25;
            TakeFromQueue(f_.ctx, f_.s.mouseX, f_.s.mouseY, now);
        }
    }

    // Aims the mouse at a frag of a layer, as the board shows it (raised by its altitude).
    void Aim(const Layer& layer, int frag) {
        // Cell centre (27 right, 22 down from the reference point), lifted 25 pixels per altitude:
        // the same shift CanPutPiece applies when it probes a raised layer.
        f_.s.mouseX = f_.geo.RefX(frag) + 27;
        f_.s.mouseY = f_.geo.RefY(frag) + 22 - 25 * layer.altitude;
    }

    bool PutAnywhere(int64_t now) {
        for (const Layer& layer : f_.s.layers) {
            // An inactive layer yields an empty list, so only active layers are tried, in session
            // order.
            for (const int frag : layer.active ? layer.frags : std::vector<int>{}) {
                if (layer.IsOccupied(frag)) {
                    continue;
                }
                Aim(layer, frag);
                // The weight is read before PutPiece because a successful put clears the hand.
                if (CanPutPiece(f_.ctx, f_.s.hand)) {
                    const int weight = PieceWeight(f_.geo, f_.s.pieces[static_cast<std::size_t>(f_.s.hand)].type);
                    // PutPiece may still refuse, and then the next empty frag is tried.
                    if (PutPiece(f_.ctx, now)) {
                        expectedScore += weight;
                        ++placed;
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void PutStar(int64_t now) {
        for (const Layer& layer : f_.s.layers) {
            for (const int frag : layer.active ? layer.frags : std::vector<int>{}) {
                // The star goes on the first empty frag of an active layer. It is counted without
                // checking whether PutStarPiece succeeded.
                if (!layer.IsOccupied(frag)) {
                    Aim(layer, frag);
                    PutStarPiece(f_.ctx, now);
                    ++stars;
                    return;
                }
            }
        }
    }

    BoardFixture& f_;
};

class Simulation : public BoardFixture, public ::testing::Test {};

TEST_F(Simulation, PlaysASmallLevelToTheWin) {
    auto folder = MakeArchive({{"Sim.xml", kLevel}});
    host.sizes["3.png"] = {46, 50};
    // A second scene level exists, so winning moves on to it; levelNumber 1 is expected
    // afterwards.
    s.sceneLevels = {"Sim.xml", "Next.xml"};
    s.totalScore = 1000;  // from earlier levels
    ASSERT_TRUE(StartLevel(ctx, *folder, 0, 0));
    Player player(*this);
    int64_t now = 0;
    // Time advances 16 ms a tick and is capped at 600000 ms (37500 ticks). The loop ends as soon
    // as the level is won.
    for (; now < 600000 && s.gameState != GameState::LevelWon; now += 16) {
        switch (s.gameState) {
            case GameState::LevelIntro: TickLevelIntro(ctx, now); break;
            case GameState::ElementsEnter: TickElementsEnter(ctx, now); break;
            case GameState::LayerFall: TickLayerFallTimer(ctx, now); break;
            case GameState::Playing:
                // The clock runs before the player, so a piece generated on this tick can be taken
                // on the same tick.
                TickGamePlayTimer(ctx, now);
                player.Act(now);
                break;
            // FAIL returns from the test body, which ends the simulation on an unknown state.
            default: FAIL() << "unexpected state " << static_cast<int>(s.gameState);
        }
    }
    ASSERT_EQ(s.gameState, GameState::LevelWon) << "placed " << player.placed << ", thrown " << player.thrown;
    for (const Layer& layer : s.layers) {
        EXPECT_TRUE(layer.complete);
        EXPECT_EQ(layer.occupied.size(), layer.frags.size());
    }
    // Every placed piece paid its weight; stars pay nothing; Normal pieces never pay colour.
    RecordProperty("placed", player.placed);
    RecordProperty("thrown", player.thrown);
    RecordProperty("stars", player.stars);
    // Five frags in all: four in the base layer and one in the tower. Each frag is filled either
    // by a placed piece or by a star.
    EXPECT_EQ(player.placed + player.stars, 5);
    EXPECT_EQ(s.levelScore, player.expectedScore);
    EXPECT_EQ(s.totalScore, 1000 + player.expectedScore);
    EXPECT_TRUE(host.Has("Set WGame_LScoreCount.Caption=" + std::to_string(s.totalScore)));
    EXPECT_EQ(s.completedLevels, 1);
    EXPECT_EQ(s.levelNumber, 1);
    EXPECT_TRUE(host.Has("ShowModal WLevelComplete"));
    EXPECT_FALSE(host.Has("ShowModal WGameOver"));
}

}  // namespace
}  // namespace gw::test
