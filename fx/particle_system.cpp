/*
 * Reads one particle system's schedule from its XML tag and runs it against the owning effect's
 * clock. Init creates the initial particles all at the effect's current time, each with a growing
 * start offset; each Update first advances and prunes existing particles, then may throw new ones.
 * A throw needs ThrowInterval to have passed since the last creation and room under MaxParticles;
 * with an EmissionInterval, throws come in bursts of ThrowsPerEmission separated by pauses.
 */
#include "fx/particle_system.h"

#include <cmath>

#include "core/game_error.h"
#include "core/xml_tag.h"
#include "core/xml_text.h"
#include "fx/particle_effect.h"
#include "fx/piecewise_func.h"
#include "fx/number_text.h"

namespace gw {
namespace {

constexpr size_t kMaxResourceName = 35;

// Numbers of the effect files are decimal text, rounded to whole values where they count time.
int IntAttr(const XmlTag& tag, const char* name, int fallback) {
    const XmlAttribute* a = tag.AttributeByName(name);
    if (a == nullptr) {
        return fallback;
    }
    const double value = StrToFloatZero(a->Value);
    // Values are saturated to the int range before rounding: "1e12" gives 2147483647 and "2.5"
    // rounds to 3.
    if (value >= 2147483647.0) {
        return 2147483647;
    }
    return value <= -2147483648.0 ? -2147483647 - 1 : static_cast<int>(std::lround(value));
}

uint32_t MsAttr(const XmlTag& tag, const char* name) {
    const int value = IntAttr(tag, name, 0);
    // Negative times become 0, which turns throwing, expiry or emission grouping off for that
    // field.
    return value < 0 ? 0u : static_cast<uint32_t>(value);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleEffect& effect, ParticleTemplate& particleTemplate)
    : effect_(effect), template_(particleTemplate) {}

RandomSource& ParticleSystem::Random() const { return effect_.Random(); }

void ParticleSystem::LoadFromTag(const XmlTag& tag) {
    if (const XmlAttribute* position = tag.AttributeByName("Position")) {
        Position = StrToVect(position->Value);
    }
    InitParticles = IntAttr(tag, "InitParticles", 0);
    if (const XmlAttribute* interval = tag.AttributeByName("InitInterval")) {
        const std::string text = Trim(interval->Value);
        // A value starting with '/' selects the automatic interval: "/4" sets divisor 4, and the
        // interval itself is computed in Init.
        AutoInterval = !text.empty() && text.front() == '/';
        if (AutoInterval) {
            AutoIntervalDivisor = static_cast<int>(StrToFloatZero(text.substr(1)));
        } else {
            InitInterval = MsAttr(tag, "InitInterval");
        }
    }
    MinParticles = IntAttr(tag, "MinParticles", 0);
    // Without the attribute the count is effectively uncapped.
    MaxParticles = IntAttr(tag, "MaxParticles", 2147483647);
    ThrowInterval = MsAttr(tag, "ThrowInterval");
    ParticlesPerThrow = IntAttr(tag, "ParticlesPerThrow", 0);
    EmissionInterval = MsAttr(tag, "EmissionInterval");
    ThrowsPerEmission = IntAttr(tag, "ThrowsPerEmission", 0);
    MaxLifetime = MsAttr(tag, "MaxLifetime");
    FrameCount = IntAttr(tag, "FrameCount", 0);
    if (const XmlAttribute* resource = tag.AttributeByName("Resource")) {
        // At most kMaxResourceName characters of the trimmed name are kept.
        Resource = Trim(resource->Value).substr(0, kMaxResourceName);
    }
    OutputMode = IntAttr(tag, "OutputMode", 0);
}

uint32_t ParticleSystem::AutomaticInterval() const {
    // Finds the Position parameter by name and uses the first piecewise function of its morph: a
    // path lasting 2000 with "/4" spaces initial particles 500 apart. No such parameter, no
    // piecewise function or a divisor below 1 gives 0.
    const int param = template_.ParamIndex("Position");
    if (param < 0 || AutoIntervalDivisor <= 0) {
        return 0;
    }
    const Morph& morph = *template_.Params[static_cast<size_t>(param)].UsedMorph;
    for (int i = 0; i < morph.FuncCount(); ++i) {
        if (const auto* path = dynamic_cast<const PiecewiseFunc*>(morph.Func(i))) {
            return path->TotalDuration() / static_cast<uint32_t>(AutoIntervalDivisor);
        }
    }
    return 0;
}

void ParticleSystem::Init() {
    if (AutoInterval) {
        InitInterval = AutomaticInterval();
    }
    CreateParticles(InitParticles, true);
}

void ParticleSystem::CreateParticles(int count, bool staggered) {
    const uint32_t now = effect_.CurrentTime();
    for (int k = 0; k < count; ++k) {
        // Offsets grow as k times InitInterval in 64 bits and are capped at the int32 maximum, so
        // a large count cannot overflow.
        const int64_t offset = staggered ? static_cast<int64_t>(k) * InitInterval : 0;
        const int32_t clamped = offset > 2147483647 ? 2147483647 : static_cast<int32_t>(offset);
        particles_.push_back(std::make_unique<Particle>(*this, now, clamped));
    }
    // Every call, initial or thrown and even with count 0, restarts the throw timer.
    lastThrow_ = now;
}

void ParticleSystem::RemoveExpired(uint32_t now) {
    size_t i = 0;
    while (i < particles_.size()) {
        Particle& p = *particles_[i];
        if (!p.Dead()) {
            // Dead particles are not updated again, so their CurrentTime stays at their last
            // update.
            p.Update(now);
        }
        // Unsigned subtraction keeps the age right across tick wrap; expiry needs the age strictly
        // above MaxLifetime.
        const bool expired = MaxLifetime != 0 && p.CurrentTime() - p.Birth() > MaxLifetime;
        // Removal is held back while the list is at or below MinParticles, so dead or expired
        // particles can stay; i advances only when nothing was erased.
        if ((p.Dead() || expired) && static_cast<int>(particles_.size()) > MinParticles) {
            particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool ParticleSystem::CanThrow(uint32_t now) const {
    // The sum is taken in 64 bits; e.g. 95 particles, 10 per throw and a maximum of 100 refuse the
    // throw.
    return ThrowInterval != 0 && now - lastThrow_ >= ThrowInterval &&
           static_cast<int64_t>(particles_.size()) + ParticlesPerThrow <= MaxParticles;
}

void ParticleSystem::Throw(uint32_t now) {
    if (EmissionInterval == 0) {
        if (CanThrow(now)) {
            CreateParticles(ParticlesPerThrow, false);
        }
        return;
    }
    // A new emission begins once EmissionInterval has passed since the last one ended;
    // emissionEnd_ starts at 0, so the first begins once now reaches EmissionInterval.
    if (!emitting_ && now - emissionEnd_ >= EmissionInterval) {
        emitting_ = true;
        throwsDone_ = 0;
    }
    if (emitting_ && CanThrow(now)) {
        CreateParticles(ParticlesPerThrow, false);
        // A ThrowsPerEmission of 0 or less ends each emission after its first throw.
        if (++throwsDone_ >= ThrowsPerEmission) {
            emitting_ = false;
            emissionEnd_ = now;
        }
    }
}

void ParticleSystem::Update(uint32_t now) {
    // Pruning first frees room under MaxParticles for this frame's throw.
    RemoveExpired(now);
    Throw(now);
}

}  // namespace gw
