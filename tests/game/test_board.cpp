/*
 * Builds the small rhombus lattice described in test_board.h entirely in memory. Coordinate
 * helpers turn cell indices into frag numbers and screen points. Writers then emit the binary
 * geometry files as little-endian 16-bit fields, along with the simple and complex type
 * catalogues. MakeArchive adds all of them to an empty FileFolder under the "Romb_" names.
 * BoardFixture's constructor reads that archive back through LoadBoardGeometry, so tests use
 * geometry parsed by the loader the game itself uses. AddLayer, Place and Hold then push layers
 * and pieces straight into the session.
 */
#include "test_board.h"

#include "game/geometry_loader.h"

namespace gw::test {

// Frags are numbered row by row, e.g. cell (2, 1) is 1 * 6 + 2 = 8.
int FragAt(int i, int j) { return j * kCols + i; }

// Each step in i moves (27, -22) and each step in j moves (27, 23). For example, Corner(1, 1) =
// (154, 301).
BoardPoint Corner(int i, int j) { return {100 + 27 * i + 27 * j, 300 - 22 * i + 23 * j}; }

// Cell (i, j) has its left vertex at Corner(i, j) and its right vertex at Corner(i + 1, j + 1),
// which is 54 to the right and 1 down. Going 27 to the right lands half way across.
BoardPoint CellCentre(int i, int j) {
    const BoardPoint p = Corner(i, j);
    return {p.x + 27, p.y};
}

// The right vertex of cell (i, j) is also the bottom of (i + 1, j), the top of (i, j + 1) and the
// left of (i + 1, j + 1). That makes it the one point the four cells share.
BoardPoint BlockCentre(int i, int j) {
    const BoardPoint p = Corner(i, j);
    return {p.x + 54, p.y + 1};
}

// The function-local static is built once, so the returned reference stays valid for the whole
// run.
const std::vector<std::pair<std::string, std::string>>& SimpleTypeNames() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"0", "0"},     {"1", "2"},     {"2", "3"},     {"3", "4"},     {"4", "1"},     {"12", "23"},
        {"13", "24"},   {"14", "12"},   {"23", "34"},   {"24", "13"},   {"34", "14"},   {"123", "234"},
        {"124", "123"}, {"134", "124"}, {"234", "134"}, {"1234", "1234"}};
    return names;
}

// The low byte is written first and only 16 bits are kept: 300 becomes 0x2C, 0x01.
void PutU16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

std::vector<uint8_t> FragTypesFile() {
    std::vector<uint8_t> rec(kFragTypeRecord, 0);
    rec[0] = 4;
    rec[42] = 0;
    rec[43] = 1;
    return rec;
}

// Points are written row by row, (kCols + 1) x (kRows + 1) = 35 points of 4 bytes each. PointIndex
// must follow the same order.
std::vector<uint8_t> PointsFile() {
    std::vector<uint8_t> out;
    for (int j = 0; j <= kRows; ++j) {
        for (int i = 0; i <= kCols; ++i) {
            const BoardPoint p = Corner(i, j);
            PutU16(out, p.x);
            PutU16(out, p.y);
        }
    }
    return out;
}

namespace {
int PointIndex(int i, int j) { return j * (kCols + 1) + i; }
}  // namespace

// Frags are written in the same row-by-row order as FragAt, so a frag's position in the file is
// its frag number. Each record is two zero bytes followed by kMaxFragVertices point indices.
std::vector<uint8_t> FragsFile() {
    std::vector<uint8_t> out;
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kCols; ++i) {
            out.push_back(0);
            out.push_back(0);
            // left, top, right, bottom: P, P + u, P + u + v, P + v
            for (const int p : {PointIndex(i, j), PointIndex(i + 1, j), PointIndex(i + 1, j + 1), PointIndex(i, j + 1)}) {
                PutU16(out, p);
            }
            // The unused vertex slots are zero-filled so that every record has the same length.
            for (int k = 4; k < kMaxFragVertices; ++k) {
                PutU16(out, 0);
            }
        }
    }
    return out;
}

// Each 8-byte record joins a border of frag a to a border of frag b. Border 1 meets border 3 of
// the next cell in i, and border 2 meets border 4 of the next cell in j. Cells on the far edges
// skip the missing neighbour, giving 5 * 4 + 6 * 3 = 38 records.
std::vector<uint8_t> ConnectsFile() {
    std::vector<uint8_t> out;
    const auto add = [&](int a, int ba, int b, int bb) {
        PutU16(out, a);
        out.push_back(static_cast<uint8_t>(ba));
        out.push_back(0);
        PutU16(out, b);
        out.push_back(static_cast<uint8_t>(bb));
        out.push_back(0);
    };
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kCols; ++i) {
            if (i + 1 < kCols) {
                add(FragAt(i, j), 1, FragAt(i + 1, j), 3);
            }
            if (j + 1 < kRows) {
                add(FragAt(i, j), 2, FragAt(i, j + 1), 4);
            }
        }
    }
    return out;
}

std::vector<uint8_t> SimpleTypeRecord(const std::string& name, const std::string& next) {
    // The record keeps its 0xEE fill after each string rather than zeros, so the name and its
    // rotation end only where their length bytes say.
    std::vector<uint8_t> rec(kSimpleTypeRecord, 0xEE);
    rec[0] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), rec.begin() + 1);
    rec[33] = static_cast<uint8_t>(next.size());
    std::copy(next.begin(), next.end(), rec.begin() + 34);
    return rec;
}

