#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "fx/particle_effect.h"

namespace gw {

class RandomSource;

// The effect files of the game, read by name through `reader` (the archive). Each file is read
// and checked once; every request gets a fresh copy of it.
class EffectFiles {
public:
    using Reader = std::function<std::optional<std::string>(const std::string& file)>;

    EffectFiles(RandomSource& random, Reader reader);

    // A fresh, unstarted copy of the file's effect. Throws GameError with
    // "Error in CTKelGameEngine.CreateKelEffectFromFile. Could not LoadFromStream" when the
    // file is missing or does not load (its own message goes to the log).
    std::unique_ptr<ParticleEffect> Load(const std::string& file);

private:
    const ParticleEffect& Prototype(const std::string& file);

    RandomSource& random_;
    Reader reader_;
    std::map<std::string, std::unique_ptr<ParticleEffect>> loaded_;
};

}  // namespace gw
