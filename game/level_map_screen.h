#pragma once

#include <vector>

#include "fx/covered_area.h"
#include "game/game_host.h"
#include "game/game_params.h"
#include "game/game_session.h"
#include "game/map_marker.h"
#include "game/screen.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"

namespace gw {

class ScreenEffects;

// The level map between two levels: "map.jpg" with the path of the game's levels, the levels
// played so far marked done and the marker (with the cat's paw prints) on the one to play next
// (walking there from the level just won),
// under the map's windows.
class LevelMapScreen : public Screen {
public:
    LevelMapScreen(const GameSession& session, GameHost& host, SurfaceEngine& surfaces, RedrawList& redraw,
                   ScreenEffects* effects)
        : session_(session), host_(host), surfaces_(surfaces), redraw_(redraw), effects_(effects) {}

    void SetPathPoints(std::vector<MapPathPoint> points) { points_ = std::move(points); }
    // The picture of path point i: done, the current level, or still to come.
    static const char* PointPicture(int i, int completedLevels);

    void Tick(uint32_t) override {}
    void Draw(uint32_t now, const std::function<void()>& drawWindows) override;
    bool Mouse(const platform::Event&, uint32_t, const std::string&) override { return true; }

private:
    void MarkPathDirty();
    void DrawPath(uint32_t now);
    void DrawMarker(const char* prototype, int x, int y);

    const GameSession& session_;
    GameHost& host_;
    SurfaceEngine& surfaces_;
    RedrawList& redraw_;
    ScreenEffects* effects_;
    std::vector<MapPathPoint> points_;
    MapMarker marker_;
    CoveredArea markerArea_;
};

}  // namespace gw
