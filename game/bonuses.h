#pragma once

#include <cstdint>
#include <string>

#include "game/game_context.h"

namespace gw {

inline constexpr int kBonusFlake = 2;
inline constexpr int kBonusSun = 3;
inline constexpr int kBonusWater = 4;
inline constexpr int kBonusBoom = 5;

// The sign a bonus kind shows on its frag; "" for a kind that does not exist.
std::string BonusSignPicture(int kind);

// One bonus check of the gameplay clock: with the level's chance, a sign of a kind drawn by the
// level's bonus weights appears on an empty frag (without a sign) of an active layer, the layer
// drawn by its count of empty frags.
void BornBonus(GameContext& ctx, int64_t now);
// A sign of a kind drawn by the level's bonus weights on a given frag (the tutorial's bonus);
// nothing when the level has no bonus weights.
void PlaceBonus(GameContext& ctx, int layer, int frag, int64_t now);
// A sign of the kind on the frag (a recorded one the demo brings back).
void AddBonus(GameContext& ctx, int layer, int frag, int kind, int64_t now);
void DeleteBonus(GameContext& ctx, int index);
// Removes every bonus older than the game's bonus life time.
void ExpireBonuses(GameContext& ctx, int64_t now);
// The index of the bonus lying on (layer, frag), or -1.
int FindBonus(const GameSession& s, int layer, int frag);
// Whether the level can give bonuses of the kind (its weight is above 0).
bool BonusKindInLevel(const GameSession& s, int kind);

}  // namespace gw
