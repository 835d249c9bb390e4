#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// Screen pixels of the 800 x 600 game screen.
struct BoardPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Each step of a layer's altitude lifts it this many pixels on screen, drawn and clicked alike.
inline constexpr int kAltitudeStep = 25;

inline constexpr int kMaxFragVertices = 10;

struct FragType {
    int vertexCount = 0;
    int leftSlot = 0;  // vertex whose x is the frag's reference x
    int topSlot = 0;   // vertex whose y is the frag's reference y
};

// A convex cell of the board, referred to by its index in the geometry.
struct Frag {
    int type = 0;
    int points[kMaxFragVertices] = {};
};

// One side of a connect: a frag and the number (1..9) of one of its borders.
struct ConnectHalf {
    int frag = 0;
    int border = 0;
};

// The two halves of a connect touch each other.
struct Connect {
    ConnectHalf half[2];
};

// A one-cell type; its name is its connection signature ("0" opens nowhere).
struct SimplePieceType {
    std::string name;
    std::string nextRotateName;
};

struct PieceCell {
    int simpleType = 0;
    int frag = 0;  // stored as read, no rule uses it
    std::vector<int> connectedBorders;
};

struct PieceType {
    std::string name;
    std::string nextRotateName;
    int width = 1;
    int height = 1;
    std::string image;  // base name of the three colour pictures
    std::vector<PieceCell> cells;

    int CellCount() const { return static_cast<int>(cells.size()); }
};

struct FishInStamp {
    int x = 0;
    int y = 0;
    int type = 0;
};

using PieceStamp = std::vector<FishInStamp>;
using PieceCombination = std::vector<PieceStamp>;

enum PieceState : int { kStateBoard = 1, kStateQueue = 2, kStateHand = 3 };
enum PieceKind : int { kKindOrdinary = 0, kKindBomb = 1, kKindStar = 2 };
enum PieceColour : int { kColourNormal = 0, kColourYellow = 1, kColourGreen = 2 };

// A piece that exists in the level: on the board, in the queue or in the hand.
struct Piece {
    int type = 0;
    int x = 0;
    int y = 0;
    int state = kStateQueue;
    int kind = kKindOrdinary;
    int64_t contactTime = 0;  // when it lands in the queue
    int colour = kColourNormal;
};

// One entry of a layer's picture map: the picture type lies at the frag.
struct LayerPic {
    int frag = 0;
    int type = 0;
};

struct LayerLight {
    int frag = 0;
    int border = 0;
};

struct Layer {
    std::string blockPicture = "CubicColor2.png";
    int altitude = 0;
    bool active = false;
    bool complete = false;
    std::vector<int> frags;
    // Occupied, occupiedTypes and occupiedPieces are parallel and always change together.
    std::vector<int> occupied;
    std::vector<int> occupiedTypes;   // simple type lying on the frag
    std::vector<int> occupiedPieces;  // piece number lying on the frag
    std::vector<LayerPic> pics;
    std::vector<int> fallOffset;
    std::vector<int> fallSpeed;
    std::vector<int> variant;  // block picture variant 0..2 per frag
    std::vector<LayerLight> lights;

    // Index into the occupied lists, or -1.
    int OccupiedIndex(int frag) const;
    bool IsOccupied(int frag) const { return OccupiedIndex(frag) >= 0; }
    bool HasFrag(int frag) const;
    int EmptyFragCount() const { return static_cast<int>(frags.size() - occupied.size()); }
    void AppendOccupied(int frag, int simpleType, int piece);
};

}  // namespace gw
