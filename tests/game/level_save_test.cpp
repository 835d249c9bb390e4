/*
 * Checks saving a level in the middle of play: CaptureLevel takes the session at a clock into a
 * LevelSave, WriteLevelSave and ReadLevelSave turn it into text and back, and ApplyLevelSave puts
 * it onto a freshly loaded level at another clock. StateHash compares whole sessions while
 * ignoring a common shift of every time, so a save applied later must match the played game.
 * ReadLevelSave refuses damaged text and ApplyLevelSave refuses saves that do not fit the loaded
 * level, both with a LevelSaveError that gives a reason. LevelSaveFile keeps one file per player
 * in a folder and sets aside a file it cannot read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>

#include "game/bonuses.h"
#include "game/level_save.h"
#include "game/level_save_file.h"
#include "game/state_hash.h"
#include "test_board.h"

namespace gw {
namespace {

using test::BoardFixture;
using test::FragAt;

// Name of the k-th simple type in the test board's list.
const std::string& SimpleName(int k) { return test::SimpleTypeNames()[static_cast<std::size_t>(k)].first; }

// Level 3 of scene 2 with its two layers, as the level file gives them before anything is played.
void AddLevelLayers(BoardFixture& f) {
    // The played and the fresh fixtures get these same layers, which is what ApplyLevelSave checks
    // a save against.
    f.s.sceneNumber = 2;
    f.s.levelNumber = 3;
    f.AddLayer({FragAt(0, 0), FragAt(1, 0), FragAt(2, 0), FragAt(0, 1), FragAt(1, 1)});
    f.AddLayer({FragAt(0, 0), FragAt(1, 0)}, 1);
}

// A level in the middle of play at clock 50000: pieces on the board, in the queue and in the
// hand, a closed drop section, running and unset timers, the cat thinking, the tutorial on,
// two bonus signs waiting.
void PlayHalfALevel(BoardFixture& f) {
    AddLevelLayers(f);
    // One variant value for each of the layer's five frags.
    f.s.layers[0].variant = {2, 0, 1, 1, 2};
    f.Place(0, FragAt(0, 0), SimpleName(3), kColourYellow);
    f.Place(0, FragAt(1, 1), SimpleName(5), kColourGreen);
    Piece queued;
    queued.type = 2;
    queued.contactTime = 50400;  // still flying into its slot
    f.s.pieces.push_back(queued);
    // The placed pieces took indices 0 and 1, so the queued one is piece 2, waiting in slot 1.
    f.s.queue = {-1, 2, -1};
    // The held piece becomes piece 3, the hand checked after the restore; that makes four pieces
    // in all, which the error messages count.
    f.Hold(f.geo.pieceTypes.back().name, 300, 200, kColourGreen);
    f.s.gameState = GameState::Playing;
    f.s.gameMode = kGameModeNoLose;
    f.s.totalScore = 1234;
    f.s.levelScore = 234;
    f.s.savedTotalScore = 1000;
    f.s.piecesPlaced = 7;
    f.s.piecesThrown = 1;
    f.s.tutorialStep = 5;
    f.s.queueHold = true;
    f.s.catMind = 3;
    f.s.catMindTime = 48000;
    // Closed, reopening at 52000; the restore test expects 9000 from it.
    f.s.dropSection = {true, 52000, 40000};
    f.s.timers.nextNewPiece = 53000;
    // -1 marks a timer as unset; it must come back as -1, not shifted.
    f.s.timers.generationBlockedUntil = -1;
    f.s.timers.nextBonusCheck = 51000;
    f.s.timers.lastAction = 49000;
    f.s.timers.nextAlarm = 60000;
    f.s.timers.recolourTime = -1;
    f.s.timers.levelStart = 20000;
    f.s.viewOffset = 140;
    // Bonuses lie on layer 0 and layer 1, born at 47000 and 49500.
    f.s.bonuses = {{0, FragAt(2, 0), kBonusWater, 47000}, {1, FragAt(1, 0), kBonusSun, 49500}};
}

std::string SavedText(const GameSession& s, int64_t clock) { return WriteLevelSave(CaptureLevel(s, clock)); }

TEST(LevelSave, ContinuedOnALaterClockTheLevelIsExactlyAsSaved) {
    BoardFixture played;
    PlayHalfALevel(played);
    const std::string text = SavedText(played.s, 50000);

    BoardFixture fresh;
    AddLevelLayers(fresh);
    // Saved at 50000 and applied at 7000, every time moves by -43000. So 53000 becomes 10000, the
    // reopen time 52000 becomes 9000, the contact time 50400 becomes 7400 and the bonus birth
    // 47000 becomes 4000.
    ApplyLevelSave(ReadLevelSave(text), fresh.ctx, 7000);

    EXPECT_EQ(StateHash(fresh.s), StateHash(played.s));
    // Writing the restored level at its own clock gives the same text, so the text holds times
    // only relative to the clock.
    EXPECT_EQ(SavedText(fresh.s, 7000), text);
    // Every deadline keeps its distance from the clock; unset timers stay unset.
    EXPECT_EQ(fresh.s.timers.nextNewPiece, 10000);
    EXPECT_EQ(fresh.s.dropSection.reopenTime, 9000);
    EXPECT_EQ(fresh.s.pieces[2].contactTime, 7400);
    EXPECT_EQ(fresh.s.timers.generationBlockedUntil, -1);
    EXPECT_EQ(fresh.s.layers[0].variant, (std::vector<int>{2, 0, 1, 1, 2}));
    EXPECT_EQ(fresh.s.hand, 3);
    EXPECT_EQ(fresh.s.gameMode, kGameModeNoLose);
    ASSERT_EQ(fresh.s.bonuses.size(), 2u);
    EXPECT_EQ(fresh.s.bonuses[0].birth, 4000);
    EXPECT_EQ(fresh.s.bonuses[1].kind, kBonusSun);
}

TEST(LevelSave, AStateHashDoesNotDependOnWhenTheLevelWasPlayed) {
    BoardFixture a;
    PlayHalfALevel(a);
    const uint64_t before = StateHash(a.s);
    // Every set time moves by the same amount; the -1 timers are left out, since unset timers stay
    // unset.
    for (int64_t* t : {&a.s.timers.nextNewPiece, &a.s.timers.nextBonusCheck, &a.s.timers.lastAction,
                       &a.s.timers.nextAlarm, &a.s.timers.levelStart, &a.s.dropSection.reopenTime,
                       &a.s.dropSection.acceleratedUntil, &a.s.catMindTime, &a.s.bonuses[0].birth,
                       &a.s.bonuses[1].birth}) {
        *t += 123456;
    }
    for (Piece& p : a.s.pieces) {
        p.contactTime += 123456;
    }
    EXPECT_EQ(StateHash(a.s), before);
    a.s.timers.nextNewPiece += 1;  // but one deadline moved alone is a different game
    EXPECT_NE(StateHash(a.s), before);
}

// Swaps the first match. A missing pattern records a failure and leaves the text as it was, so a
// stale case fails instead of testing nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LevelSave, EveryCutShortFileIsRefused) {
    BoardFixture f;
    PlayHalfALevel(f);
    const std::string text = SavedText(f.s, 50000);
    // Every prefix missing at least two characters must be refused.
    for (std::size_t n = 0; n + 1 < text.size(); ++n) {
        EXPECT_THROW(ReadLevelSave(text.substr(0, n)), LevelSaveError) << "cut at " << n;
    }
}

// Indices are checked against the piece count, so with four pieces, 4 and 9 are refused. A queue
// line gives its length first: a length of 9 with three entries is cut short, a fourth entry is an
// extra word, and each entry must be -1 or more. Entries may not be missing, repeated or unknown,
// and numbers must parse and fit.
TEST(LevelSave, DamagedFilesAreRefusedWithTheReason) {
    BoardFixture f;
    PlayHalfALevel(f);
    const std::string text = SavedText(f.s, 50000);
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {
        {Replace(text, "GullWakeLevel 1", "GullWakeLevel 2"), "version 2 is not known"},
        {Replace(text, "GullWakeLevel", "PlayersList"), "not a saved level"},
        {Replace(text, "hand 3", "hand 4"), "the hand names piece 4 of 4"},
        {Replace(text, "queue 3 -1 2 -1", "queue 3 -1 9 -1"), "the queue names piece 9 of 4"},
        {Replace(text, "queue 3 -1 2 -1", "queue 3 -2 2 -1"), "-2 is outside -1.."},
        {Replace(text, "queue 3 -1 2 -1", "queue 9 -1 2 -1"), "cut short"},
        {Replace(text, "queue 3 -1 2 -1", "queue 3 -1 2 -1 5"), "extra words"},
        {Replace(text, "hand 3", "hand 3x"), "\"3x\" is not a number"},
        {Replace(text, "view 140\n", ""), "\"view\" is missing"},
        {Replace(text, "view 140", "view 140\nview 140"), "given twice"},
        {Replace(text, "view 140", "colours 2"), "unknown entry"},
        {Replace(text, "scores 1234", "scores 99999999999"), "outside"},
        {Replace(text, "where 2 3 1 0", "where 2 3 7 0"), "7 is outside 1..2"},
        {Replace(text, "\nend", "\nlayer 1 0 0 1 0 0 9\nend"), "a layer names piece 9 of 4"},
        {Replace(text, "\nend", "\nbonus 0 0 7 0\nend"), "7 is outside 2..5"},
    };
    for (const auto& c : cases) {
        try {
            ReadLevelSave(c.file);
            ADD_FAILURE() << "accepted a file that should fail with: " << c.reason;
        } catch (const LevelSaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// These saves read fine but do not fit the fresh level. They have the wrong level number, a plate
// or layer count that differs, an occupied cell outside its layer or taken twice, types not on the
// board, bonuses on cells that are not free, or lists of the wrong length. The hash check after
// each case shows the failed apply changed nothing.
TEST(LevelSave, ASaveThatDoesNotFitItsLevelChangesNothing) {
    BoardFixture played;
    PlayHalfALevel(played);
    const LevelSave good = CaptureLevel(played.s, 50000);
    const struct {
        void (*damage)(LevelSave&);
        std::string reason;
    } cases[] = {
        {[](LevelSave& l) { l.level = 4; }, "level 4 of scene 2 is not the level loaded"},
        {[](LevelSave& l) { l.layers[1].variant.push_back(0); }, "a layer has 3 plates where the level has 2"},
        {[](LevelSave& l) { l.layers.emplace_back(); }, "3 layers where the level has 2"},
        {[](LevelSave& l) { l.layers[0].occupied[0] = FragAt(5, 3); }, "is not a free cell of its layer"},
        {[](LevelSave& l) { l.layers[0].occupied[1] = l.layers[0].occupied[0]; }, "is not a free cell of its layer"},
        {[](LevelSave& l) { l.layers[0].occupiedTypes[0] = 999; }, "cell type 999 is not in the board"},
        {[](LevelSave& l) { l.pieces[2].type = 9999; }, "piece type 9999 is not in the board"},
        {[](LevelSave& l) { l.bonuses[1].frag = FragAt(2, 0); }, "a bonus lies on cell"},
        {[](LevelSave& l) { l.bonuses[0].layer = 2; }, "a bonus lies on cell"},
        // Saves made in code, not read from a file, are held to the same rules.
        {[](LevelSave& l) { l.layers[0].occupiedPieces.pop_back(); }, "cell lists differ in length"},
        {[](LevelSave& l) { l.timers.clear(); }, "0 timers where there are 7"},
        {[](LevelSave& l) { l.queue[0] = 4; }, "the queue names piece 4 of 4"},
    };
    for (const auto& c : cases) {
        LevelSave damaged = good;
        c.damage(damaged);
        BoardFixture fresh;
        AddLevelLayers(fresh);
        const uint64_t before = StateHash(fresh.s);
        try {
            ApplyLevelSave(damaged, fresh.ctx, 0);
            ADD_FAILURE() << "applied a save that should fail with: " << c.reason;
        } catch (const LevelSaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(StateHash(fresh.s), before) << c.reason;
    }
}

class LevelSaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder, named from the random seed and the test name, emptied
        // before and removed after, so one test's files never reach another.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gw_level_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Sorted so the comparisons do not depend on directory order.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path folder_;
};

TEST_F(LevelSaveFileTest, ASaveReplacesTheOldOneWholeAndLeavesNothingElse) {
    BoardFixture f;
    PlayHalfALevel(f);
    const LevelSaveFile file(folder_.string());
    // Saving at clock 1 and then at 50000 must leave a single file holding the second save, with
    // nothing beside it.
    file.Save("Anna", CaptureLevel(f.s, 1));
    file.Save("Anna", CaptureLevel(f.s, 50000));
    EXPECT_EQ(Files(), std::vector<std::string>{"Anna.level"});
    const std::optional<LevelSave> loaded = file.Load("Anna");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(WriteLevelSave(*loaded), SavedText(f.s, 50000));
    // A player with no file gets no save rather than an error.
    EXPECT_FALSE(file.Load("Bert").has_value());
    file.Remove("Anna");
    EXPECT_TRUE(Files().empty());
}

TEST_F(LevelSaveFileTest, AFileThatDoesNotReadIsKeptAsideAndNotOfferedAgain) {
    BoardFixture f;
    PlayHalfALevel(f);
    const std::string text = SavedText(f.s, 50000);
    // Half of a valid save is written by hand, and ReadLevelSave refuses cut-short text.
    std::ofstream(folder_ / "Anna.level") << text.substr(0, text.size() / 2);
    const LevelSaveFile file(folder_.string());
    EXPECT_FALSE(file.Load("Anna").has_value());
    // The unreadable file is renamed with .bad, so the next Load finds no save and does not fail
    // again.
    EXPECT_EQ(Files(), std::vector<std::string>{"Anna.level.bad"});
    EXPECT_FALSE(file.Load("Anna").has_value());
}

// Letters stay as they are. Dots, slashes, spaces, percent signs and each byte of a multi-byte
// character become % followed by two upper-case hex digits, so no '/' or '.' from the name is left
// beside the .level suffix.
TEST(LevelSaveFileName, AnyPlayerNameGivesOneSafeFileName) {
    const std::pair<std::string, std::string> cases[] = {
        {"Anna", "Anna.level"},
        {"../up", "%2E%2E%2Fup.level"},
        {"J\xC3\xBCrgen K", "J%C3%BCrgen%20K.level"},
        {"a%b", "a%25b.level"},
    };
    for (const auto& [player, file] : cases) {
        EXPECT_EQ(LevelSaveFileName(player), file);
    }
}

}  // namespace
}  // namespace gw
