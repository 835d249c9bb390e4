/*
 * Checks the piece catalog: the sixteen simple cell types named by border signatures, how a turn
 * rewrites a signature or a whole four-cell block, and which borders of a block cell open onto the
 * other cells. Turns are first traced by hand, then every catalog entry's stored rotation name is
 * checked against TurnSignature and TurnBlock, so the catalog and the two functions must agree.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/gwdata/piece_catalog.h"

namespace gwdata {
namespace {

TEST(PieceCatalog, SimpleTypesComeInTheFileOrderTheTutorialCountsOn) {
  const auto& types = SimpleTypes();
  ASSERT_EQ(types.size(), 16u);
  EXPECT_EQ(types[0].name, "0");
  EXPECT_EQ(types[6].name, "13");
  EXPECT_EQ(types[13].name, "134");
  EXPECT_EQ(types[15].name, "1234");
  std::set<std::string> names;
  for (const auto& t : types) {
    names.insert(t.name);
  }
  // Four borders give 2^4 = 16 subsets, so sixteen distinct names are exactly every signature.
  EXPECT_EQ(names.size(), 16u) << "every signature exactly once, so a star can become any type";
}

TEST(PieceCatalog, TurningMovesEveryBorderClockwise) {
  // Each digit is a border and a turn maps 1 to 2, 2 to 3, 3 to 4 and 4 to 1, then writes the
  // digits in ascending order: "34" becomes "41", written "14".
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"}, {"1", "2"}, {"4", "1"}, {"12", "23"}, {"23", "34"}, {"34", "14"}, {"14", "12"},
      {"13", "24"}, {"24", "13"}, {"134", "124"}, {"234", "134"}, {"1234", "1234"}};
  for (const auto& [from, to] : cases) {
    EXPECT_EQ(TurnSignature(from), to) << from;
  }
  for (const auto& t : SimpleTypes()) {
    EXPECT_EQ(t.nextRotateName, TurnSignature(t.name));
    std::string s = t.name;
    for (int k = 0; k < 4; ++k) {
      s = TurnSignature(s);
    }
    EXPECT_EQ(s, t.name) << "four turns bring " << t.name << " back";
  }
}

TEST(PieceCatalog, BlocksTurnAsAWholeAndTheirRotationsFormCycles) {
  const std::array<std::string, 4> ring = {"23", "12", "34", "14"};
  // By these cases a turn moves cell 0 to index 2, cell 1 to 0, cell 2 to 3 and cell 3 to 1, each
  // with its signature turned, so the ring maps onto itself.
  EXPECT_EQ(TurnBlock(ring), ring);
  // An exit on the top cell's upper-right border turns to the right cell's lower-right border.
  const std::array<std::string, 4> exit = {"123", "12", "34", "14"};
  EXPECT_EQ(TurnBlock(exit), (std::array<std::string, 4>{"23", "12", "234", "14"}));

  const auto& types = ComplexTypes();
  ASSERT_GE(types.size(), 4u);
  for (const auto& t : types) {
    // Every complex type must name an existing successor whose cells are its own cells turned
    // once, in the same family.
    const auto next = std::find_if(types.begin(), types.end(),
                                   [&](const FourCellType& c) { return c.name == t.nextRotateName; });
    ASSERT_NE(next, types.end()) << t.name;
    EXPECT_EQ(next->cells, TurnBlock(t.cells)) << t.name;
    EXPECT_EQ(next->family, t.family);
    EXPECT_LE(t.name.size(), 32u);
  }
}

TEST(PieceCatalog, ConnectedBordersAreTheInnerOpenings) {
  // Only borders that face other cells of the block are kept: for the top cell those are 2 and 3,
  // so "123" keeps "23", and "0" keeps nothing.
  EXPECT_EQ(ConnectedBorders(kBlockTop, "123"), "23");
  EXPECT_EQ(ConnectedBorders(kBlockLeft, "124"), "12");
  EXPECT_EQ(ConnectedBorders(kBlockRight, "3"), "3");
  EXPECT_EQ(ConnectedBorders(kBlockBottom, "0"), "");
  const auto offsets = BlockFragOffsets();
  EXPECT_EQ(offsets[kBlockLeft] + 1, offsets[kBlockTop]) << "left and top cells are consecutive frags";
}

}  // namespace
}  // namespace gwdata
