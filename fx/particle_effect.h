#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fx/morph.h"
#include "fx/particle_system.h"
#include "fx/particle_template.h"

namespace gw {

class RandomSource;
class XmlParser;
using ParticleSystemLib = StaticCollection<ParticleSystem>;

// A whole effect of an effect file: function and morph libraries, particle templates and the
// systems that emit them. Loaded once per file, cloned per use, started, updated every frame.
class ParticleEffect {
public:
    explicit ParticleEffect(RandomSource& random);
    ~ParticleEffect();

    std::string Name;
    // -1 when the file gives none.
    int32_t Lifetime = -1;
    bool HasMinParticles = false;
    int MinParticles = 0;

    // Loads the effect from the text of an effect file; `name` only labels error messages.
    void LoadFromText(std::string_view text, const std::string& name);
    // A fresh, unstarted copy of this effect, rebuilt from the same description.
    std::unique_ptr<ParticleEffect> Clone() const;

    void Start(uint32_t now);
    void Init();
    void Update(uint32_t now);

    bool Finished() const { return finished_; }
    uint32_t StartTime() const { return startTime_; }
    uint32_t CurrentTime() const { return currentTime_; }
    uint32_t Age() const { return currentTime_ - startTime_; }
    int ParticleCount() const { return particleCount_; }
    RandomSource& Random() const { return random_; }

    MorphFuncLib& Functions() { return functions_; }
    MorphLib& Morphs() { return morphs_; }
    const ParticleTemplateLib& Templates() const { return templates_; }
    const ParticleSystemLib& Systems() const { return systems_; }

private:
    void AnalyzeXML(const XmlTag& root, const std::string& name);
    const XmlTag& RequiredSection(const XmlTag& effect, const char* section, const std::string& name) const;
    void ReadSystems(const XmlTag& section);

    RandomSource& random_;
    std::shared_ptr<const XmlParser> document_;
    std::string documentName_;
    MorphFuncLib functions_;
    MorphLib morphs_;
    ParticleTemplateLib templates_;
    ParticleSystemLib systems_;
    uint32_t startTime_ = 0;
    uint32_t currentTime_ = 0;
    int particleCount_ = 0;
    bool finished_ = false;
};

}  // namespace gw
