/*
 * Spawns, places, expires and finds the bonus signs held in session.bonuses. BornBonus rolls the
 * level's chance, picks an active layer weighted by its empty frags, then picks at random an empty
 * frag with no sign. PlaceBonus draws the kind from bonusWeights, offset so weight index 0 is
 * kBonusFlake. AddBonus records each sign for the demo, and both adding and deleting mark the
 * screen dirty.
 */
#include "game/bonuses.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "game/weighted_random.h"

namespace gw {

namespace {

bool AnyPositive(const std::vector<int>& weights) {
    return std::any_of(weights.begin(), weights.end(), [](int w) { return w > 0; });
}

// The active layer a new sign goes to, weighted by its empty frags; -1 when there is no room.
int ChooseBonusLayer(GameContext& ctx) {
    // `layers` and `room` are parallel, so the index WeightedRandom returns into `room` maps back
    // through `layers`.
    std::vector<int> layers;
    std::vector<int> room;
    for (int i = 0; i < static_cast<int>(ctx.session.layers.size()); ++i) {
        const Layer& layer = ctx.LayerAt(i);
        if (layer.active) {
            layers.push_back(i);
            room.push_back(std::max(0, layer.EmptyFragCount()));
        }
    }
    // With no empty frag anywhere, or no active layer, there is no room.
    if (std::accumulate(room.begin(), room.end(), 0) <= 0) {
        return -1;
    }
    // Example: active layers 1 and 3 with room {2, 6}. An index of 0 or 1 comes back, giving layer
    // 1 or layer 3.
    return layers[static_cast<std::size_t>(WeightedRandom(ctx.random, room))];
}

}  // namespace

std::string BonusSignPicture(int kind) {
    switch (kind) {
        case kBonusFlake:
            return "BonusSignFlake.png";
        case kBonusSun:
            return "BonusSignSun.png";
        case kBonusWater:
            return "BonusSignWater.png";
        case kBonusBoom:
            return "BonusSignBoom.png";
        default:
            return "";
    }
}

void BornBonus(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    // A bonus is considered only when the roll is below bonusBornProb and some kind has a positive
    // weight.
    if (ctx.random.NextDouble() >= s.params.bonusBornProb || !AnyPositive(s.settings.bonusWeights)) {
        return;
    }
    const int li = ChooseBonusLayer(ctx);
    if (li < 0) {
        return;
    }
    const Layer& layer = ctx.LayerAt(li);
    std::vector<int> free;
    for (const int f : layer.frags) {
        // A frag counts only when no piece occupies it and it has no sign yet.
        if (!layer.IsOccupied(f) && FindBonus(s, li, f) < 0) {
            free.push_back(f);
        }
    }
    // The layer was chosen by empty frags, not sign-free ones, so every empty frag there may
    // already have a sign.
    if (free.empty()) {
        return;
    }
    PlaceBonus(ctx, li, free[static_cast<std::size_t>(ctx.random.Next(static_cast<int>(free.size())))], now);
}

void PlaceBonus(GameContext& ctx, int layer, int frag, int64_t now) {
    GameSession& s = ctx.session;
    if (!AnyPositive(s.settings.bonusWeights)) {
        return;
    }
    // Weight index 0 becomes kind 2 (flake) and index 3 becomes kind 5 (boom), so weight order
    // must follow the kind constants.
    AddBonus(ctx, layer, frag, WeightedRandom(ctx.random, s.settings.bonusWeights) + kBonusFlake, now);
}

void AddBonus(GameContext& ctx, int layer, int frag, int kind, int64_t now) {
    ctx.session.bonuses.push_back(Bonus{layer, frag, kind, now});
    ctx.hooks.Demo().RecordBonus(layer, frag, kind);
    ctx.hooks.Board().MarkScreenDirty();
}

void DeleteBonus(GameContext& ctx, int index) {
    std::vector<Bonus>& bonuses = ctx.session.bonuses;
    if (index < 0 || index >= static_cast<int>(bonuses.size())) {
        return;
    }
    bonuses.erase(bonuses.begin() + index);
    ctx.hooks.Board().MarkScreenDirty();
}

void ExpireBonuses(GameContext& ctx, int64_t now) {
    const std::vector<Bonus>& bonuses = ctx.session.bonuses;
    // Goes backwards because erasing shifts only the entries after `i`, which have already been
    // checked.
    for (int i = static_cast<int>(bonuses.size()) - 1; i >= 0; --i) {
        // The test is strict: a sign born at 1000 with a life of 5000 stays at 6000 and goes at
        // 6001.
        if (bonuses[static_cast<std::size_t>(i)].birth + ctx.session.params.bonusLifeTime < now) {
            DeleteBonus(ctx, i);
        }
    }
}

int FindBonus(const GameSession& s, int layer, int frag) {
    for (std::size_t i = 0; i < s.bonuses.size(); ++i) {
        if (s.bonuses[i].layer == layer && s.bonuses[i].frag == frag) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool BonusKindInLevel(const GameSession& s, int kind) {
    const std::size_t i = static_cast<std::size_t>(kind - kBonusFlake);
    // The kind >= kBonusFlake test comes first, so a smaller kind, whose unsigned `i` would wrap
    // around, never reaches the index.
    return kind >= kBonusFlake && i < s.settings.bonusWeights.size() && s.settings.bonusWeights[i] > 0;
}

}  // namespace gw
