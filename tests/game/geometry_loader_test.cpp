/*
 * Tests LoadBoardGeometry, which reads the lattice, frag, connection and piece-type files under a
 * prefix, builds the piece catalogue and loads its pictures through the host. It also tests the
 * readers for points, complex types and combinations on their own. Bad numbers in a file raise
 * DataIndexError with a message naming the file and the value; a missing file raises GameError.
 */
#include <gtest/gtest.h>

#include <functional>

#include "assets/file_folder.h"
#include "core/game_error.h"
#include "game/data_error.h"
#include "game/geometry_loader.h"
#include "game/piece_catalog.h"
#include "test_board.h"

namespace gw::test {
namespace {

// MakeArchive supplies the default test files. The lattice has one more point than frags in each
// direction, and RefY is 22 above the corner. Simple types keep indices 0 to 15, and the first
// complex type, Ring, follows at 16.
TEST(GeometryLoader, LoadsTheLatticeAndTheCatalogue) {
    RecordingHost host;
    auto folder = MakeArchive();
    const BoardGeometry geo = LoadBoardGeometry(*folder, "Romb", host);
    EXPECT_EQ(geo.fragTypes.size(), 1u);
    EXPECT_EQ(geo.points.size(), static_cast<std::size_t>((kCols + 1) * (kRows + 1)));
    EXPECT_EQ(geo.FragCount(), kCols * kRows);
    EXPECT_EQ(geo.RefX(FragAt(2, 1)), Corner(2, 1).x);
    EXPECT_EQ(geo.RefY(FragAt(2, 1)), Corner(2, 1).y - 22);
    ASSERT_EQ(geo.simpleTypes.size(), 16u);
    EXPECT_EQ(geo.simpleTypes[6].name, "13");
    EXPECT_EQ(geo.simpleTypes[6].nextRotateName, "24");
    // Simple types keep their number in the full catalogue; complex types follow.
    EXPECT_EQ(geo.pieceTypes[6].name, "13");
    EXPECT_EQ(geo.pieceTypes[6].cells.size(), 1u);
    EXPECT_EQ(geo.pieceTypes[6].cells[0].simpleType, 6);
    EXPECT_EQ(geo.PieceTypeByName("Ring"), 16);
    EXPECT_EQ(geo.pieceTypes[16].image, "RingPic");
    EXPECT_EQ(geo.pieceTypes[16].width, 2);
    EXPECT_EQ(geo.pieceTypes[16].cells[1].simpleType, geo.SimpleTypeByName("12"));
    // "102" skips the zero digit.
    EXPECT_EQ(geo.pieceTypes[geo.PieceTypeByName("Tri")].cells[1].connectedBorders, (std::vector<int>{1, 2}));
    ASSERT_EQ(geo.combinations.size(), 1u);
    ASSERT_EQ(geo.combinations[0].size(), 1u);
    EXPECT_EQ(geo.combinations[0][0][0].type, 3);
    // Three colour pictures per type, loaded once.
    EXPECT_TRUE(host.Has("LoadAlpha RingPic_2.png"));
    EXPECT_TRUE(host.Has("LoadAlpha 1234_1.png"));
    EXPECT_EQ(host.Count("LoadAlpha 0.png"), 1);
}

// Five 16-bit values make two full x,y pairs; the odd fifth value is dropped. -5 survives, so
// values are read as signed.
TEST(GeometryLoader, TrailingPartialRecordsAreIgnored) {
    std::vector<uint8_t> bytes;
    PutU16(bytes, -5);
    PutU16(bytes, 7);
    PutU16(bytes, 300);
    PutU16(bytes, 400);
    PutU16(bytes, 1);
    const auto points = ReadPoints(bytes);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, -5);
    EXPECT_EQ(points[1].y, 400);
}

// The first file looked for is missing, and the exact message is expected.
TEST(GeometryLoader, MissingFileIsFatal) {
    RecordingHost host;
    auto folder = FileFolder::CreateEmpty("x.zxc");
    try {
        LoadBoardGeometry(*folder, "Romb", host);
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Can not find Romb_FragsTypes.datin file folder");
    }
}

// Each case corrupts one number of one file; the load must name the file and the value.
struct BadIndexCase {
    const char* name;
    const char* file;
    std::function<void(std::vector<uint8_t>&)> corrupt;
    const char* message;
};

class GeometryValidation : public ::testing::TestWithParam<BadIndexCase> {};

// Valid generated files go into an empty folder, and only the case's file is corrupted. The
// complex-type and combination files are present but empty. The load must throw DataIndexError
// with exactly the case's message, and FAIL stops a load that succeeds.
TEST_P(GeometryValidation, OutOfRangeNumbersAreRejectedWithTheFileAndValue) {
    const BadIndexCase& c = GetParam();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
        {"Romb_FragsTypes.dat", FragTypesFile()}, {"Romb_Points.dat", PointsFile()},
        {"Romb_Frags.dat", FragsFile()},          {"Romb_Connects.dat", ConnectsFile()},
        {"Romb_FishkasTypes.dat", SimpleTypesFile()}};
    auto folder = FileFolder::CreateEmpty("x.zxc");
    for (auto& [name, bytes] : files) {
        if (name == c.file) {
            c.corrupt(bytes);
        }
        folder->AddFile(name, 0, bytes);
    }
    for (const char* name : {"ComplexFishkaTypes.xml", "FishCombinations.dat"}) {
        folder->AddFile(name, 0, std::vector<uint8_t>{});
    }
    RecordingHost host;
    try {
        LoadBoardGeometry(*folder, "Romb", host);
        FAIL() << c.name;
    } catch (const DataIndexError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

// Both ends of each range are probed: vertex counts 0 and 11, and borders 0 and 10. 0xFFFF reads
// as frag number -1 but as point index 65535. The final lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Files, GeometryValidation,
    ::testing::Values(
        BadIndexCase{"VertexCountZero", "Romb_FragsTypes.dat", [](auto& b) { b[0] = 0; },
                     "Romb_FragsTypes.dat: vertex count 0 is out of range!"},
        BadIndexCase{"VertexCountEleven", "Romb_FragsTypes.dat", [](auto& b) { b[0] = 11; },
                     "Romb_FragsTypes.dat: vertex count 11 is out of range!"},
        BadIndexCase{"TopSlot", "Romb_FragsTypes.dat", [](auto& b) { b[43] = 4; },
                     "Romb_FragsTypes.dat: reference slot 4 is out of range!"},
        BadIndexCase{"FragType", "Romb_Frags.dat", [](auto& b) { b[22] = 1; },
                     "Romb_Frags.dat: frag type 1 is out of range!"},
        BadIndexCase{"PointIndex", "Romb_Frags.dat", [](auto& b) { b[4] = 0xFF; b[5] = 0xFF; },
                     "Romb_Frags.dat: point index 65535 is out of range!"},
        BadIndexCase{"ConnectFrag", "Romb_Connects.dat", [](auto& b) { b[4] = 24; },
                     "Romb_Connects.dat: frag number 24 is out of range!"},
        BadIndexCase{"NegativeFrag", "Romb_Connects.dat", [](auto& b) { b[0] = 0xFF; b[1] = 0xFF; },
                     "Romb_Connects.dat: frag number -1 is out of range!"},
        BadIndexCase{"BorderZero", "Romb_Connects.dat", [](auto& b) { b[2] = 0; },
                     "Romb_Connects.dat: border 0 is out of range!"},
        BadIndexCase{"BorderTen", "Romb_Connects.dat", [](auto& b) { b[6] = 10; },
                     "Romb_Connects.dat: border 10 is out of range!"},
        BadIndexCase{"NameLength", "Romb_FishkasTypes.dat", [](auto& b) { b[33] = 33; },
                     "Romb_FishkasTypes.dat: name length 33 is out of range!"}),
    [](const auto& param) { return std::string(param.param.name); });

// Two simple types take indices 0 and 1, so the complex type is appended at 2. Its image keeps the
// first 32 characters of the name. Every child becomes a cell, and an unknown type name falls back
// to simple type 0.
TEST(PieceCatalogue, ComplexTypeDefaultsAndLimits) {
    BoardGeometry geo;
    geo.simpleTypes = {{"0", "0"}, {"13", "24"}};
    geo.RebuildPieceTypesFromSimple();
    const std::string longName(40, 'N');
    ReadComplexTypes(geo,
                     "<ComplexFishkaTypes><FishkaType Name=\"" + longName +
                         "\"><FishIn Type=\"13\" ConnectedBorders=\"103\"/><Other/>"
                         "<FishIn Type=\"nope\"/></FishkaType><Junk/></ComplexFishkaTypes>",
                     "C.xml");
    ASSERT_EQ(geo.pieceTypes.size(), 3u);
    const PieceType& t = geo.pieceTypes[2];
    EXPECT_EQ(t.image, longName.substr(0, 32));
    ASSERT_EQ(t.CellCount(), 3);  // every child is a cell, whatever its name
    EXPECT_EQ(t.cells[0].simpleType, 1);
    EXPECT_EQ(t.cells[0].connectedBorders, (std::vector<int>{1, 3}));
    EXPECT_EQ(t.cells[1].simpleType, 0);
    EXPECT_EQ(t.cells[2].simpleType, 0);  // unknown name

    // Another root reads nothing; a type without cells is rejected.
    ReadComplexTypes(geo, "<Other><FishkaType Name=\"X\"><FishIn/></FishkaType></Other>", "C.xml");
    EXPECT_EQ(geo.pieceTypes.size(), 3u);
    EXPECT_THROW(ReadComplexTypes(geo, "<ComplexFishkaTypes><FishkaType Name=\"E\"/></ComplexFishkaTypes>", "C.xml"),
                 DataIndexError);
}

// Lines are read one at a time. A FishkaCombination line opens a combination, and a Stamp line
// opens a stamp in it. A piece line outside any stamp is dropped, an unreadable y gives 0, and the
// trailing FishkaCombination stays empty.
TEST(PieceCatalogue, CombinationsAreReadLineByLine) {
    const auto c = ReadCombinations(
        "<FishkaInStamp x=\"9\" y=\"9\" type=\"9\"/>\r\n"  // before any stamp: nowhere to go
        "<FishkaCombination>\r\n<Stamp>\r\n"
        "  <FishkaInStamp x=\"1\" y=\"2\" type=\"3\"/>\r\n"
        "  <FishkaInStamp x=\"4\" y=\"5\" type=\"6\"/>\r\n"
        "<Stamp>\r\n  <FishkaInStamp x=\"7\" y=\"bad\" type=\"8\"/>\r\n"
        "<FishkaCombination>\r\n");
    ASSERT_EQ(c.size(), 2u);
    ASSERT_EQ(c[0].size(), 2u);
    ASSERT_EQ(c[0][0].size(), 2u);
    EXPECT_EQ(c[0][0][1].x, 4);
    EXPECT_EQ(c[0][1][0].y, 0);
    EXPECT_EQ(c[0][1][0].type, 8);
    EXPECT_TRUE(c[1].empty());
}

}  // namespace
}  // namespace gw::test
