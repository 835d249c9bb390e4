#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fx/kel_morph.h"
#include "fx/kel_particle_system.h"
#include "fx/kel_particle_template.h"

namespace gw {

class RandomSource;
class TKelParser;
using TKelParticleSystemLib = TKelStaticCollection<TKelParticleSystem>;

// A whole effect of an effect file: function and morph libraries, particle templates and the
// systems that emit them. Loaded once per file, cloned per use, started, updated every frame.
class TKelParticleEffect {
public:
    explicit TKelParticleEffect(RandomSource& random);
    ~TKelParticleEffect();

    std::string Name;
    // -1 when the file gives none.
    int32_t Lifetime = -1;
    bool HasMinParticles = false;
    int MinParticles = 0;

    // Loads the effect from the text of an effect file; `name` only labels error messages.
    void LoadFromText(std::string_view text, const std::string& name);
    // A fresh, unstarted copy of this effect, rebuilt from the same description.
    std::unique_ptr<TKelParticleEffect> Clone() const;

    void Start(uint32_t now);
    void Init();
    void Update(uint32_t now);

    bool Finished() const { return finished_; }
    uint32_t StartTime() const { return startTime_; }
    uint32_t CurrentTime() const { return currentTime_; }
    uint32_t Age() const { return currentTime_ - startTime_; }
    int ParticleCount() const { return particleCount_; }
    RandomSource& Random() const { return random_; }

    TKelMorphFuncLib& Functions() { return functions_; }
    TKelMorphLib& Morphs() { return morphs_; }
    const TKelParticleTemplateLib& Templates() const { return templates_; }
    const TKelParticleSystemLib& Systems() const { return systems_; }

private:
    void AnalyzeXML(const TKelXMLTag& root, const std::string& name);
    const TKelXMLTag& RequiredSection(const TKelXMLTag& effect, const char* section, const std::string& name) const;
    void ReadSystems(const TKelXMLTag& section);

    RandomSource& random_;
    std::shared_ptr<const TKelParser> document_;
    std::string documentName_;
    TKelMorphFuncLib functions_;
    TKelMorphLib morphs_;
    TKelParticleTemplateLib templates_;
    TKelParticleSystemLib systems_;
    uint32_t startTime_ = 0;
    uint32_t currentTime_ = 0;
    int particleCount_ = 0;
    bool finished_ = false;
};

}  // namespace gw
