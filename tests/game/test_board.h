#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/file_folder.h"
#include "core/random_source.h"
#include "game/board_geometry.h"
#include "game/game_context.h"
#include "recording_host.h"

namespace gw::test {

// A small isometric lattice of rhombus cells built in memory: cell (i, j) has the corner
// O + i * (27, -22) + j * (27, 23) with O = (100, 300), vertices left, top, right, bottom,
// borders 1..4 clockwise from the upper right, frag number j * kCols + i.
inline constexpr int kCols = 6;
inline constexpr int kRows = 4;

int FragAt(int i, int j);
BoardPoint Corner(int i, int j);
// A point well inside the cell.
BoardPoint CellCentre(int i, int j);
// The centre of the 2 x 2 block whose left cell is (i, j): the four-cell probe point.
BoardPoint BlockCentre(int i, int j);

// The sixteen one-cell types in catalogue order, with their clockwise rotations.
const std::vector<std::pair<std::string, std::string>>& SimpleTypeNames();

// Binary files of the lattice (the writers tools use, in their simplest form).
std::vector<uint8_t> FragTypesFile();
std::vector<uint8_t> PointsFile();
std::vector<uint8_t> FragsFile();
std::vector<uint8_t> ConnectsFile();
std::vector<uint8_t> SimpleTypesFile();
std::string ComplexTypesXml();

void PutU16(std::vector<uint8_t>& out, int value);
std::vector<uint8_t> SimpleTypeRecord(const std::string& name, const std::string& next);

// An in-memory archive holding the whole lattice plus any extra files.
std::unique_ptr<FileFolder> MakeArchive(const std::vector<std::pair<std::string, std::string>>& extra = {});

// The lattice with its piece catalogue, a session, recording host and hooks, and a context.
struct BoardFixture {
    BoardFixture();

    // Adds a layer of the given frags (active when at altitude 0) and returns its number.
    int AddLayer(const std::vector<int>& frags, int altitude = 0);
    // Puts a new piece of a simple type on the frag of the layer; returns the piece number.
    int Place(int layer, int frag, const std::string& simpleName, int colour = kColourNormal);
    // A new piece of the named type in the hand, with the mouse at (x, y).
    int Hold(const std::string& typeName, int x, int y, int colour = kColourNormal);
    int Type(const std::string& name) const { return geo.PieceTypeByName(name); }

    RecordingHost host;
    RecordingHooks hooks;
    RandomSource random{7};
    BoardGeometry geo;
    GameSession s;
    GameContext ctx{geo, s, host, hooks, random};
};

}  // namespace gw::test