// Records are appended in SimpleTypeNames order, so each type number is its position in that list,
// e.g. "13" is 6.
std::vector<uint8_t> SimpleTypesFile() {
    std::vector<uint8_t> out;
    for (const auto& [name, next] : SimpleTypeNames()) {
        const auto rec = SimpleTypeRecord(name, next);
        out.insert(out.end(), rec.begin(), rec.end());
    }
    return out;
}

// A closed ring (cells top, left, right, bottom) and a ring with one exit, plus a three-cell
// piece; their inner borders are listed as connected borders.
std::string ComplexTypesXml() {
    return "<ComplexFishkaTypes>\n"
           "<FishkaType Name=\"Ring\" NextRotateName=\"Ring\" Width=\"2\" Height=\"2\" Image=\"RingPic\">\n"
           "<FishIn Frag=\"1\" Type=\"23\" ConnectedBorders=\"23\"/>\n"
           "<FishIn Frag=\"0\" Type=\"12\" ConnectedBorders=\"12\"/>\n"
           "<FishIn Frag=\"7\" Type=\"34\" ConnectedBorders=\"34\"/>\n"
           "<FishIn Frag=\"6\" Type=\"14\" ConnectedBorders=\"14\"/>\n"
           "</FishkaType>\n"
           "<FishkaType Name=\"Tri\" NextRotateName=\"Tri\">\n"
           "<FishIn Frag=\"1\" Type=\"3\" ConnectedBorders=\"3\"/>\n"
           "<FishIn Frag=\"0\" Type=\"12\" ConnectedBorders=\"102\"/>\n"
           "<FishIn Frag=\"7\" Type=\"0\"/>\n"
           "</FishkaType>\n"
           "<FishkaType Name=\"Quad0\" NextRotateName=\"Quad0\">\n"
           "<FishIn Type=\"0\"/><FishIn Type=\"0\"/><FishIn Type=\"0\"/><FishIn Type=\"0\"/>\n"
           "</FishkaType>\n"
           "</ComplexFishkaTypes>\n";
}

// Every file goes in with 0 as its second argument. The extra files are added last, after the
// lattice and catalogue files.
std::unique_ptr<FileFolder> MakeArchive(const std::vector<std::pair<std::string, std::string>>& extra) {
    auto folder = FileFolder::CreateEmpty("unused.zxc");
    folder->AddFile("Romb_FragsTypes.dat", 0, FragTypesFile());
    folder->AddFile("Romb_Points.dat", 0, PointsFile());
    folder->AddFile("Romb_Frags.dat", 0, FragsFile());
    folder->AddFile("Romb_Connects.dat", 0, ConnectsFile());
    folder->AddFile("Romb_FishkasTypes.dat", 0, SimpleTypesFile());
    const std::string xml = ComplexTypesXml();
    folder->AddFile("ComplexFishkaTypes.xml", 0, std::vector<uint8_t>(xml.begin(), xml.end()));
    const std::string comb = "<FishkaCombination>\n<Stamp>\n<FishkaInStamp x=\"1\" y=\"2\" type=\"3\"/>\n";
    folder->AddFile("FishCombinations.dat", 0, std::vector<uint8_t>(comb.begin(), comb.end()));
    for (const auto& [name, text] : extra) {
        folder->AddFile(name, 0, std::vector<uint8_t>(text.begin(), text.end()));
    }
    return folder;
}

BoardFixture::BoardFixture() {
    auto folder = MakeArchive();
    geo = LoadBoardGeometry(*folder, "Romb", host);
    // Calls the host recorded while the geometry loaded are dropped, so tests only see their own.
    host.Clear();
    // Scene 1 carries the tutorial and its warnings; tests ask for it when they mean it.
    s.sceneNumber = 2;
    // Every weight starts at zero, so nothing is generated until a test gives some type a weight.
    s.settings.pieceWeights.assign(static_cast<std::size_t>(geo.TypeCount() + 2), 0);
}

// variant gets one zero entry per frag, and only a layer at altitude 0 starts active.
int BoardFixture::AddLayer(const std::vector<int>& frags, int altitude) {
    Layer layer;
    layer.frags = frags;
    layer.variant.assign(frags.size(), 0);
    layer.altitude = altitude;
    layer.active = altitude == 0;
    s.layers.push_back(layer);
    return static_cast<int>(s.layers.size()) - 1;
}

// The piece is appended first so that its index n can be recorded in the layer's occupied list
// with its frag and type.
int BoardFixture::Place(int layer, int frag, const std::string& simpleName, int colour) {
    Piece p;
    p.type = geo.SimpleTypeByName(simpleName);
    p.state = kStateBoard;
    p.colour = colour;
    s.pieces.push_back(p);
    const int n = static_cast<int>(s.pieces.size()) - 1;
    s.layers[static_cast<std::size_t>(layer)].AppendOccupied(frag, p.type, n);
    return n;
}

// The new piece's index becomes the hand, and the mouse is placed where a drop would be tested.
int BoardFixture::Hold(const std::string& typeName, int x, int y, int colour) {
    Piece p;
    p.type = geo.PieceTypeByName(typeName);
    p.state = kStateHand;
    p.colour = colour;
    s.pieces.push_back(p);
    s.hand = static_cast<int>(s.pieces.size()) - 1;
    s.mouseX = x;
    s.mouseY = y;
    return s.hand;
}

}  // namespace gw::test
