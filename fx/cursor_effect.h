#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fx/covered_area.h"
#include "fx/particle_effect.h"
#include "fx/particle_look.h"

namespace gw {

class EffectFiles;

// The mouse cursor, itself an effect, drawn at the mouse position plus a hot-spot offset.
class CursorEffect {
public:
    static constexpr ScreenPoint kHotSpot{15, 21};

    // Replaces the cursor by the file's effect, started now with its first particles. Throws
    // GameError "Exception error in TKelGameEngine.ChangeCursorEffect " when it does not load.
    void Change(EffectFiles& files, const std::string& file, uint32_t now);
    void Update(uint32_t now);

    const ParticleEffect* Effect() const { return effect_.get(); }
    const std::string& File() const { return file_; }
    int Type = 0;
    ScreenPoint Offset = kHotSpot;
    // When the cursor last changed to the hand (type 2).
    uint32_t ChangeTime = 0;
    // What the cursor covered when it was last drawn.
    CoveredArea Covered;

private:
    std::unique_ptr<ParticleEffect> effect_;
    std::string file_;
};

}  // namespace gw
