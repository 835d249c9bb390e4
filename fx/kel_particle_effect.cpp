/*
 * Loads a particle effect from XML text. The text is parsed, then AnalyzeXML reads the
 * ParticleEffect tag's attributes and four required sections in a fixed order, functions, morphs,
 * particle templates and systems, each resolving names against those read before it. The parsed
 * document is kept shared, so Clone builds a new effect by analysing it again without reparsing.
 * At run time Start sets the clock and starts the morphs, Init and Update drive each system and
 * total their particles, and Update marks the effect finished by lifetime or by particle count.
 */
#include "fx/kel_particle_effect.h"

#include <cmath>

#include "core/kel_exception.h"
#include "core/kel_parser.h"
#include "core/xml_text.h"
#include "fx/morph_xml.h"

namespace gw {
namespace {

const char* const kAnalyze = "[TKelParticleEffect.AnalyzeXML]: ";

}  // namespace

TKelParticleEffect::TKelParticleEffect(RandomSource& random) : random_(random) {}

TKelParticleEffect::~TKelParticleEffect() = default;

void TKelParticleEffect::LoadFromText(std::string_view text, const std::string& name) {
    // Blank text is refused before any parsing.
    if (Trim(text).empty()) {
        throw KelException("[TKelParticleEffect.LoadFromStream]: Invalid effect \"" + name + "\"");
    }
    auto document = std::make_shared<TKelParser>();
    document->LoadFromText(text);
    AnalyzeXML(*document, name);
    // The document is stored only after analysis succeeds, so a failed load leaves document_ and
    // documentName_ as they were.
    document_ = std::move(document);
    documentName_ = name;
}

std::unique_ptr<TKelParticleEffect> TKelParticleEffect::Clone() const {
    auto copy = std::make_unique<TKelParticleEffect>(random_);
    // An effect that never loaded clones to an empty effect.
    if (document_) {
        copy->AnalyzeXML(*document_, documentName_);
        // Copies share one parsed document; only the objects built from it are separate.
        copy->document_ = document_;
        copy->documentName_ = documentName_;
    }
    return copy;
}

const TKelXMLTag& TKelParticleEffect::RequiredSection(const TKelXMLTag& effect, const char* section,
                                                      const std::string& name) const {
    const TKelXMLTag* tag = effect.TagByName(section);
    if (tag == nullptr) {
        throw KelException(std::string(kAnalyze) + "Effect \"" + name + "\" XML description has no <" + section +
                           "> tag");
    }
    return *tag;
}

void TKelParticleEffect::AnalyzeXML(const TKelXMLTag& root, const std::string& name) {
    const TKelXMLTag* effect = root.TagByName("ParticleEffect");
    if (effect == nullptr) {
        throw KelException(std::string(kAnalyze) + "Effect \"" + name + "\" XML description has no <ParticleEffect> tag");
    }
    const TKelParserAttribute* effectName = effect->AttributeByName("Name");
    if (effectName == nullptr) {
        throw KelException(std::string(kAnalyze) + "Tag <ParticleEffect> has no \"Name\" attribute");
    }
    Name = effectName->Value;
    if (const TKelParserAttribute* lifetime = effect->AttributeByName("Lifetime")) {
        // Rounded to the nearest millisecond, so 1500.4 gives 1500; without the attribute Lifetime
        // keeps its previous value.
        Lifetime = static_cast<int32_t>(std::lround(StrToFloatZero(lifetime->Value)));
    }
    if (const TKelParserAttribute* minimum = effect->AttributeByName("MinParticles")) {
        HasMinParticles = true;
        // Truncated rather than rounded, so 2.9 gives 2.
        MinParticles = static_cast<int>(StrToFloatZero(minimum->Value));
    }
    // All four sections are checked before any is read, so a missing one throws before anything is
    // built.
    const TKelXMLTag& functions = RequiredSection(*effect, "Functions", name);
    const TKelXMLTag& morphs = RequiredSection(*effect, "Morphs", name);
    const TKelXMLTag& particles = RequiredSection(*effect, "Particles", name);
    const TKelXMLTag& systems = RequiredSection(*effect, "ParticleSystems", name);
    for (int i = 0; i < functions.TagCount(); ++i) {
        // Functions come first because morphs look them up in functions_, and templates then look
        // up morphs in morphs_.
        CreateMorphFuncByTag(*functions.GetTag(i), functions_);
    }
    for (int i = 0; i < morphs.TagCount(); ++i) {
        CreateMorphByTag(*morphs.GetTag(i), functions_, morphs_);
    }
    for (int i = 0; i < particles.TagCount(); ++i) {
        auto particleTemplate = std::make_unique<TKelParticleTemplate>();
        particleTemplate->LoadFromTag(*particles.GetTag(i), morphs_);
        templates_.Add(std::move(particleTemplate));
    }
    ReadSystems(systems);
}

void TKelParticleEffect::ReadSystems(const TKelXMLTag& section) {
    const char* const prefix = "[TKelParticleSystem.LoadFromTag]: ";
    for (int i = 0; i < section.TagCount(); ++i) {
        const TKelXMLTag& tag = *section.GetTag(i);
        const TKelParserAttribute* name = tag.AttributeByName("Name");
        if (name == nullptr) {
            throw KelException(std::string(prefix) + "<ParticleSystem> tag has no \"Name\" attribute");
        }
        const TKelParserAttribute* templateName = tag.AttributeByName("Template");
        if (templateName == nullptr) {
            throw KelException(std::string(prefix) + "<ParticleSystem> tag has no \"Template\" attribute");
        }
        // Template names are resolved only among the templates of this effect.
        TKelParticleTemplate* particleTemplate = templates_.Find(templateName->Value);
        if (particleTemplate == nullptr) {
            throw KelException(std::string(prefix) + "<ParticleSystem> tag \"Template\" attribute contains unknown template name \"" +
                               templateName->Value + "\"");
        }
        auto system = std::make_unique<TKelParticleSystem>(*this, *particleTemplate);
        system->Name = name->Value;
        system->LoadFromTag(tag);
        systems_.Add(std::move(system));
    }
}

void TKelParticleEffect::Start(uint32_t now) {
    startTime_ = now;
    currentTime_ = now;
    finished_ = false;
    for (int i = 0; i < morphs_.Count(); ++i) {
        morphs_.At(i)->Start(now, random_);
    }
}

void TKelParticleEffect::Init() {
    for (int i = 0; i < systems_.Count(); ++i) {
        systems_.At(i)->Init();
    }
    // The count is totalled only after every system has been initialised.
    particleCount_ = 0;
    for (int i = 0; i < systems_.Count(); ++i) {
        particleCount_ += systems_.At(i)->ParticleCount();
    }
}

void TKelParticleEffect::Update(uint32_t now) {
    // The signed difference handles clock wraparound; a time before startTime_ gives a negative
    // value, and the update is skipped with time and counts left as they were.
    if (static_cast<int32_t>(now - startTime_) < 0) {
        return;
    }
    currentTime_ = now;
    particleCount_ = 0;
    for (int i = 0; i < systems_.Count(); ++i) {
        systems_.At(i)->Update(now);
        particleCount_ += systems_.At(i)->ParticleCount();
    }
    // Finished when the age reaches Lifetime, which a negative Lifetime never does, or, with
    // MinParticles set, when the count falls to it or below; MinParticles 0 ends the effect once
    // every system is empty.
    finished_ = (Lifetime >= 0 && static_cast<int64_t>(Age()) >= Lifetime) ||
                (HasMinParticles && particleCount_ <= MinParticles);
}

}  // namespace gw
