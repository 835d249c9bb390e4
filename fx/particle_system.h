#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fx/particle.h"
#include "fx/particle_template.h"

namespace gw {

class RandomSource;

// Emits particles of one template on a schedule: initial particles (staggered along their path),
// throws every ThrowInterval, optionally grouped into emissions with pauses between them.
class ParticleSystem {
public:
    ParticleSystem(ParticleEffect& effect, ParticleTemplate& particleTemplate);

    std::string Name;
    int InitParticles = 0;
    uint32_t InitInterval = 0;
    // "/n": the initial interval is the duration of the Position path divided by n.
    bool AutoInterval = false;
    int AutoIntervalDivisor = 1;
    int MinParticles = 0;
    int MaxParticles = 2147483647;
    uint32_t MaxLifetime = 0;
    uint32_t ThrowInterval = 0;
    int ParticlesPerThrow = 0;
    uint32_t EmissionInterval = 0;
    int ThrowsPerEmission = 0;
    int FrameCount = 0;
    std::string Resource;
    int OutputMode = 0;
    Vect Position;

    void LoadFromTag(const XmlTag& tag);
    // Creates the initial particles at the effect's current time.
    void Init();
    void Update(uint32_t now);

    ParticleEffect& Effect() const { return effect_; }
    ParticleTemplate& Template() const { return template_; }
    RandomSource& Random() const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const Particle& ParticleAt(int index) const { return *particles_[static_cast<size_t>(index)]; }

private:
    void CreateParticles(int count, bool staggered);
    void RemoveExpired(uint32_t now);
    void Throw(uint32_t now);
    bool CanThrow(uint32_t now) const;
    uint32_t AutomaticInterval() const;

    ParticleEffect& effect_;
    ParticleTemplate& template_;
    std::vector<std::unique_ptr<Particle>> particles_;
    uint32_t lastThrow_ = 0;
    uint32_t emissionEnd_ = 0;
    bool emitting_ = false;
    int throwsDone_ = 0;
};

}  // namespace gw
