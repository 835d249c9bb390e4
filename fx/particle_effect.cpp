/*
 * Loads a particle effect from effect-file XML and runs it. AnalyzeXML builds, in this order, the
 * function library, the morph library (which refers to functions), the particle templates (which
 * refer to morphs) and the particle systems (which look up templates by name). The parsed document
 * is kept once analysis returns, and Clone rebuilds independent libraries from it. A user calls
 * Start, then Init, then Update each frame; Update sums the particle counts and decides when the
 * effect is finished.
 */
#include "fx/particle_effect.h"

#include <cmath>

#include "core/game_error.h"
#include "core/xml_parser.h"
#include "core/xml_text.h"
#include "fx/morph_xml.h"

namespace gw {
namespace {

const char* const kAnalyze = "[TKelParticleEffect.AnalyzeXML]: ";

}  // namespace

ParticleEffect::ParticleEffect(RandomSource& random) : random_(random) {}

ParticleEffect::~ParticleEffect() = default;

void ParticleEffect::LoadFromText(std::string_view text, const std::string& name) {
    // Blank text fails here with the load message instead of reaching the parser.
    if (Trim(text).empty()) {
        throw GameError("[TKelParticleEffect.LoadFromStream]: Invalid effect \"" + name + "\"");
    }
    auto document = std::make_shared<XmlParser>();
    document->LoadFromText(text);
    AnalyzeXML(*document, name);
    // Stored only after AnalyzeXML returns, so Clone rebuilds from a document that analysed
    // without error.
    document_ = std::move(document);
    documentName_ = name;
}

std::unique_ptr<ParticleEffect> ParticleEffect::Clone() const {
    auto copy = std::make_unique<ParticleEffect>(random_);
    // An effect that was never loaded clones to one with empty libraries.
    if (document_) {
        // Analysing again gives the copy its own morphs, templates and systems; only the parsed
        // document is shared through the shared_ptr, and the random source is the same reference.
        copy->AnalyzeXML(*document_, documentName_);
        copy->document_ = document_;
        copy->documentName_ = documentName_;
    }
    return copy;
}

// Looks up a section by name in the effect tag and throws, naming the effect, when it is absent.
const XmlTag& ParticleEffect::RequiredSection(const XmlTag& effect, const char* section,
                                                      const std::string& name) const {
    const XmlTag* tag = effect.TagByName(section);
    if (tag == nullptr) {
        throw GameError(std::string(kAnalyze) + "Effect \"" + name + "\" XML description has no <" + section +
                           "> tag");
    }
    return *tag;
}

void ParticleEffect::AnalyzeXML(const XmlTag& root, const std::string& name) {
    const XmlTag* effect = root.TagByName("ParticleEffect");
    if (effect == nullptr) {
        throw GameError(std::string(kAnalyze) + "Effect \"" + name + "\" XML description has no <ParticleEffect> tag");
    }
    const XmlAttribute* effectName = effect->AttributeByName("Name");
    if (effectName == nullptr) {
        throw GameError(std::string(kAnalyze) + "Tag <ParticleEffect> has no \"Name\" attribute");
    }
    Name = effectName->Value;
    if (const XmlAttribute* lifetime = effect->AttributeByName("Lifetime")) {
        // Lifetime is decimal text rounded to the nearest whole value, e.g. "1500.6" gives 1501.
        Lifetime = static_cast<int32_t>(std::lround(StrToFloatZero(lifetime->Value)));
    }
    if (const XmlAttribute* minimum = effect->AttributeByName("MinParticles")) {
        HasMinParticles = true;
        // MinParticles is truncated, not rounded: "2.9" gives 2.
        MinParticles = static_cast<int>(StrToFloatZero(minimum->Value));
    }
    // All four sections are checked before any is read, so a missing one fails before any library
    // is filled.
    const XmlTag& functions = RequiredSection(*effect, "Functions", name);
    const XmlTag& morphs = RequiredSection(*effect, "Morphs", name);
    const XmlTag& particles = RequiredSection(*effect, "Particles", name);
    const XmlTag& systems = RequiredSection(*effect, "ParticleSystems", name);
    // Order matters: morphs are created against functions_, templates against morphs_, and
    // ReadSystems looks templates up in templates_.
    for (int i = 0; i < functions.TagCount(); ++i) {
        CreateMorphFuncByTag(*functions.GetTag(i), functions_);
    }
    for (int i = 0; i < morphs.TagCount(); ++i) {
        CreateMorphByTag(*morphs.GetTag(i), functions_, morphs_);
    }
    for (int i = 0; i < particles.TagCount(); ++i) {
        auto particleTemplate = std::make_unique<ParticleTemplate>();
        particleTemplate->LoadFromTag(*particles.GetTag(i), morphs_);
        templates_.Add(std::move(particleTemplate));
    }
    ReadSystems(systems);
}

void ParticleEffect::ReadSystems(const XmlTag& section) {
    const char* const prefix = "[TKelParticleSystem.LoadFromTag]: ";
    for (int i = 0; i < section.TagCount(); ++i) {
        const XmlTag& tag = *section.GetTag(i);
        const XmlAttribute* name = tag.AttributeByName("Name");
        if (name == nullptr) {
            throw GameError(std::string(prefix) + "<ParticleSystem> tag has no \"Name\" attribute");
        }
        const XmlAttribute* templateName = tag.AttributeByName("Template");
        if (templateName == nullptr) {
            throw GameError(std::string(prefix) + "<ParticleSystem> tag has no \"Template\" attribute");
        }
        // Every template is loaded before any system is read, so a system may name a template
        // defined anywhere in the file.
        ParticleTemplate* particleTemplate = templates_.Find(templateName->Value);
        if (particleTemplate == nullptr) {
            throw GameError(std::string(prefix) + "<ParticleSystem> tag \"Template\" attribute contains unknown template name \"" +
                               templateName->Value + "\"");
        }
        auto system = std::make_unique<ParticleSystem>(*this, *particleTemplate);
        system->Name = name->Value;
        system->LoadFromTag(tag);
        systems_.Add(std::move(system));
    }
}

void ParticleEffect::Start(uint32_t now) {
    startTime_ = now;
    currentTime_ = now;
    finished_ = false;
    // Starting the library morphs resets the shared morphs that every particle without a cloned
    // morph evaluates.
    for (int i = 0; i < morphs_.Count(); ++i) {
        morphs_.At(i)->Start(now, random_);
    }
}

void ParticleEffect::Init() {
    for (int i = 0; i < systems_.Count(); ++i) {
        systems_.At(i)->Init();
    }
    // Counted only after every system has created its initial particles.
    particleCount_ = 0;
    for (int i = 0; i < systems_.Count(); ++i) {
        particleCount_ += systems_.At(i)->ParticleCount();
    }
}

void ParticleEffect::Update(uint32_t now) {
    // The signed difference skips a `now` before the start and stays correct when the 32-bit tick
    // counter wraps: start 4294967290 and now 6 give 12.
    if (static_cast<int32_t>(now - startTime_) < 0) {
        return;
    }
    currentTime_ = now;
    particleCount_ = 0;
    for (int i = 0; i < systems_.Count(); ++i) {
        systems_.At(i)->Update(now);
        particleCount_ += systems_.At(i)->ParticleCount();
    }
    // Age is widened to 64 bits so it is compared with the signed Lifetime without unsigned
    // conversion; a MinParticles of 0 finishes the effect once no particle is left.
    finished_ = (Lifetime >= 0 && static_cast<int64_t>(Age()) >= Lifetime) ||
                (HasMinParticles && particleCount_ <= MinParticles);
}

}  // namespace gw
