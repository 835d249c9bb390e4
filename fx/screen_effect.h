#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fx/effect_painter.h"
#include "fx/particle_effect.h"

namespace gw {

// One live effect on the screen, kept in one of the two screen-effect lists.
struct ScreenEffect {
    // Key for deletion by name.
    std::string Name;
    // When set, replaces the resource of every particle system of the effect.
    std::string PictureName;
    int X = 0;
    int Y = 0;
    // Drawn with the font `FontName` instead of pictures when `FontMode` is set.
    std::string Text;
    // Game milliseconds after which the effect ends; -1 for none.
    int64_t EndTime = -1;
    std::unique_ptr<ParticleEffect> Effect;
    // Inclusive.
    Rect Clip = kWholeScreenClip;
    bool FontMode = false;
    std::string FontName;
    // The origin's x follows the level view's horizontal scroll.
    bool ScrollWithMap = false;
    // -1: each particle's own colour.
    int64_t FontColor = -1;
    // Only active effects are ticked and drawn.
    bool Active = true;
    // When a paused repeating effect starts again; -1 or 0 for none.
    int64_t RestartTime = -1;
    // 0 or less: the effect is deleted when it ends; else the pause, counted from its start.
    int RepeatPause = 0;
    std::function<void()> OnDelete;
};

}  // namespace gw
