#pragma once

#include "game/game_host.h"
#include "game/screen.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"

namespace gw {

// The level map between two levels: "map.jpg" under the map's windows. The scene's path and
// the marker of the current level are drawn over it as they come.
class LevelMapScreen : public Screen {
public:
    LevelMapScreen(GameHost& host, SurfaceEngine& surfaces, RedrawList& redraw)
        : host_(host), surfaces_(surfaces), redraw_(redraw) {}

    void Tick(uint32_t) override {}
    void Draw(uint32_t now, const std::function<void()>& drawWindows) override;
    bool Mouse(const platform::Event&, uint32_t, const std::string&) override { return true; }

private:
    GameHost& host_;
    SurfaceEngine& surfaces_;
    RedrawList& redraw_;
};

}  // namespace gw
