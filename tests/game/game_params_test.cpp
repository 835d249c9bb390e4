#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "core/game_error.h"
#include "core/scramble_stream.h"
#include "game/game_params.h"

namespace gw {
namespace {

const std::string kParams =
    "<GamePlayParams>\r\n<FishkaShiftYUp>7</FishkaShiftYUp>\r\n<BonusBornProb>0.35</BonusBornProb>\r\n"
    "<CheckBornBonusTime>4000</CheckBornBonusTime>\r\n</GamePlayParams>\r\n";

TEST(GameParams, PlainAndScrambledFilesReadTheSame) {
    const std::vector<uint8_t> plain(kParams.begin(), kParams.end());
    for (const auto& bytes : {plain, ScrambleStream(plain, kPlayersKey)}) {
        const GameParams p = ReadGameParams(bytes);
        EXPECT_EQ(p.pieceShiftYUp, 7);
        EXPECT_DOUBLE_EQ(p.bonusBornProb, 0.35);
        EXPECT_EQ(p.checkBornBonusTime, 4000);
        EXPECT_EQ(p.bonusLifeTime, 0);
    }
}

TEST(GameParams, MissingFileLeavesZeros) {
    const GameParams p = LoadGameParams("/nonexistent/GameParams.xml");
    EXPECT_EQ(p.pieceShiftYUp, 0);
    EXPECT_EQ(p.bonusBornProb, 0);
    const std::string path = ::testing::TempDir() + "GameParams.xml";
    std::ofstream(path, std::ios::binary) << kParams;
    EXPECT_EQ(LoadGameParams(path).pieceShiftYUp, 7);
    std::remove(path.c_str());
}

TEST(PathPoints, EveryChildIsAPoint) {
    const auto points = ReadPathPoints("<PathPoints><P x=\"1\" y=\"2\" Big=\"true\"/><Q x=\"3\" y=\"4\" Big=\"True\"/></PathPoints>");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].x, 3);
    EXPECT_TRUE(points[0].big);
    EXPECT_FALSE(points[1].big);
    EXPECT_THROW(ReadPathPoints("<PathPoints><P x=\"a\" y=\"2\"/></PathPoints>"), GameError);
}

TEST(ScrambleStream, IsItsOwnInverseAndOnlyXorsAShortTail) {
    for (const std::size_t size : {0u, 5u, 8u, 16u, 21u}) {
        std::vector<uint8_t> data(size);
        for (std::size_t i = 0; i < size; ++i) {
            data[i] = static_cast<uint8_t>(i * 37 + 11);
        }
        const auto once = ScrambleStream(data, kPlayersKey);
        ASSERT_EQ(once.size(), size);
        EXPECT_EQ(ScrambleStream(once, kPlayersKey), data) << size;
        // The tail after the last full block is XOR-ed with the key only.
        for (std::size_t i = size / 8 * 8; i < size; ++i) {
            EXPECT_EQ(once[i], data[i] ^ static_cast<uint8_t>(kPlayersKey[i % 8]));
        }
    }
}

TEST(ScrambleStream, TransposesEachBlockBetweenTwoKeyXors) {
    // With the key's bytes removed, block b becomes its bit transpose: a block whose byte c has
    // only bit c set is the identity matrix and stays itself; one set bit moves to its mirror.
    const std::string key = "\x01\x02\x03\x04\x05\x06\x07\x08";
    std::vector<uint8_t> block(8);
    for (std::size_t i = 0; i < 8; ++i) {
        block[i] = static_cast<uint8_t>(key[i]);
    }
    block[2] ^= 1 << 5;  // bit 5 of byte 2 (after removing the key)
    const auto out = ScrambleStream(block, key);
    for (std::size_t r = 0; r < 8; ++r) {
        const uint8_t bare = static_cast<uint8_t>(out[r] ^ key[r]);
        EXPECT_EQ(bare, r == 5 ? 1 << 2 : 0) << r;
    }
    // An empty key stands for a fixed one: still its own inverse, and not the identity.
    EXPECT_EQ(ScrambleStream(ScrambleStream(block, ""), ""), block);
    EXPECT_NE(ScrambleStream(block, ""), block);
}

TEST(ScrambleStream, PlainTextTest) {
    struct Case {
        std::string text;
        bool plain;
    } cases[] = {
        {"", true}, {"<a>\tb</a>\r\n", true}, {"x\ry", true}, {"a\nb", false}, {"\n", false}, {std::string("a\0b", 3), false},
        {"\xE9t\xE9", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlainText(std::vector<uint8_t>(c.text.begin(), c.text.end())), c.plain) << c.text;
    }
}

}  // namespace
}  // namespace gw
