#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fx/particle_effect.h"

namespace gw {

class EffectFiles;

// The effects loaded once at start-up. Five of them run for the whole game and are ticked by
// the game itself (the drop section, the bomb in the queue, the map markers, the title); the
// others are the sources the game copies when it starts them.
class EffectPrototypes {
public:
    // Every prototype file, in loading order.
    static const std::vector<std::string>& Files();
    // Those started at load.
    static bool StartedAtLoad(const std::string& file);

    // Loads every prototype it can; returns the files that did not load (each has logged why).
    std::vector<std::string> Load(EffectFiles& files, uint32_t now);
    // nullptr when not loaded.
    ParticleEffect* Find(const std::string& file) const;
    void Update(const std::string& file, uint32_t now) const;
    // Gives every particle system of the prototype a new MaxLifetime (milliseconds).
    void SetMaxLifetime(const std::string& file, int ms) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<ParticleEffect>>> loaded_;
};

}  // namespace gw
