/*
 * Runs a script on the effect's piecewise function, preferring the one named Path and otherwise
 * the first one found by index.
 */
#include "fx/effect_path.h"

#include "fx/particle_effect.h"
#include "fx/piecewise_func.h"

namespace gw {

bool RunEffectPathScript(ParticleEffect& effect, const std::string& script) {
    PiecewiseFunc* path = dynamic_cast<PiecewiseFunc*>(effect.Functions().Find("Path"));
    // A function named Path that is not piecewise casts to nullptr, so the loop searches all
    // functions.
    for (int i = 0; path == nullptr && i < effect.Functions().Count(); ++i) {
        path = dynamic_cast<PiecewiseFunc*>(effect.Functions().At(i));
    }
    if (path == nullptr) {
        return false;
    }
    path->RunScript(script);
    return true;
}

}  // namespace gw
