#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fx/covered_area.h"
#include "fx/particle_effect.h"

namespace gw {

class ScreenEffects;

inline constexpr int kCatIdle = 1;
inline constexpr int kCatWalk = 6;
// The two animations of a switch overlap this long.
inline constexpr int64_t kCatCrossFade = 500;

// The alphas of the previous and the current animation `now`, for one started at `started`
// (-1: long ago): the current one rises from 0 to 255 over the cross-fade as the previous one
// falls.
struct CatFade {
    uint8_t previous = 0;
    uint8_t current = 255;
};
CatFade CrossFade(int64_t started, int64_t now);
// The alpha of the thought bubble of a mind given at `given` that lives `life` ms: it fades out
// over the last cross-fade length.
uint8_t ThoughtAlpha(int64_t given, int64_t life, int64_t now);

// The effect file and the picture of a cat animation (1 .. 6); "" for others.
std::string CatEffectFile(int animation);
std::string CatPicture(int animation);

// The running effects of the cat's current and previous animation. Without screen effects (tests,
// tools) no effect runs and every animation lasts no time.
class CatAnimationEffects {
public:
    explicit CatAnimationEffects(ScreenEffects* effects) : effects_(effects) {}

    // Starts a fresh copy of the animation's effect; the running one becomes the previous one.
    // Returns the new effect's length in milliseconds (0 when it has none or did not load).
    int64_t Start(int animation, uint32_t now);
    void Update(uint32_t now);
    bool CurrentFinished() const { return current_ && current_->Finished(); }
    bool HasCurrent() const { return current_ != nullptr; }
    void Clear();

    // Draws the previous and the current effect at (x, y) with their alphas; `highlight` lights
    // the current one up. What they cover goes to `covered`.
    void Draw(const std::string& dest, int x, int y, uint8_t previousAlpha, uint8_t currentAlpha, bool highlight,
              CoveredArea& covered);

private:
    ScreenEffects* effects_;
    std::unique_ptr<ParticleEffect> current_;
    std::unique_ptr<ParticleEffect> previous_;
};

}  // namespace gw
