#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_context.h"

namespace gw {

struct SlotPosition {
    int x = 0;
    int y = 0;
};

// Top-left of the piece drawn in queue slot i: two diagonal rows, even slots below.
SlotPosition QueueSlotPosition(int slot);
// A multi-cell piece is drawn this far left of and above the position of its first slot.
inline constexpr int kBigPieceShiftX = 25;
inline constexpr int kBigPieceShiftY = 46;

// x + y > 1030 right of x = 490.
bool InQueueArea(int x, int y);
// The drop section rectangle (675, 500)-(795, 595), bounds included.
bool InDropSection(int x, int y);
// A click in the middle of the drop section throws the held piece; its effects (the portal's
// glow, the cat's acceleration) stand a little higher.
inline constexpr int kDropSectionX = 735;
inline constexpr int kDropSectionClickY = 548;
inline constexpr int kDropSectionEffectY = 545;
// More than 15 slots and slot 14 taken.
bool IsQueueFull(const GameSession& s);

// The picture a piece is drawn with on the board, in the queue and in the hand (stars, bombs
// and colours).
std::string PiecePicture(const GameContext& ctx, int piece);
// What follows "_" in the name of a coloured picture: the colour number, and "s" for the
// picture with the colour's symbol when the player wants the symbols.
std::string ColourSuffix(const GameSession& s, int colour);

// The piece weights of one draw: each type already waiting in the queue is damped to 0.7 of
// its weight (rounded half to even), once per type.
std::vector<int> QueueDrawWeights(const GameContext& ctx);

// Adds a new piece to the queue: type and colour -1 are drawn by the level's weights (the type
// possibly replaced by a helping piece). False only when the queue is full in Normal mode.
bool NewPieceInQueue(GameContext& ctx, int type, int colour, int kind, int64_t now);

// Closes the gaps of the queue; with animate, pieces that moved slide to their new slots.
void ResortQueue(GameContext& ctx, bool animate, int64_t now);

// The piece (or -1) under a queue click, by the mask of "3.png".
int PickFromQueue(GameContext& ctx, int x, int y);
// The queue click with an empty hand.
void TakeFromQueue(GameContext& ctx, int x, int y, int64_t now);
// The queue click with a piece in the hand; false when the queue has no room (the click then
// goes on to the board).
bool ReturnToQueue(GameContext& ctx, int64_t now);
// The held piece dropped on the drop section.
void ThrowPieceToDropSection(GameContext& ctx, int64_t now);
// Explodes slot s and its neighbours.
void BombPieceInQueue(GameContext& ctx, int slot, int64_t now);
// The held star dropped on the board: it becomes the piece the frag needs.
void PutStarPiece(GameContext& ctx, int64_t now);

// The type followed by its next rotations until it comes back; empty when the chain breaks.
std::vector<int> RotationCycle(const GameContext& ctx, int type);
// The type the next piece must have to help finish a nearly complete layer, or -1.
int CheckCloseToFinishHelp(GameContext& ctx);

}  // namespace gw
