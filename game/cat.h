#pragma once

#include <cstdint>
#include <string>

#include "fx/covered_area.h"
#include "game/cat_animation.h"
#include "game/cat_powers.h"
#include "game/game_context.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"

namespace gw {

class ScreenEffects;

// The cat beside the board and its bonuses: signs appear on empty frags, covering one makes the
// cat react, and back at rest the cat offers one of six powers for 30 seconds, used by a click.
class Cat : public CatHooks {
public:
    static constexpr int64_t kMindLife = 30000;

    Cat(GameContext& ctx, SurfaceEngine& surfaces, RedrawList& redraw, ScreenEffects* effects);

    bool IsCatIdle() override;
    void MakeCatMind(int64_t now) override;
    void CheckBonusPresent(int layer, int frag, int64_t now) override;
    void BornBonus(int64_t now) override;
    void PlaceBonus(int layer, int frag, int64_t now) override;
    void ExpireBonuses(int64_t now) override;
    void ClearBonuses() override;
    // A level's cat: at rest, with the reactions of the level's bonus kinds loaded.
    void LoadCatSurfaces() override;
    // The title's cat walks; the level's pictures are freed.
    void EnterTitle();
    void DrawBonuses(const std::string& dest) override;
    void DrawCat(const std::string& dest, int64_t now) override;

    // Every pass of the main loop: the animations run, a due switch happens, rain lands.
    void Tick(uint32_t now);
    // The animation switch: without a delay at once, otherwise when the delay has passed.
    void SwitchAnimation(int animation, int64_t delay, int64_t now);
    // A new mind, never the one the cat has now.
    void ChangeCatMind(int64_t now);
    // Shows the thought `mind` for its last `ms` milliseconds (a debug key).
    void ShowThought(int mind, int64_t ms, int64_t now);

private:
    void SwitchNow(int animation, int64_t now);
    void Reset(int animation);
    void CreateMoveBonusEffect(int x, int y, int kind);
    void React(int kind, int64_t now);
    void ShowBonusScore();
    void LoadLevelPictures();
    void DrawThought(const std::string& dest, int x, int y, int64_t now);

    GameContext& ctx_;
    SurfaceEngine& surfaces_;
    RedrawList& redraw_;
    CatAnimationEffects effects_;
    CatPowers powers_;
    CoveredArea covered_;
};

}  // namespace gw
