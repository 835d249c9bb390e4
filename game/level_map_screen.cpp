/*
 * Draws the level map. Each frame, the map picture is copied under every dirty rectangle into the
 * frame buffer, then the path points, the moving marker and the windows are drawn, and the dirty
 * rectangles are copied on to MemorySurface. The session's completed level count chooses each
 * point's picture and drives where the marker goes. markerArea_ records where the marker effects
 * drew, so the next frame marks that area dirty and repaints it.
 */
#include "game/level_map_screen.h"

#include <optional>

#include "fx/screen_effects.h"

namespace gw {
namespace {

constexpr const char* kMapPicture = "map.jpg";
constexpr const char* kFrame = "MemoryBufer";

}  // namespace

// Points before completedLevels show as done, the point at it as current, and later ones as plain;
// e.g. completedLevels 2 gives Done, Done, Now, Point, ….
const char* LevelMapScreen::PointPicture(int i, int completedLevels) {
    if (i < completedLevels) {
        return "MapPointDone.png";
    }
    return i == completedLevels ? "MapPointNow.png" : "MapPoint.png";
}

// The map is repainted under every changed area before the windows draw over it, so a window
// that closes leaves the map behind, not the screen before it. The path and the marker are
// repainted with it each frame.
void LevelMapScreen::Draw(uint32_t now, const std::function<void()>& drawWindows) {
    // The map is loaded on the first draw, which also dirties the whole screen so the map is
    // painted in full once.
    if (!host_.HasPicture(kMapPicture)) {
        host_.LoadPicture(kMapPicture, false);
        redraw_.AddRedrawRect(kWholeScreen);
    }
    // This must come before the first CopyRects, so the map is restored under the points and the
    // marker's previous area before they are drawn again.
    MarkPathDirty();
    redraw_.CopyRects(surfaces_, kMapPicture, kFrame);
    DrawPath(now);
    drawWindows();
    redraw_.CopyRects(surfaces_, kFrame, "MemorySurface");
}

void LevelMapScreen::MarkPathDirty() {
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const std::string picture = PointPicture(static_cast<int>(i), session_.completedLevels);
        if (surfaces_.FindSurface(picture) != nullptr) {
            const SurfaceSize size = surfaces_.GetSurfaceSize(picture);
            // Points are centred on their coordinates, e.g. a 20×20 picture at (100,50) covers
            // (90,40) to (110,60).
            const int left = points_[i].x - size.width / 2;
            const int top = points_[i].y - size.height / 2;
            redraw_.AddRedrawRect(Rect{left, top, left + size.width, top + size.height});
        }
    }
    Rect area;
    if (markerArea_.LastCovered(area)) {
        redraw_.AddRedrawRect(area);
    }
}

void LevelMapScreen::DrawPath(uint32_t now) {
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const std::string picture = PointPicture(static_cast<int>(i), session_.completedLevels);
        if (surfaces_.FindSurface(picture) != nullptr) {
            const SurfaceSize size = surfaces_.GetSurfaceSize(picture);
            surfaces_.DrawWithAlphaChannel(picture, kFrame, points_[i].x - size.width / 2,
                                           points_[i].y - size.height / 2, 255);
        }
    }
    MapMarker::Spot spot;
    // Both marker effects are drawn at the same spot, and only when Follow yields one.
    if (marker_.Follow(points_, session_.completedLevels, now, spot)) {
        DrawMarker("efMap.xml", spot.x, spot.y);
        DrawMarker("efMapCat.xml", spot.x, spot.y);
    }
    markerArea_.Report(redraw_, surfaces_.Width(), surfaces_.Height());
}

void LevelMapScreen::DrawMarker(const char* prototype, int x, int y) {
    // When there is no effects object or no such prototype, nothing is drawn.
    const ParticleEffect* effect = effects_ != nullptr ? effects_->Prototypes().Find(prototype) : nullptr;
    if (effect != nullptr) {
        effects_->DrawEffect(*effect, kFrame, x, y, std::nullopt, 255, 0xffffff, 0, markerArea_);
    }
}

}  // namespace gw
