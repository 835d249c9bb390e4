#pragma once

#include <array>
#include <string>
#include <vector>

namespace gwdata {

// The piece catalogue. A one-cell type's name is its connection signature: the ascending
// digits of the borders through which it opens, "0" for none.
struct OneCellType {
  std::string name;
  std::string nextRotateName;  // the type it becomes when turned clockwise
};

// The sixteen one-cell types in file order; the index is the type number.
const std::vector<OneCellType>& SimpleTypes();

// A signature turned clockwise: every border d becomes d mod 4 + 1, digits re-sorted.
std::string TurnSignature(const std::string& signature);

// Cell positions of a four-cell piece (a 2 x 2 block), in the order the game probes them.
enum BlockCell { kBlockTop = 0, kBlockLeft = 1, kBlockRight = 2, kBlockBottom = 3 };

// The borders through which each block cell faces its partners.
inline constexpr std::array<const char*, 4> kBlockInternalBorders = {"23", "12", "34", "14"};

// Frag offset of each block cell from the block's left cell in the lattice numbering.
std::array<int, 4> BlockFragOffsets();

struct FourCellType {
  std::string family;  // the rotations of one shape share it
  std::string name;
  std::string nextRotateName;
  std::array<std::string, 4> cells;  // signatures in BlockCell order
};

// The block turned clockwise as a whole: the cells move round (left -> top -> right ->
// bottom -> left) and their signatures turn.
std::array<std::string, 4> TurnBlock(const std::array<std::string, 4>& cells);

// The cell's internal borders through which it opens toward its partners.
std::string ConnectedBorders(int cell, const std::string& signature);

// The four-cell types, each rotation cycle complete and in cycle order.
const std::vector<FourCellType>& ComplexTypes();

// Names of every piece type: the simple ones, then the complex ones.
std::vector<std::string> AllTypeNames();

}  // namespace gwdata
