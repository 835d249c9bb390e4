/*
 * Exercises the cat's bonus signs, reactions and powers on a one-layer board, and asserts through
 * the shared game state `s`, the host's recorded calls and effects, and the board hooks. Each test
 * sets a few fields of `s`, calls one Cat entry point such as BornBonus, CheckBonusPresent,
 * MakeCatMind or LoadCatSurfaces, and then inspects what was recorded. Timed reactions and rain
 * only take effect through a later Tick with a large enough time. The fixture makes every birth
 * chance certain, so the counts of signs are exact.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/bonuses.h"
#include "game/cat.h"
#include "game/cat_powers.h"
#include "game/piece_queue.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"
#include "test_board.h"

namespace gw::test {
namespace {

// A board of one active layer (the top row of the lattice) with the cat plugged into the hooks;
// the board's own hooks keep recording.
class CatTest : public BoardFixture, public ::testing::Test {
protected:
    // A birth probability of 1.0 with equal weights makes BornBonus place a sign whenever a free
    // frag and a weighted kind exist. A lifetime of 10000 sets the expiry traced in
    // BonusesExpireAfterTheirLifeTime. Scene 2 keeps clear of the first-scene tutorial case that
    // TheTutorialsFirstStepsKeepTheCatQuiet sets up. The settings' cat position of 600,300 is what
    // LoadCatSurfaces copies into s.catX and s.catY.
    CatTest() {
        layer = AddLayer({FragAt(0, 0), FragAt(1, 0), FragAt(2, 0), FragAt(3, 0)});
        hooks.Plug(static_cast<CatHooks&>(cat));
        s.params.bonusBornProb = 1.0;
        s.params.bonusLifeTime = 10000;
        s.settings.bonusWeights = {1, 1, 1, 1};
        s.sceneNumber = 2;
        s.gameState = GameState::Playing;
        s.settings.catX = 600;
        s.settings.catY = 300;
    }
    // A one-cell piece of the named type in the queue's slot `slot`.
    int QueuePiece(const std::string& type, int slot) {
        Piece p;
        p.type = Type(type);
        p.state = kStateQueue;
        // The piece takes the position that the queue gives this slot, so its x and y match the
        // slot.
        const SlotPosition pos = QueueSlotPosition(slot);
        p.x = pos.x;
        p.y = pos.y;
        s.pieces.push_back(p);
        const int piece = static_cast<int>(s.pieces.size()) - 1;
        // Slots below `slot` that were never filled are padded with -1, so a test can put a piece
        // in slot 4 of an empty queue. An existing entry at `slot` is overwritten, and the return
        // value is the new piece's index in s.pieces.
        if (static_cast<int>(s.queue.size()) <= slot) {
            s.queue.resize(static_cast<std::size_t>(slot) + 1, -1);
        }
        s.queue[static_cast<std::size_t>(slot)] = piece;
        return piece;
    }

    // surfaces and redraw are declared before cat, so both are already constructed when cat's
    // initializer receives them; moving them below cat would hand Cat unconstructed objects.
    SurfaceEngine surfaces{SurfPixelFormat::FromPlatform(platform::PixelFormat::XRGB8888), 800, 600};
    RedrawList redraw;
    Cat cat{ctx, surfaces, redraw, nullptr};
    int layer = 0;
};

TEST_F(CatTest, NoBonusIsBornAndNoReactionPictureLoadedWhenEveryWeightIsZero) {
    s.settings.bonusWeights = {0, 0, 0, 0};
    // With a birth chance of 1.0, fifty calls would place signs if any kind had weight; all-zero
    // weights leave no kind to choose.
    for (int t = 0; t < 50; ++t) {
        cat.BornBonus(t);
    }
    EXPECT_TRUE(s.bonuses.empty());
    // Reaction pictures of kinds with zero weight are freed rather than loaded, while the idle cat
    // is loaded and the walking cat is freed.
    cat.LoadCatSurfaces();
    for (const char* picture : {"cat_flake1.png", "cat_play1.png", "cat_otrah1.png", "cat_scared1.png"}) {
        EXPECT_FALSE(host.Has(std::string("LoadAlpha ") + picture)) << picture;
        EXPECT_TRUE(host.Has(std::string("Free ") + picture)) << picture;
    }
    EXPECT_TRUE(host.Has("LoadAlpha cat_idle1.png"));
    EXPECT_TRUE(host.Has("Free cat_walking1.png"));
}

TEST_F(CatTest, OnlyTheReactionsOfTheLevelsBonusKindsAreLoaded) {
    // The weights follow the order of the picture list above. Index 1 (weight 3) keeps cat_play1
    // and index 3 (weight 1) keeps cat_scared1, while indices 0 and 2, both weight 0, free theirs.
    s.settings.bonusWeights = {0, 3, 0, 1};
    cat.LoadCatSurfaces();
    EXPECT_TRUE(host.Has("Free cat_flake1.png"));
    EXPECT_TRUE(host.Has("LoadAlpha cat_play1.png"));
    EXPECT_TRUE(host.Has("Free cat_otrah1.png"));
    EXPECT_TRUE(host.Has("LoadAlpha cat_scared1.png"));
    // The position comes from s.settings.catX and catY as set in the fixture.
    EXPECT_EQ(s.catX, 600);
    EXPECT_EQ(s.catY, 300);
}

TEST_F(CatTest, TheTitleLoadsOnlyTheWalkingCat) {
    cat.EnterTitle();
    EXPECT_TRUE(host.Has("LoadAlpha cat_walking1.png"));
    EXPECT_TRUE(host.Has("Free cat_idle1.png"));
    EXPECT_FALSE(host.Has("LoadAlpha cat_idle1.png"));
    // The title uses the fixed position 500,450, not the settings' 600,300.
    EXPECT_EQ(s.catX, 500);
    EXPECT_EQ(s.catY, 450);
}

// Signs only go to empty frags without a sign, of the kinds the level gives.
TEST_F(CatTest, BonusesAreBornOnEmptyFragsWithoutASignOfTheLevelsKinds) {
    // A piece on frag (0,0) leaves three of the layer's four frags free.
    Place(layer, FragAt(0, 0), "13");
    s.settings.bonusWeights = {0, 0, 5, 0};
    for (int t = 0; t < 10; ++t) {
        cat.BornBonus(t);
    }
    // Ten certain births give only three signs: each free frag takes at most one and the taken
    // frag takes none, and the set below shows that no frag was reused.
    ASSERT_EQ(s.bonuses.size(), 3u);
    std::set<int> frags;
    for (const Bonus& b : s.bonuses) {
        EXPECT_EQ(b.kind, kBonusWater);
        EXPECT_EQ(b.layer, layer);
        EXPECT_NE(b.frag, FragAt(0, 0));
        frags.insert(b.frag);
    }
    EXPECT_EQ(frags.size(), 3u);
}

TEST_F(CatTest, NoBonusWithoutAnActiveLayerOrWhenTheChanceFails) {
    // With a chance of 0 nothing is born, even though a layer is active and free.
    s.params.bonusBornProb = 0.0;
    cat.BornBonus(0);
    EXPECT_TRUE(s.bonuses.empty());
    s.params.bonusBornProb = 1.0;
    // With an inactive layer nothing is born, even with a chance of 1.0.
    s.layers[static_cast<std::size_t>(layer)].active = false;
    cat.BornBonus(0);
    EXPECT_TRUE(s.bonuses.empty());
}

TEST_F(CatTest, BonusesExpireAfterTheirLifeTime) {
    // With a lifetime of 10000, the sign born at 0 is exactly 10000 old at 10000 and is kept, then
    // removed at 10001. The sign born at 5000 outlives both calls.
    s.bonuses = {{layer, FragAt(1, 0), kBonusSun, 0}, {layer, FragAt(2, 0), kBonusSun, 5000}};
    cat.ExpireBonuses(10000);
    EXPECT_EQ(s.bonuses.size(), 2u);
    cat.ExpireBonuses(10001);
    ASSERT_EQ(s.bonuses.size(), 1u);
    EXPECT_EQ(s.bonuses[0].birth, 5000);
}

TEST_F(CatTest, AWaterCatchWithTwoOtherSignsRemovesAllThreeAndScores100Once) {
    // Three signs of different kinds lie on one layer, and catching the water sign takes all
    // three.
    s.bonuses = {{layer, FragAt(1, 0), kBonusSun, 0},
                 {layer, FragAt(2, 0), kBonusWater, 0},
                 {layer, FragAt(3, 0), kBonusBoom, 0}};
    s.totalScore = 40;
    cat.CheckBonusPresent(layer, FragAt(2, 0), 1000);
    EXPECT_TRUE(s.bonuses.empty());
    // 40 plus 100 gives 140. The caption shows 140 and the ScoreUp effect plays once, not once per
    // removed sign.
    EXPECT_EQ(s.totalScore, 140);
    EXPECT_EQ(s.bonusesCaught, 1);
    EXPECT_EQ(host.properties["WGame_LScoreCount.Caption"], "140");
    EXPECT_EQ(host.Count("Effect ScoreUp efScoreUp.xml"), 1);
    EXPECT_TRUE(host.Has("Sound CatBonus.ogg"));
    // Scheduled sounds use absolute times: now 1000 plus 1000 and plus 1800 give 2000 and 2800.
    EXPECT_TRUE(host.Has("ScheduleSound DropBlast.ogg 2000"));
    EXPECT_TRUE(host.Has("ScheduleSound CatShake.ogg 2800"));
    EXPECT_TRUE(host.Has("Effect CatWater efMachiKota.xml"));
    EXPECT_TRUE(host.Has("Effect MoveBonus efMove.xml"));
    // A second cell of the same piece finds nothing left.
    cat.CheckBonusPresent(layer, FragAt(3, 0), 1000);
    EXPECT_EQ(s.totalScore, 140);
}

TEST_F(CatTest, EachBonusKindSchedulesItsReactionAfterItsDelay) {
    // Each case holds the pending animation target expected after the catch, its delay from now 0,
    // and the full scheduled-sound call text.
    struct Case {
        int kind;
        int animation;
        int64_t delay;
        const char* sound;
    };
    // Every sound is scheduled at its reaction's delay except Sun's, which is set for 5440 rather
    // than 1200.
    for (const Case& c : {Case{kBonusFlake, 2, 1200, "ScheduleSound CatJump.ogg 1200"},
                          Case{kBonusSun, 3, 1200, "ScheduleSound CatPlay.ogg 5440"},
                          Case{kBonusWater, 4, 1800, "ScheduleSound CatShake.ogg 1800"},
                          Case{kBonusBoom, 5, 1000, "ScheduleSound CatScared.ogg 1000"}}) {
        // The animation is reset and the host cleared for each case, so one kind's pending
        // reaction or sounds can't leak into the next.
        s.catAnimation = CatAnimationState{};
        s.bonuses = {{layer, FragAt(1, 0), c.kind, 0}};
        host.Clear();
        cat.CheckBonusPresent(layer, FragAt(1, 0), 0);
        EXPECT_EQ(s.catAnimation.pendingTarget, c.animation) << c.kind;
        EXPECT_EQ(s.catAnimation.pendingTime, c.delay) << c.kind;
        EXPECT_TRUE(host.Has(c.sound)) << c.kind;
        EXPECT_FALSE(cat.IsCatIdle());
        // The reaction starts when its delay has passed, and the cat comes back to rest with a mind.
        cat.Tick(static_cast<uint32_t>(c.delay - 1));
        EXPECT_EQ(s.catAnimation.current, kCatIdle);
        cat.Tick(static_cast<uint32_t>(c.delay));
        EXPECT_EQ(s.catAnimation.current, c.animation);
        // One millisecond after the reaction starts, the cat is expected back at idle, with
        // `previous` holding the reaction.
        cat.Tick(static_cast<uint32_t>(c.delay + 1));
        EXPECT_EQ(s.catAnimation.current, kCatIdle);
        EXPECT_EQ(s.catAnimation.previous, c.animation);
        EXPECT_GE(s.catMind, 0);
        EXPECT_TRUE(cat.IsCatIdle());
    }
}

TEST_F(CatTest, ANewMindIsNeverTheOneBefore) {
    // Each mind from 0 to kMindCount-1 is tried forty times. ChangeCatMind must move away from it,
    // stay in range and record the round as catMindTime.
    for (int m = 0; m < kMindCount; ++m) {
        for (int round = 0; round < 40; ++round) {
            s.catMind = m;
            cat.ChangeCatMind(round);
            EXPECT_NE(s.catMind, m);
            EXPECT_GE(s.catMind, 0);
            EXPECT_LT(s.catMind, kMindCount);
            EXPECT_EQ(s.catMindTime, round);
        }
    }
}

TEST_F(CatTest, ClickingWithoutAMindOnlyPlaysTheCatsAnswer) {
    s.queue.clear();
    QueuePiece("13", 0);
    // A catMind of -1 means no power is ready, so the click yields only the answer sound and
    // leaves the score and the single queued piece as they were.
    s.catMind = -1;
    s.totalScore = 10;
    cat.MakeCatMind(100);
    EXPECT_EQ(host.calls, std::vector<std::string>{"Sound ClickTitleCat.ogg"});
    EXPECT_EQ(s.totalScore, 10);
    EXPECT_EQ(s.queue.size(), 1u);
}

TEST_F(CatTest, TheTutorialsFirstStepsKeepTheCatQuiet) {
    s.sceneNumber = 1;
    s.levelNumber = 0;
    s.tutorialStep = 2;
    s.catMind = kMindScore;
    // Scene 1, level 0 at tutorial step 2 makes MakeCatMind record no host calls at all and keep
    // the ready mind.
    cat.MakeCatMind(100);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(s.catMind, kMindScore);
}

TEST_F(CatTest, UsingAPowerClearsTheMindAndTheHover) {
    s.catMind = kMindScore;
    s.catMindTime = 50;
    s.catHover = true;
    s.totalScore = 0;
    cat.MakeCatMind(100);
    EXPECT_EQ(s.catMind, -1);
    EXPECT_FALSE(s.catHover);
    // The score power grants one of 100, 200 or 300. The floating text shows the same "+N" in the
    // digits font, and the caption shows the new total.
    EXPECT_TRUE(s.totalScore == 100 || s.totalScore == 200 || s.totalScore == 300) << s.totalScore;
    EXPECT_EQ(host.properties["WGame_LScoreCount.Caption"], std::to_string(s.totalScore));
    EXPECT_TRUE(host.Has("Sound CatMagicMoney.ogg"));
    ASSERT_FALSE(host.effects.empty());
    EXPECT_EQ(host.effects.back().text, "+" + std::to_string(s.totalScore));
    EXPECT_EQ(host.effects.back().font, "ArtistikDigits");
}

TEST_F(CatTest, StarOnFourOneCellPiecesMakesTheFirstAndTheLastStars) {
    s.queue.clear();
    // Slots 0 to 3 each hold a one-cell piece. Only the first and the last become stars, each with
    // one star effect, and piece a keeps its green colour.
    const int a = QueuePiece("13", 0);
    const int b = QueuePiece("24", 1);
    const int c = QueuePiece("12", 2);
    const int d = QueuePiece("34", 3);
    s.pieces[static_cast<std::size_t>(a)].colour = kColourGreen;
    s.catMind = kMindStar;
    cat.MakeCatMind(0);
    EXPECT_EQ(s.pieces[static_cast<std::size_t>(a)].kind, kKindStar);
    EXPECT_EQ(s.pieces[static_cast<std::size_t>(a)].colour, kColourGreen);
    EXPECT_EQ(s.pieces[static_cast<std::size_t>(b)].kind, kKindOrdinary);
    EXPECT_EQ(s.pieces[static_cast<std::size_t>(c)].kind, kKindOrdinary);
    EXPECT_EQ(s.pieces[static_cast<std::size_t>(d)].kind, kKindStar);
    EXPECT_EQ(host.Count("Effect Star efStarFishka.xml"), 2);
    EXPECT_TRUE(host.Has("Sound CatMagicStar.ogg"));
}

TEST_F(CatTest, StarPassesOverAMultiCellPiece) {
    s.queue.clear();
    Piece ring;
    ring.type = Type("Ring");
    s.pieces.push_back(ring);
    // assign(4, 0) puts the ring, piece 0, in slots 0 to 3, and QueuePiece then returns 1 for slot
    // 4.
    s.queue.assign(4, 0);
    const int e = QueuePiece("13", 4);
    s.catMind = kMindStar;
    cat.MakeCatMind(0);
    EXPECT_EQ(s.pieces[0].kind, kKindOrdinary);
    EXPECT_EQ(s.pieces[static_cast<std::size_t>(e)].kind, kKindStar);
}

TEST_F(CatTest, BombEmptiesTheQueueWithStaggeredBlastsAndHoldsNewPieces) {
    s.queue.clear();
    for (int slot = 0; slot < 5; ++slot) {
        QueuePiece("13", slot);
    }
    // The board piece is pushed after the five queued pieces, so it starts at index 5.
    const int onBoard = Place(layer, FragAt(0, 0), "13");
    (void)onBoard;
    s.catMind = kMindBomb;
    cat.MakeCatMind(1000);
    EXPECT_TRUE(s.queue.empty());
    // Removing the five queued pieces renumbers the board piece to 0, and the layer's
    // occupiedPieces follows that change.
    EXPECT_EQ(s.pieces.size(), 1u);  // only the piece on the board is left
    EXPECT_EQ(s.layers[static_cast<std::size_t>(layer)].occupiedPieces, std::vector<int>{0});
    // New pieces are held until now (1000) plus 1000.
    EXPECT_EQ(s.timers.generationBlockedUntil, 2000);
    std::vector<int64_t> blasts;
    for (const EffectRequest& e : host.effects) {
        if (e.name == "BombFishka") {
            blasts.push_back(e.startTime);
        }
    }
    // The blasts start 70 ms apart from now: 1000 + 70 × i for i from 0 to 4.
    EXPECT_EQ(blasts, (std::vector<int64_t>{1000, 1070, 1140, 1210, 1280}));
    EXPECT_EQ(host.Count("Effect Fishka efAlphaNul.xml"), 5);
    // Slots 4 .. 0: the walk index after a piece is 3, 2, 1, 0, -1; a multiple of 4 at slot 1.
    EXPECT_TRUE(host.Has("ScheduleSound CatMagicBomb.ogg 1210"));
    EXPECT_EQ(std::count_if(host.calls.begin(), host.calls.end(),
                            [](const std::string& c) { return c.rfind("ScheduleSound CatMagicBomb", 0) == 0; }),
              1);
}

TEST_F(CatTest, ColorsRecoloursTheQueueLater) {
    s.catMind = kMindColors;
    cat.MakeCatMind(500);
    // recolourTime is now (500) plus 1200.
    EXPECT_EQ(s.timers.recolourTime, 1700);
    EXPECT_TRUE(host.Has("Effect FishkaColors efKraska.xml"));
    EXPECT_TRUE(host.Has("Sound CatMagicColor.ogg"));
}

TEST_F(CatTest, DropSectionStaysOpenForTwentySeconds) {
    s.catMind = kMindDropSection;
    cat.MakeCatMind(500);
    // The drop section is accelerated until now (500) plus 20000.
    EXPECT_EQ(s.dropSection.acceleratedUntil, 20500);
    const auto removed = std::find(host.calls.begin(), host.calls.end(), "RemoveEffects AccelerateDP");
    const auto started = std::find(host.calls.begin(), host.calls.end(), "Effect AccelerateDP efAccelerationDP.xml");
    // Any old acceleration effect is removed before the new one starts, and the second check makes
    // sure the start was found at all.
    EXPECT_LT(removed, started);
    EXPECT_NE(started, host.calls.end());
    EXPECT_TRUE(host.Has("Sound CatMagicPortal.ogg"));
}

TEST_F(CatTest, RainOverFivePiecesColoursAllFiveWhenTheDropsLand) {
    // A second layer of two frags carries the fifth piece, so the drops span two layers.
    const int second = AddLayer({FragAt(0, 1), FragAt(1, 1)});
    std::vector<int> pieces;
    for (int i = 0; i < 4; ++i) {
        pieces.push_back(Place(layer, FragAt(i, 0), "13"));
    }
    pieces.push_back(Place(second, FragAt(0, 1), "13"));
    s.catMind = kMindRain;
    cat.MakeCatMind(0);
    int drops = 0;
    // Each piece gets one drop effect, yellow or green, starting on a 100 ms step between 0 and
    // 900.
    for (const EffectRequest& e : host.effects) {
        if (e.name == "Star") {
            ++drops;
            EXPECT_TRUE(e.file == "efYellowDrop.xml" || e.file == "efGreenDrop.xml") << e.file;
            EXPECT_GE(e.startTime, 0);
            EXPECT_LE(e.startTime, 900);
            EXPECT_EQ(e.startTime % 100, 0);
        }
    }
    EXPECT_EQ(drops, 5);
    // Colours change only when the drops land, so right after MakeCatMind all five pieces still
    // have kColourNormal.
    for (const int p : pieces) {
        EXPECT_EQ(s.pieces[static_cast<std::size_t>(p)].colour, kColourNormal);
    }
    // After Tick(2000), every piece is expected to be coloured and the background redraw hook to
    // have fired.
    cat.Tick(2000);
    for (const int p : pieces) {
        EXPECT_NE(s.pieces[static_cast<std::size_t>(p)].colour, kColourNormal) << p;
    }
    EXPECT_TRUE(hooks.Has("RedrawBackground"));
}

// A drop that lands where the piece has gone meanwhile paints nothing.
TEST_F(CatTest, RainOnATakenPieceColoursNothing) {
    const int p = Place(layer, FragAt(0, 0), "13");
    s.catMind = kMindRain;
    cat.MakeCatMind(0);
    Layer& l = s.layers[static_cast<std::size_t>(layer)];
    // Clearing all three occupancy lists takes the piece off the layer after the drops were
    // scheduled.
    l.occupied.clear();
    l.occupiedTypes.clear();
    l.occupiedPieces.clear();
    cat.Tick(2000);
    EXPECT_EQ(s.pieces[static_cast<std::size_t>(p)].colour, kColourNormal);
}

}  // namespace
}  // namespace gw::test
