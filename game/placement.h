#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_context.h"

namespace gw {

// Where a held piece would go: the layer, one frag per cell in cell order, and the new
// top-left position of the piece.
struct PutTarget {
    int layer = -1;
    std::vector<int> frags;
    int x = 0;
    int y = 0;
};

// How far above the mouse a piece of several cells looks for the board cell under its first cell.
inline constexpr int kFirstCellProbeDy = -22;

// True when the signature `name` opens through `border`.
bool OpensThrough(const std::string& name, int border);

// Score weight of a piece type: cell count times the total length of the cells' signatures.
int PieceWeight(const BoardGeometry& geo, int type);

// The first frag of the layer (in its list order) containing the point, or -1.
int FindFragAt(const BoardGeometry& geo, const Layer& layer, int x, int y);

// Whether the held piece fits under the mouse on some active layer.
std::optional<PutTarget> CanPutPiece(GameContext& ctx, int piece);

// Whether a one-cell signature may lie on the frag of the layer; may show a warning (scene 1).
bool InspectConnects(GameContext& ctx, int frag, int simpleType, bool showWarnings, int layer);

// The board click with a (non-star) piece in the hand; true when it was put.
bool PutPiece(GameContext& ctx, int64_t now);

// The board click with an empty hand: a piece of an active layer goes back to the hand.
void TakePieceFromLevel(GameContext& ctx, int x, int y, int64_t now);

// Removes piece i and renumbers every stored piece number above it.
void DeletePiece(GameSession& s, int piece);

// Pays the colour bonus for the group of equally coloured pieces around the frag.
void CheckColorPiece(GameContext& ctx, int layer, int frag);

// The simple type whose signature an empty frag needs exactly, or -1.
int NeededFishInLayerFrag(const BoardGeometry& geo, const Layer& layer, int frag);
// The signature an empty frag needs ("0" for none); used by the star as well.
std::string NeededSignature(const BoardGeometry& geo, const Layer& layer, int frag);

}  // namespace gw
