/*
 * Loads, starts and ticks the cursor's particle effect; Change builds the new effect in a local
 * first, so a failed load leaves the old effect and file name in place.
 */
#include "fx/cursor_effect.h"

#include "core/game_error.h"
#include "fx/effect_files.h"

namespace gw {

void CursorEffect::Change(EffectFiles& files, const std::string& file, uint32_t now) {
    std::unique_ptr<ParticleEffect> effect;
    try {
        effect = files.Load(file);
        effect->Start(now);
        effect->Init();
    } catch (const GameError&) {
        throw GameError("Exception error in TKelGameEngine.ChangeCursorEffect ");
    }
    effect_ = std::move(effect);
    file_ = file;
}

void CursorEffect::Update(uint32_t now) {
    if (effect_) {
        effect_->Update(now);
    }
}

}  // namespace gw
