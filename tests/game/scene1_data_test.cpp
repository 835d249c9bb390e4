/*
 * Checks the game data produced by the build against the board rules, reading it the same way the
 * game does. SetUp skips every test when the archive file is missing. Otherwise it opens the
 * archive, loads the "Romb" board geometry and scene 1's level list. Each test then loads one
 * level into a GameContext built over the fixture's geometry, session, host, hooks and random
 * source. The first test walks every level and checks its layers, its piece and colour weights,
 * and that each picture the host was asked to load is in the archive. The other two place pieces
 * through PutPiece and CanPutPiece at points taken from the data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numeric>

#include "assets/file_folder.h"
#include "game/geometry_loader.h"
#include "game/level_loader.h"
#include "game/placement.h"
#include "recording_host.h"

namespace gw::test {
namespace {

// The data the build generates, read by the board rules as the game reads it.
class SceneOneData : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = std::string(GW_TEST_DATA_DIR) + "/game.zxc";
        // GTEST_SKIP returns from SetUp and the test body does not run, so no test ever uses a
        // null folder.
        if (!std::filesystem::exists(path)) {
            GTEST_SKIP() << "no generated data in " << GW_TEST_DATA_DIR << " (build the gamedata target)";
        }
        folder = std::make_unique<FileFolder>(path);
        geo = LoadBoardGeometry(*folder, "Romb", host);
        // LoadScene fills s.sceneLevels, which Load indexes by level number.
        LoadScene(s, *folder, 1);
    }

    // A picture is in the archive whole, or as the colour and mask pair the installation joins.
    bool InArchive(const std::string& picture) const {
        // The stem is the text before the first dot: "3.png" gives "3", which is looked up as
        // "3._PNG" and "3._JPG". A name with no dot keeps its whole text, because find returns
        // npos.
        const std::string stem = picture.substr(0, picture.find('.'));
        return folder->IndexOf(picture) >= 0 ||
               (folder->IndexOf(stem + "._PNG") >= 0 && folder->IndexOf(stem + "._JPG") >= 0);
    }

    // levelNumber is set before LoadLevel runs. at() throws for a level past the end of the
    // scene's list instead of reading past it.
    bool Load(int level) {
        s.levelNumber = level;
        return LoadLevel(ctx, *folder, s.sceneLevels.at(static_cast<std::size_t>(level)), 0);
    }

    RecordingHost host;
    RecordingHooks hooks;
    RandomSource random{11};
    std::unique_ptr<FileFolder> folder;
    BoardGeometry geo;
    GameSession s;
    // ctx is declared after every member it is built from, so they are all constructed before it.
    GameContext ctx{geo, s, host, hooks, random};
};

TEST_F(SceneOneData, EveryLevelLoadsWithEverythingItNeeds) {
    ASSERT_GE(s.sceneLevels.size(), 5u);
    // Type numbers 6 and 13 are the positions of "13" and "134" in the catalogue, the two pieces
    // the first tutorial level hands out.
    EXPECT_EQ(geo.simpleTypes.at(6).name, "13");
    EXPECT_EQ(geo.simpleTypes.at(13).name, "134");
    for (int level = 0; level < static_cast<int>(s.sceneLevels.size()); ++level) {
        SCOPED_TRACE(s.sceneLevels[static_cast<std::size_t>(level)]);
        // Clearing the host log for each level means the picture check below only sees this
        // level's loads.
        host.calls.clear();
        ASSERT_TRUE(Load(level));
        ASSERT_GE(s.layers.size(), 2u);
        EXPECT_TRUE(s.layers[0].active);
        EXPECT_GT(s.settings.newPiecePeriod, 0);
        const auto& w = s.settings.pieceWeights;
        // A zero total would leave the generator nothing to draw.
        EXPECT_GT(std::accumulate(w.begin(), w.end(), 0), 0);
        ASSERT_EQ(s.settings.colorWeights.size(), 3u);
        EXPECT_GT(std::accumulate(s.settings.colorWeights.begin(), s.settings.colorWeights.end(), 0), 0);
        for (const std::string& call : host.calls) {
            // rfind at position 0 is a prefix test. For a call such as "Load 3.png", the picture
            // is everything after the first space.
            if (call.rfind("Load", 0) == 0) {
                const std::string picture = call.substr(call.find(' ') + 1);
                EXPECT_TRUE(InArchive(picture)) << picture;
            }
        }
    }
}

TEST_F(SceneOneData, TheTutorialPiecesGoWhereTheHintsPoint) {
    ASSERT_TRUE(Load(0));
    ASSERT_GE(s.layers.size(), 3u) << "the tutorial's bonus lies on layer 2";
    const struct {
        const char* type;
        int x, y;
    } steps[] = {{"13", 382, 250}, {"134", 382, 295}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.type);
        Piece piece;
        piece.type = geo.PieceTypeByName(step.type);
        piece.state = kStateHand;
        s.pieces.push_back(piece);
        // The hand holds the index of the piece just appended.
        s.hand = static_cast<int>(s.pieces.size()) - 1;
        s.mouseX = step.x;
        s.mouseY = step.y;
        ASSERT_TRUE(PutPiece(ctx, 1000));
        EXPECT_EQ(s.pieces.back().state, kStateBoard);
    }
    // Both tutorial pieces must land on the base layer, one occupied entry each.
    EXPECT_EQ(s.layers[0].occupied.size(), 2u);
}

TEST_F(SceneOneData, AFourCellPieceFitsAroundABlockCentre) {
    ASSERT_TRUE(Load(3));
    const Layer& base = s.layers[0];
    // The block whose left cell is the layer's first frag: its centre is that cell's right vertex.
    const Frag& left = geo.frags.at(static_cast<std::size_t>(base.frags.front()));
    const BoardPoint centre = geo.points.at(static_cast<std::size_t>(left.points[2]));
    Piece piece;
    piece.type = geo.PieceTypeByName("BlockRing");
    piece.state = kStateHand;
    s.pieces.push_back(piece);
    s.hand = static_cast<int>(s.pieces.size()) - 1;
    s.mouseX = centre.x;
    s.mouseY = centre.y;
    // The mouse sits exactly on the shared vertex of four cells, so the four-cell piece is probed
    // at that point.
    const auto target = CanPutPiece(ctx, s.hand);
    ASSERT_TRUE(target.has_value());
    ASSERT_EQ(target->frags.size(), 4u);
    EXPECT_EQ(target->frags[1], base.frags.front());      // left
    EXPECT_EQ(target->frags[0], base.frags.front() + 1);  // top: the next frag number
}

}  // namespace
}  // namespace gw::test
