#pragma once

#include <string>

namespace gw {

class ParticleEffect;

// Moves an effect along a path written by the game at run time (arrivals, slides): the script
// extends the piecewise function named "Path", or else the effect's first piecewise function.
// False when the effect has none.
bool RunEffectPathScript(ParticleEffect& effect, const std::string& script);

}  // namespace gw
