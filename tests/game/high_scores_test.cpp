// The high-score file: its line encoding, the order of equal scores, the 21-entry limit and
// lines that do not decode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/high_scores.h"

namespace gw {
namespace {

TEST(HighScoreLines, RotateWithinThePrintableRangeAndBack) {
    // Encoding works byte by byte, so three letters give three bytes, each moved within the
    // printable range.
    EXPECT_EQ(EncodeScoreLine("abc"), "\x94\x95\x96");
    // The ends of the range wrap; control characters stay.
    EXPECT_EQ(EncodeScoreLine("\xCD\xCC \t"), std::string("\x20\xFF\x53\t"));
    std::string every;
    for (int c = 0; c < 256; ++c) {
        every += static_cast<char>(c);
    }
    // A round trip over all 256 byte values, control bytes and bytes outside the range included,
    // shows DecodeScoreLine undoes EncodeScoreLine for every byte.
    EXPECT_EQ(DecodeScoreLine(EncodeScoreLine(every)), every);
}

// AddHighScore returns the index it inserted at and puts a new score after every equal one. Cid's
// 500 goes to 2, behind Ann and Bob. Dan's 501 goes to 0. Eve's -5 goes to 4, the end of the then
// four-entry table, leaving Dan, Ann, Bob, Cid, Eve.
TEST(HighScoreTable, EqualScoresKeepTheEarlierAhead) {
    HighScoreTable table = {{"Ann", 500, false}, {"Bob", 500, false}};
    EXPECT_EQ(AddHighScore(table, {"Cid", 500, false}), 2u);
    EXPECT_EQ(AddHighScore(table, {"Dan", 501, false}), 0u);
    EXPECT_EQ(AddHighScore(table, {"Eve", -5, false}), 4u);
    HighScoreTable empty;
    // An empty table takes its first entry at index 0.
    EXPECT_EQ(AddHighScore(empty, {"Fay", 0, false}), 0u);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[1].name, "Ann");
    EXPECT_EQ(table[2].name, "Bob");
    EXPECT_EQ(table[3].name, "Cid");
}

// Scores fall by one from 1000, so the order is P0 to P29; only the first 21 survive the write and
// read, the last being P20.
TEST(HighScoreFile, ThirtyLinesLoadTwentyOne) {
    HighScoreTable table;
    for (int i = 0; i < 30; ++i) {
        table.push_back({"P" + std::to_string(i), 1000 - i, false});
    }
    const HighScoreTable loaded = ParseHighScores(HighScoresText(table));
    ASSERT_EQ(loaded.size(), 21u);
    EXPECT_EQ(loaded.back().name, "P20");
}

TEST(HighScoreFile, LinesEndWithCrLfAndUnfinishedGamesAreNotWritten) {
    // Bob's game is still running, so only Ann's line is written: one encoded line followed by CR
    // LF.
    const HighScoreTable table = {{"Ann", 1200, false}, {"Bob", 900, true}};
    EXPECT_EQ(HighScoresText(table), EncodeScoreLine("<High name=\"Ann\" score=\"1200\" />") + "\r\n");
    EXPECT_EQ(HighScoresText({}), "");
}

TEST(HighScoreFile, LinesThatDoNotDecodeAreSkipped) {
    const std::string good = EncodeScoreLine("<High name=\"Ann\" score=\"7\" />");
    // Lines are refused for a score with trailing letters, a missing name, undecodable text and an
    // eleven-digit score, and the blank line adds nothing. The last good line follows a lone LF
    // and has no line end, so the count of two shows both are still read.
    const std::string text = good + "\r\n" + EncodeScoreLine("<High name=\"Bob\" score=\"7x\" />") + "\r\n" +
                             EncodeScoreLine("<High score=\"3\" />") + "\r\n" + "garbage\r\n\r\n" +
                             EncodeScoreLine("<High name=\"Cid\" score=\"99999999999\" />") + "\n" + good;
    const HighScoreTable loaded = ParseHighScores(text);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].name, "Ann");
    EXPECT_EQ(loaded[0].score, 7);
    EXPECT_FALSE(loaded[0].inProgress);
}

TEST(HighScoreFile, NamesWithAnyCharacterRoundTripThroughTheFile) {
    // The file has a fixed name in the temporary folder and is removed right after loading.
    const std::string path = (std::filesystem::temp_directory_path() / "gw_high_scores_test.dat").string();
    // The last name looks like the start of the score attribute: the real score must still win.
    const HighScoreTable table = {
        {"Анна Ёлкина", 700, false}, {"Zoë \"Q\" &amp;quot; <co>", -3, false}, {"Annwyscore=", 1200, false}};
    SaveHighScores(path, table);
    const HighScoreTable loaded = LoadHighScores(path);
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.size(), 3u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(loaded[i].name, table[i].name) << i;
        EXPECT_EQ(loaded[i].score, table[i].score) << i;
    }
    // Once the file is gone, loading gives an empty table rather than failing.
    EXPECT_TRUE(LoadHighScores(path).empty());
}

}  // namespace
}  // namespace gw
