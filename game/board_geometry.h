#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/board_model.h"

namespace gw {

// The board shared by every level, loaded once at start-up and never changed afterwards.
// Every index stored here has been checked against the list it points into.
struct BoardGeometry {
    std::vector<FragType> fragTypes;
    std::vector<BoardPoint> points;
    std::vector<Frag> frags;
    std::vector<Connect> connects;
    std::vector<SimplePieceType> simpleTypes;
    std::vector<PieceType> pieceTypes;  // the simple types first, then the complex ones
    std::vector<PieceCombination> combinations;

    int FragCount() const { return static_cast<int>(frags.size()); }
    int TypeCount() const { return static_cast<int>(pieceTypes.size()); }
    bool IsFrag(int frag) const { return frag >= 0 && frag < FragCount(); }

    // The frag's reference point: x of its left-slot vertex, y of its top-slot vertex.
    int RefX(int frag) const;
    int RefY(int frag) const;
    // Inside test of a convex frag; points on an edge are inside.
    bool Contains(int frag, int px, int py) const;

    // Number of the simple type with exactly this name, or -1.
    int SimpleTypeByName(const std::string& name) const;
    int PieceTypeByName(const std::string& name) const;

    // One cell per simple type, in file order, so a simple type keeps its number in both lists.
    void RebuildPieceTypesFromSimple();
};

// Readers of the binary geometry records. `fileName` only names the file in error messages.
// Records are little-endian and of fixed size; a trailing partial record is ignored.
std::vector<FragType> ReadFragTypes(std::span<const uint8_t> bytes, const std::string& fileName);
std::vector<BoardPoint> ReadPoints(std::span<const uint8_t> bytes);
std::vector<Frag> ReadFrags(std::span<const uint8_t> bytes, const std::string& fileName,
                            const std::vector<FragType>& types, std::size_t pointCount);
std::vector<Connect> ReadConnects(std::span<const uint8_t> bytes, const std::string& fileName,
                                  std::size_t fragCount);
std::vector<SimplePieceType> ReadSimpleTypes(std::span<const uint8_t> bytes,
                                              const std::string& fileName);

// The record sizes, also used by tests and tools that write these files.
inline constexpr std::size_t kFragTypeRecord = 78;
inline constexpr std::size_t kPointRecord = 4;
inline constexpr std::size_t kFragRecord = 22;
inline constexpr std::size_t kConnectRecord = 8;
inline constexpr std::size_t kSimpleTypeRecord = 126;
inline constexpr std::size_t kMaxTypeName = 32;

}  // namespace gw
