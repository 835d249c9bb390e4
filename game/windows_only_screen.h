#pragma once

#include "game/screen.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"

namespace gw {

// A screen made only of interface windows (the title and the level map, until their own
// pictures come): each frame shows what the windows changed.
class WindowsOnlyScreen : public Screen {
public:
    WindowsOnlyScreen(SurfaceEngine& surfaces, RedrawList& redraw) : surfaces_(surfaces), redraw_(redraw) {}

    void Tick(uint32_t) override {}
    void Draw(uint32_t now, const std::function<void()>& drawWindows) override;
    bool Mouse(const platform::Event&, uint32_t, const std::string&) override { return true; }

private:
    SurfaceEngine& surfaces_;
    RedrawList& redraw_;
};

}  // namespace gw
