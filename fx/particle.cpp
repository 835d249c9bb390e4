/*
 * Builds and advances one particle from its system's template. Creating values gives each template
 * parameter either a private clone of its morph, started at birth with the system's random source,
 * or a pointer to the shared library morph, then applies that parameter's init morphs; the
 * constructor then evaluates once. Update re-aims shared morphs at this particle's birth before
 * evaluating, because every particle using them reads the same object.
 */
#include "fx/particle.h"

#include "core/random_source.h"
#include "fx/particle_system.h"

namespace gw {

Particle::Particle(ParticleSystem& system, uint32_t now, int32_t startOffset)
    : system_(system), birth_(now), current_(now), startOffset_(startOffset) {
    CreateValues(now);
    Update(now);
}

void Particle::CreateValues(uint32_t now) {
    const auto& params = system_.Template().Params;
    values_.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        Value& value = values_[i];
        // A cloned morph is started at `now`, so its timing and random choices belong to this
        // particle alone.
        if (params[i].ClonedMorph) {
            value.Own = params[i].UsedMorph->Clone();
            value.Own->Start(now, system_.Random());
            value.UsedMorph = value.Own.get();
        } else {
            value.UsedMorph = params[i].UsedMorph;
        }
        // Only parameter 0 takes the start offset that staggers initial particles; for a shared
        // morph Update sets it instead.
        if (i == 0 && value.Own) {
            value.Own->FurtherOffset = startOffset_;
        }
        // Init morphs run inside the loop, so only this or an earlier parameter can be targeted; a
        // later one still has a null UsedMorph and is skipped below.
        ApplyInitMorphs(i, now);
    }
}

void Particle::ApplyInitMorphs(size_t param, uint32_t now) {
    for (const InitMorph& init : system_.Template().Params[param].InitMorphs) {
        Morph* target = init.Param >= 0 ? values_[static_cast<size_t>(init.Param)].UsedMorph : init.LibraryMorph;
        if (target == nullptr) {
            continue;
        }
        for (const InitProperty& property : init.Properties) {
            Vect v = property.Value.Low;
            // Each component gets its own random draw scaling from Low toward High, e.g. Low 0,
            // High 4 and a draw of 0.25 give 1.
            if (property.Value.Type == PropertyValue::Kind::Range) {
                for (int k = 0; k < 3; ++k) {
                    v[k] += static_cast<float>(system_.Random().NextDouble()) * (property.Value.High[k] - v[k]);
                }
            } else if (property.Value.Type == PropertyValue::Kind::Reference) {
                v = SourceValue(property, now);
            }
            target->SetPropertyValue(property.Target, property.FuncIndex, property.ParamIndex, v);
        }
    }
}

// Values copied from another parameter are taken as that parameter stands at the birth.
Vect Particle::SourceValue(const InitProperty& property, uint32_t now) const {
    if (property.SourceParam >= 0 && static_cast<size_t>(property.SourceParam) < values_.size()) {
        const Value& source = values_[static_cast<size_t>(property.SourceParam)];
        if (source.UsedMorph != nullptr) {
            return MorphValue(*source.UsedMorph, system_.Template().Params[static_cast<size_t>(property.SourceParam)].Dim, now);
        }
    }
    if (property.SourceMorph != nullptr) {
        return MorphValue(*property.SourceMorph, property.SourceMorph->Dim(), now);
    }
    return {};
}

Vect Particle::MorphValue(Morph& morph, uint8_t dim, uint32_t now) const {
    const Vect v = morph.Evaluate(now);
    // A 3-D morph feeding a 2-D parameter is projected; every other combination passes the value
    // unchanged.
    return (dim == 2 && morph.Dim() == 3) ? morph.Project(v) : v;
}

void Particle::Update(uint32_t now) {
    current_ = now;
    const auto& params = system_.Template().Params;
    for (size_t i = 0; i < values_.size(); ++i) {
        Value& value = values_[i];
        // A shared morph has one start base for all its users, so each particle resets it to its
        // own birth before evaluating.
        if (!value.Own) {
            value.UsedMorph->StartBase = birth_;
            if (i == 0) {
                value.UsedMorph->FurtherOffset = startOffset_;
            }
        }
        Vect v = MorphValue(*value.UsedMorph, params[i].Dim, now);
        if (params[i].HasLiveRange) {
            for (int k = 0; k < params[i].Dim; ++k) {
                if (v[k] < params[i].LiveLow[k] || v[k] > params[i].LiveHigh[k]) {
                    dead_ = true;
                    // Returning here leaves this and the later parameters at their previous
                    // Current values.
                    return;
                }
            }
        }
        if (i == 0) {
            // Parameter 0 is moved by the system position only after the live-range test, so its
            // live range is checked in the system's own coordinates.
            v = v + system_.Position;
        }
        value.Current = v;
    }
}

}  // namespace gw
