#pragma once

#include "fx/covered_area.h"
#include "game/cat.h"
#include "game/game_context.h"
#include "game/gameplay_input.h"
#include "game/screen.h"
#include "game/title_fish.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"

namespace gw {

class ScreenEffects;

// The title: the title window, over it the fish swimming past the cat, the sun glints on the
// name and the cat itself; a click on the cat makes it answer.
class TitleScreen : public Screen {
public:
    TitleScreen(GameContext& ctx, Cat& cat, GameplayInput& input, SurfaceEngine& surfaces, RedrawList& redraw,
                ScreenEffects* effects);

    void Tick(uint32_t now) override;
    void Draw(uint32_t now, const std::function<void()>& drawWindows) override;
    bool Mouse(const platform::Event& event, uint32_t now, const std::string& topWindow) override;
    // Over the title window: the fish, the sun glints and the cat.
    void AfterWindowDrawn(const std::string& window, uint32_t now) override;

    TitleFish& Fish() { return fish_; }

private:
    void DrawFish();

    GameContext& ctx_;
    Cat& cat_;
    GameplayInput& input_;
    SurfaceEngine& surfaces_;
    RedrawList& redraw_;
    ScreenEffects* effects_;
    TitleFish fish_;
    CoveredArea glints_;
    bool started_ = false;
};

}  // namespace gw
