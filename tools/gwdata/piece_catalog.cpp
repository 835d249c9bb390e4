/*
 * Builds the piece catalogue: sixteen one-cell types named by their border signatures, and
 * four-cell 2 x 2 types made from three base shapes. Each base shape is turned until it returns to
 * its start. TurnSignature turns one cell, and TurnBlock turns a whole block by moving its cells
 * round and turning each one. Both catalogues are built on first use and then shared by reference.
 */
#include "tools/gwdata/piece_catalog.h"

#include <algorithm>

#include "tools/gwdata/lattice.h"

namespace gwdata {
namespace {

// A four-cell family: its first orientation; the others follow by turning.
struct BlockFamily {
  const char* baseName;
  std::array<std::string, 4> cells;
};

std::vector<FourCellType> BuildComplexTypes() {
  // A closed ring of channels, then rings with one exit and with two opposite exits.
  const std::vector<BlockFamily> families = {
      {"BlockRing", {"23", "12", "34", "14"}},
      {"BlockExit", {"123", "12", "34", "14"}},
      {"BlockPass", {"123", "12", "34", "134"}},
  };
  std::vector<FourCellType> types;
  for (const BlockFamily& family : families) {
    std::vector<std::array<std::string, 4>> cycle{family.cells};
    // Four turns restore any block, because four signature turns restore every digit and the cells
    // go full circle, so a cycle holds one, two or four arrangements. BlockRing turned gives back
    // {"23", "12", "34", "14"}, so its cycle has one arrangement.
    for (auto next = TurnBlock(family.cells); next != family.cells; next = TurnBlock(next)) {
      cycle.push_back(next);
    }
    const auto nameOf = [&](size_t k) {
      // A cycle of one keeps the bare family name; longer cycles add letters, as in BlockExitA,
      // BlockExitB and so on.
      return cycle.size() == 1 ? std::string(family.baseName)
                               : family.baseName + std::string(1, static_cast<char>('A' + k));
    };
    for (size_t k = 0; k < cycle.size(); ++k) {
      // Each rotation names its turned form as the next one, and the modulo makes the last
      // rotation point back to the first.
      types.push_back({family.baseName, nameOf(k), nameOf((k + 1) % cycle.size()), cycle[k]});
    }
  }
  return types;
}

}  // namespace

const std::vector<OneCellType>& SimpleTypes() {
  static const std::vector<OneCellType> types = [] {
    const char* names[] = {"0",  "1",  "2",  "3",   "4",   "12",  "13",  "14",
                           "23", "24", "34", "123", "124", "134", "234", "1234"};
    std::vector<OneCellType> list;
    for (const char* name : names) {
      list.push_back({name, TurnSignature(name)});
    }
    return list;
  }();
  return types;
}

std::string TurnSignature(const std::string& signature) {
  // "0" is returned unchanged because the general path would turn the digit 0 into "1".
  if (signature == "0") {
    return signature;
  }
  std::string turned;
  for (char d : signature) {
    // Maps 1 to 2, 2 to 3, 3 to 4 and 4 to 1, then sorting restores ascending order, so "14"
    // becomes "21" and then "12".
    turned += static_cast<char>('1' + (d - '0') % 4);
  }
  std::sort(turned.begin(), turned.end());
  return turned;
}

std::array<int, 4> BlockFragOffsets() {
  return {1, 0, Lattice::kWidth + 1, Lattice::kWidth};
}

std::array<std::string, 4> TurnBlock(const std::array<std::string, 4>& cells) {
  std::array<std::string, 4> turned;
  turned[kBlockTop] = TurnSignature(cells[kBlockLeft]);
  turned[kBlockRight] = TurnSignature(cells[kBlockTop]);
  turned[kBlockBottom] = TurnSignature(cells[kBlockRight]);
  turned[kBlockLeft] = TurnSignature(cells[kBlockBottom]);
  return turned;
}

std::string ConnectedBorders(int cell, const std::string& signature) {
  std::string borders;
  // Keeps the signature digits that are internal borders of this cell, in kBlockInternalBorders
  // order: the top cell with "123" gives "23".
  for (char d : std::string(kBlockInternalBorders[static_cast<size_t>(cell)])) {
    if (signature.find(d) != std::string::npos) {
      borders += d;
    }
  }
  return borders;
}

const std::vector<FourCellType>& ComplexTypes() {
  static const std::vector<FourCellType> types = BuildComplexTypes();
  return types;
}

std::vector<std::string> AllTypeNames() {
  std::vector<std::string> names;
  for (const OneCellType& t : SimpleTypes()) {
    names.push_back(t.name);
  }
  for (const FourCellType& t : ComplexTypes()) {
    names.push_back(t.name);
  }
  return names;
}

}  // namespace gwdata
