/*
 * Maps the cat animation numbers 1 to 6 to their effect and picture files, turns timestamps into
 * the alphas of the animation cross-fade and the thought bubble, and keeps the cat's current and
 * previous particle effects. Start moves the running effect into the previous slot before loading
 * the new one, so Draw can blend the two with the alphas CrossFade gives. Update advances each
 * effect until it finishes, and Clear drops both.
 */
#include "game/cat_animation.h"

#include <algorithm>
#include <optional>

#include "core/game_error.h"
#include "fx/effect_files.h"
#include "fx/screen_effects.h"

namespace gw {

namespace {

constexpr uint32_t kWhite = 0xffffff;
constexpr uint8_t kHighlightLevel = 180;

struct CatAnimationFiles {
    const char* effect;
    const char* picture;
};

constexpr CatAnimationFiles kAnimations[] = {
    {"efCatIdle.xml", "cat_idle1.png"},     {"efCatFlake.xml", "cat_flake1.png"},
    {"efCatPlay.xml", "cat_play1.png"},     {"efCatOtrah.xml", "cat_otrah1.png"},
    {"efCatScared.xml", "cat_scared1.png"}, {"efCatWalk.xml", "cat_walking1.png"},
};

const CatAnimationFiles* Find(int animation) {
    // Animation numbers start at 1, so the table index is one less; 0, 7 or a negative number
    // gives null.
    return animation >= 1 && animation <= 6 ? &kAnimations[animation - 1] : nullptr;
}

}  // namespace

CatFade CrossFade(int64_t started, int64_t now) {
    // A start of -1 counts as a fade long done, and a `now` before `started` clamps to age 0.
    // Example: started 1000, now 1250 gives age 250, so current is 250*255/500 = 127 and previous
    // is 128.
    const int64_t age = started >= 0 ? std::clamp<int64_t>(now - started, 0, kCatCrossFade) : kCatCrossFade;
    const auto rising = static_cast<uint8_t>(age * 255 / kCatCrossFade);
    return CatFade{static_cast<uint8_t>(255 - rising), rising};
}

uint8_t ThoughtAlpha(int64_t given, int64_t life, int64_t now) {
    // With `given` -1 the whole life is left, which clamps to 255. With life 30000, given 0 and
    // now 29750, 250 ms are left, giving 127; past the life, left is negative and clamps to 0.
    const int64_t left = given >= 0 ? life - (now - given) : life;
    return static_cast<uint8_t>(std::clamp<int64_t>(left * 255 / kCatCrossFade, 0, 255));
}

std::string CatEffectFile(int animation) {
    const CatAnimationFiles* files = Find(animation);
    return files != nullptr ? files->effect : "";
}

std::string CatPicture(int animation) {
    const CatAnimationFiles* files = Find(animation);
    return files != nullptr ? files->picture : "";
}

int64_t CatAnimationEffects::Start(int animation, uint32_t now) {
    // The moved-from pointer is null, so an early return or a failed load leaves no current effect
    // while the old one still fades out.
    previous_ = std::move(current_);
    if (effects_ == nullptr || Find(animation) == nullptr) {
        return 0;
    }
    try {
        current_ = effects_->Files().Load(CatEffectFile(animation));
    } catch (const GameError&) {
        // A cat without its animation still plays its part; the missing file is reported by
        // the data check and the run's report.
        return 0;
    }
    current_->Start(now);
    current_->Init();
    // A negative lifetime is reported as 0.
    return current_->Lifetime > 0 ? current_->Lifetime : 0;
}

void CatAnimationEffects::Update(uint32_t now) {
    for (ParticleEffect* effect : {current_.get(), previous_.get()}) {
        if (effect != nullptr && !effect->Finished()) {
            effect->Update(now);
        }
    }
}

void CatAnimationEffects::Clear() {
    current_.reset();
    previous_.reset();
}

void CatAnimationEffects::Draw(const std::string& dest, int x, int y, uint8_t previousAlpha, uint8_t currentAlpha,
                               bool highlight, CoveredArea& covered) {
    if (effects_ == nullptr) {
        return;
    }
    // The previous effect never gets the highlight, and an alpha of 0 skips the draw.
    if (previous_ && previousAlpha > 0) {
        effects_->DrawEffect(*previous_, dest, x, y, std::nullopt, previousAlpha, kWhite, 0, covered);
    }
    if (current_ && currentAlpha > 0) {
        effects_->DrawEffect(*current_, dest, x, y, std::nullopt, currentAlpha, kWhite,
                             highlight ? kHighlightLevel : 0, covered);
    }
}

}  // namespace gw
