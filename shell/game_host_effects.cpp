/*
 * Carries GameHostImpl's effect requests to the engine's ScreenEffects. Each method does nothing,
 * or returns nothing, when the engine has no effects.
 */
#include "core/log.h"
#include "shell/effect_requests.h"
#include "shell/game_host_impl.h"
#include "shell/game_window.h"

namespace gw {

// Returns the pictures of the created effect. A missing picture is noted under its resource name
// and any other GameError under the effect file; both cases return an empty list, and other
// exceptions pass on to the caller.
std::vector<std::string> GameHostImpl::StartEffect(const EffectRequest& request) {
    ScreenEffects* effects = engine_.Effects();
    if (effects == nullptr) {
        return {};
    }
    const EffectStart start = EffectStartFor(request);
    try {
        const ScreenEffect& record = effects->Create(EffectLayerFor(request), start, engine_.FrameTick());
        return ScreenEffects::Pictures(record);
    } catch (const MissingEffectResource& e) {
        engine_.Missing().Note("picture", e.Resource);
    } catch (const GameError&) {
        engine_.Missing().Note("effect", start.file);
    }
    return {};
}

void GameHostImpl::RemoveEffects(const std::string& name) {
    if (ScreenEffects* effects = engine_.Effects()) {
        // The name says nothing of the layer, so both layers are searched.
        effects->List(EffectLayer::Lower).DeleteAllByName(name);
        effects->List(EffectLayer::Upper).DeleteAllByName(name);
    }
}

void GameHostImpl::ClearLevelEffects() {
    if (ScreenEffects* effects = engine_.Effects()) {
        effects->List(EffectLayer::Lower).Clear();
        effects->List(EffectLayer::Upper).Clear();
    }
}

void GameHostImpl::SetEffectMaxLifetime(const std::string& prototypeFile, int ms) {
    if (ScreenEffects* effects = engine_.Effects()) {
        effects->Prototypes().SetMaxLifetime(prototypeFile, ms);
    }
}

}  // namespace gw
