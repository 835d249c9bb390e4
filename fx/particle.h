#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fx/morph.h"

namespace gw {

class ParticleSystem;

// One live particle: a value per parameter of its template, each from its own copy of the
// morph or from the shared library morph.
class Particle {
public:
    struct Value {
        Morph* UsedMorph = nullptr;
        std::unique_ptr<Morph> Own;
        Vect Current;
    };

    Particle(ParticleSystem& system, uint32_t now, int32_t startOffset);

    // Evaluates every parameter at `now`; a parameter leaving its live range kills the particle.
    void Update(uint32_t now);

    const std::vector<Value>& Values() const { return values_; }
    const Vect& ValueOf(int param) const { return values_[static_cast<size_t>(param)].Current; }
    uint32_t Birth() const { return birth_; }
    uint32_t CurrentTime() const { return current_; }
    int32_t StartOffset() const { return startOffset_; }
    bool Dead() const { return dead_; }

private:
    void CreateValues(uint32_t now);
    void ApplyInitMorphs(size_t param, uint32_t now);
    Vect SourceValue(const struct InitProperty& property, uint32_t now) const;
    Vect MorphValue(Morph& morph, uint8_t dim, uint32_t now) const;

    ParticleSystem& system_;
    std::vector<Value> values_;
    uint32_t birth_;
    uint32_t current_;
    int32_t startOffset_;
    bool dead_ = false;
};

}  // namespace gw
