#pragma once

#include <cstdint>
#include <vector>

#include "game/game_context.h"

namespace gw {

inline constexpr int kMindBomb = 0;
inline constexpr int kMindColors = 1;
inline constexpr int kMindDropSection = 2;
inline constexpr int kMindScore = 3;
inline constexpr int kMindStar = 4;
inline constexpr int kMindRain = 5;
inline constexpr int kMindCount = 6;

// A paint drop of the rain on its way to a piece: when it has landed, the piece on the frag
// takes the colour.
struct RainDrop {
    int layer = 0;
    int frag = 0;
    int colour = 0;
    int64_t lands = 0;
};

// The six magic powers the cat gives. Rain leaves its drops to be landed later.
class CatPowers {
public:
    explicit CatPowers(GameContext& ctx) : ctx_(ctx) {}

    void Use(int mind, int64_t now);
    // Colours the pieces under every drop that has landed by `now`.
    void LandRain(int64_t now);
    void Clear() { rain_.clear(); }
    const std::vector<RainDrop>& Rain() const { return rain_; }

private:
    void Bomb(int64_t now);
    void Colors(int64_t now);
    void DropSection(int64_t now);
    void Score();
    void Star();
    void StartRain(int64_t now);
    void DissolveQueuePiece(int piece, int64_t at);
    void DropPaint(int layer, int frag, int piece, int colour, int64_t at);

    GameContext& ctx_;
    std::vector<RainDrop> rain_;
};

// The bubble icon of a mind; "" for none.
const char* CatMindPicture(int mind);

}  // namespace gw
