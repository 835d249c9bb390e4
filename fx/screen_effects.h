#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/game_error.h"
#include "fx/covered_area.h"
#include "fx/cursor_effect.h"
#include "fx/effect_painter.h"
#include "fx/effect_prototypes.h"
#include "fx/screen_effect_list.h"

namespace gw {

class EffectFiles;
class FontEngine;
class RedrawList;
class SurfaceEngine;

enum class EffectLayer { Lower, Upper };

// What the game asks for when it starts a screen effect.
struct EffectStart {
    std::string name;
    std::string file;
    std::string picture;     // replaces the resource of every particle system
    std::string text;        // a font effect when `font` is set
    std::string font;
    std::string pathScript;  // moves the effect along this path
    int x = 0;
    int y = 0;
    std::optional<Rect> clip;  // inclusive; the whole screen when none
    int64_t fontColour = -1;
    bool scrollWithMap = false;
    bool active = true;
    int repeatPause = 0;
    int64_t startTime = -1;  // -1: now
    std::function<void()> onDelete;
};

// An effect names a picture, shader or font that is not there.
class MissingEffectResource : public GameError {
public:
    MissingEffectResource(const std::string& message, std::string resource)
        : GameError(message), Resource(std::move(resource)) {}
    std::string Resource;
};

// The game's live screen effects: a lower and an upper list, the prototypes and the mouse
// cursor. Ticked and drawn once per frame; the places effects cover are reported for redrawing.
class ScreenEffects {
public:
    ScreenEffects(SurfaceEngine& surfaces, const FontEngine* fonts, EffectFiles& files);

    ScreenEffectList& List(EffectLayer layer) { return layer == EffectLayer::Lower ? lower_ : upper_; }
    EffectPrototypes& Prototypes() { return prototypes_; }
    CursorEffect& Cursor() { return cursor_; }
    // Where effects are read from, for the ones the game keeps and draws itself.
    EffectFiles& Files() { return files_; }

    // Appends a record for the effect file to the list, starts it and, when active, creates its
    // first particles. Throws GameError when the file does not load or a picture or font it
    // draws is missing (MissingEffectResource); nothing is added then.
    ScreenEffect& Create(EffectLayer layer, const EffectStart& start, uint32_t now);
    // Screen effects created since start-up.
    int64_t Started() const { return started_; }
    // The names of the pictures (or shaders) the record draws.
    static std::vector<std::string> Pictures(const ScreenEffect& record);

    // Both lists, then the cursor.
    void Tick(uint32_t now);
    // The time of the last tick: what the drawing takes as now.
    uint32_t LastTick() const { return lastTick_; }

    // Draws one list into `dest` and reports what it covered.
    void DrawList(EffectLayer layer, const std::string& dest, uint32_t now, RedrawList& redraw);
    // Draws an effect that is not in a list (gameplay drawing: alpha rounded and scaled by
    // `alphaFactor`; with a level, every particle in `colour`). Its area goes into `covered`.
    void DrawEffect(const ParticleEffect& effect, const std::string& dest, int x, int y, const std::optional<Rect>& clip,
                    uint8_t alphaFactor, uint32_t colour, uint8_t level, CoveredArea& covered);
    void DrawCursor(const std::string& dest, int mouseX, int mouseY, RedrawList& redraw);

    // Cursor type 1 (plain arrow; `move`, when given, starts from the "efMove.xml" prototype in
    // the upper list), 2 (the offset becomes `hand`) or 3 (the magic arrow).
    void ChangeCursorType(int type, uint32_t now, ScreenPoint hand, const EffectStart* move = nullptr);

    // The horizontal scroll of the level view, taken off the origin of ScrollWithMap effects.
    int ScrollOffset = 0;

private:
    void CheckResources(const ScreenEffect& record) const;
    EffectPlacement PlacementOf(const ScreenEffect& record) const;

    SurfaceEngine& surfaces_;
    const FontEngine* fonts_;
    EffectFiles& files_;
    EffectPainter painter_;
    ScreenEffectList lower_;
    ScreenEffectList upper_;
    CoveredArea lowerArea_;
    CoveredArea upperArea_;
    EffectPrototypes prototypes_;
    CursorEffect cursor_;
    int64_t started_ = 0;
    uint32_t lastTick_ = 0;
};

}  // namespace gw
