#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fx/kel_morph.h"

namespace gw {

class TKelParticleSystem;

// One live particle: a value per parameter of its template, each from its own copy of the
// morph or from the shared library morph.
class TKelParticle {
public:
    struct Value {
        TKelMorph* Morph = nullptr;
        std::unique_ptr<TKelMorph> Own;
        TKelVect Current;
    };

    TKelParticle(TKelParticleSystem& system, uint32_t now, int32_t startOffset);

    // Evaluates every parameter at `now`; a parameter leaving its live range kills the particle.
    void Update(uint32_t now);

    const std::vector<Value>& Values() const { return values_; }
    const TKelVect& ValueOf(int param) const { return values_[static_cast<size_t>(param)].Current; }
    uint32_t Birth() const { return birth_; }
    uint32_t CurrentTime() const { return current_; }
    int32_t StartOffset() const { return startOffset_; }
    bool Dead() const { return dead_; }

private:
    void CreateValues(uint32_t now);
    void ApplyInitMorphs(size_t param, uint32_t now);
    TKelVect SourceValue(const struct InitProperty& property, uint32_t now) const;
    TKelVect MorphValue(TKelMorph& morph, uint8_t dim, uint32_t now) const;

    TKelParticleSystem& system_;
    std::vector<Value> values_;
    uint32_t birth_;
    uint32_t current_;
    int32_t startOffset_;
    bool dead_ = false;
};

}  // namespace gw
