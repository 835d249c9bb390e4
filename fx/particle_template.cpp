/*
 * Builds a particle template from a <Particle> tag: each <Parameter> child becomes one
 * ParticleParamType bound to a library morph, with optional init morphs and a live range.
 * Parameters are appended in file order and that order is their index, which Particle and
 * ReadParticleLook read by position. Names inside init morphs are resolved here, once, to a
 * parameter index or a library morph pointer, so particles only follow indices and pointers. Any
 * unknown tag, name or bad value throws GameError.
 */
#include "fx/particle_template.h"

#include "core/game_error.h"
#include "core/xml_tag.h"
#include "core/xml_text.h"
#include "fx/number_text.h"

namespace gw {
namespace {

const char* const kAddParam = "[TKelParticleTemplate.AddParamTypeByTag]: ";

[[noreturn]] void InvalidChild(const std::string& parent, const std::string& child) {
    throw GameError(std::string(kAddParam) + "<" + parent + "> tag contains invalid tag <" + child + ">");
}

void ReadLiveRange(const std::string& text, ParticleParamType& param) {
    const std::string t = Trim(text);
    // The text is two vectors joined by ")-(": "(0,0)-(640,480)" splits at 4, so split + 1 keeps
    // "(0,0)" with its ')' and split + 2 starts "(640,480)" at its '('.
    const size_t split = t.find(")-(");
    if (split == std::string::npos || !TryStrToVect(t.substr(0, split + 1), param.LiveLow) ||
        !TryStrToVect(t.substr(split + 2), param.LiveHigh)) {
        throw GameError(std::string(kAddParam) + "<LiveValue> tag value \"" + text + "\" has invalid syntax");
    }
    // Set only after both bounds parse; a bad range throws instead.
    param.HasLiveRange = true;
}

}  // namespace

// Linear search where the first parameter with the name wins; -1 when none matches.
int ParticleTemplate::ParamIndex(const std::string& name) const {
    for (size_t i = 0; i < Params.size(); ++i) {
        if (Params[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ParticleTemplate::LoadFromTag(const XmlTag& tag, MorphLib& morphs) {
    const XmlAttribute* name = tag.AttributeByName("Name");
    if (name == nullptr) {
        throw GameError("[TKelParticleTemplate.LoadFromTag]: <Particle> tag has no \"Name\" attribute");
    }
    Name = name->Value;
    for (int i = 0; i < tag.TagCount(); ++i) {
        const XmlTag& child = *tag.GetTag(i);
        if (child.Name != "Parameter") {
            throw GameError("[TKelParticleTemplate.LoadFromTag]: <Particle> tag contains invalid tag <" +
                               child.Name + ">");
        }
        AddParamTypeByTag(child, morphs);
    }
}

void ParticleTemplate::AddParamTypeByTag(const XmlTag& tag, MorphLib& morphs) {
    ParticleParamType param;
    const XmlAttribute* name = tag.AttributeByName("Name");
    if (name == nullptr) {
        throw GameError(std::string(kAddParam) + "<Parameter> tag has no \"Name\" attribute");
    }
    const XmlAttribute* dim = tag.AttributeByName("Dim");
    int dimValue = 0;
    if (dim == nullptr) {
        throw GameError(std::string(kAddParam) + "<Parameter> tag has no \"Dim\" attribute");
    }
    // Dim must be exactly an integer from 1 to 3: "2.0" fails because the text does not end after
    // the digits, and "4" is out of range.
    if (!ParseIntText(dim->Value, dimValue) || dimValue < 1 || dimValue > 3) {
        throw GameError(std::string(kAddParam) + "<Parameter> tag has invalid \"Dim\" attribute value");
    }
    param.Name = name->Value;
    param.Dim = static_cast<uint8_t>(dimValue);
    const XmlAttribute* morph = tag.AttributeByName("Morph");
    // A missing Morph attribute and an unknown name both fail below; the message then shows an
    // empty name.
    param.UsedMorph = morph != nullptr ? morphs.Find(morph->Value) : nullptr;
    if (param.UsedMorph == nullptr) {
        throw GameError(std::string(kAddParam) + "<Parameter> tag \"Morph\" attribute contains unknown Morph name \"" +
                           (morph != nullptr ? morph->Value : std::string()) + "\"");
    }
    const XmlAttribute* cloned = tag.AttributeByName("ClonedMorph");
    // Only the exact text "true" clones.
    param.ClonedMorph = cloned != nullptr && cloned->Value == "true";
    // Appended before its children are read, so an init morph or a property reference can name
    // this parameter itself.
    Params.push_back(param);
    ParticleParamType& added = Params.back();
    for (int i = 0; i < tag.TagCount(); ++i) {
        const XmlTag& child = *tag.GetTag(i);
        if (child.Name == "InitMorphs") {
            ReadInitMorphs(child, added, morphs);
        } else if (child.Name == "LiveValue") {
            ReadLiveRange(child.Text, added);
        } else {
            InvalidChild("Parameter", child.Name);
        }
    }
}

void ParticleTemplate::ReadInitMorphs(const XmlTag& tag, ParticleParamType& param, MorphLib& morphs) {
    for (int i = 0; i < tag.TagCount(); ++i) {
        const XmlTag& child = *tag.GetTag(i);
        if (child.Name != "InitMorph") {
            InvalidChild("InitMorphs", child.Name);
        }
        const XmlAttribute* name = child.AttributeByName("Name");
        const std::string morphName = name != nullptr ? name->Value : std::string();
        InitMorph init;
        init.Param = ParamIndex(morphName);
        // An init morph named after this parameter's own morph targets this parameter, so a cloned
        // morph is set up on each particle's own copy.
        if (init.Param < 0 && param.UsedMorph->Name == morphName) {
            init.Param = static_cast<int>(Params.size()) - 1;
        }
        // Otherwise the library morph of that name is used, shared by every particle.
        init.LibraryMorph = init.Param < 0 ? morphs.Find(morphName) : nullptr;
        if (init.Param < 0 && init.LibraryMorph == nullptr) {
            throw GameError(std::string(kAddParam) + "<InitMorph> tag \"Name\" attribute contains unknown Morph name \"" +
                               morphName + "\"");
        }
        // Property names are checked against this morph at load time.
        const Morph& target = init.Param >= 0 ? *Params[static_cast<size_t>(init.Param)].UsedMorph : *init.LibraryMorph;
        for (int j = 0; j < child.TagCount(); ++j) {
            const XmlTag& property = *child.GetTag(j);
            if (property.Name != "Property") {
                InvalidChild("InitMorph", property.Name);
            }
            init.Properties.push_back(ReadInitProperty(property, target, morphs));
        }
        param.InitMorphs.push_back(std::move(init));
    }
}

InitProperty ParticleTemplate::ReadInitProperty(const XmlTag& tag, const Morph& morph,
                                                    MorphLib& morphs) {
    const XmlAttribute* name = tag.AttributeByName("Name");
    const std::string propertyName = name != nullptr ? name->Value : std::string();
    InitProperty property;
    // ResolveMorphTarget fills the target, function and parameter indices from the name; a
    // function-parameter target with an index below 1 is refused as well.
    if (!ResolveMorphTarget(morph, propertyName, property.Target, property.FuncIndex, property.ParamIndex) ||
        (property.Target == MorphProperty::FuncParam && property.ParamIndex < 1)) {
        throw GameError(std::string(kAddParam) + "<Property> tag \"Name\" attribute has invalid value \"" +
                           propertyName + "\"");
    }
    // A value counts as a reference when it names a parameter loaded so far, this one included, or
    // a library morph.
    const auto isReference = [&](const std::string& s) { return ParamIndex(s) >= 0 || morphs.Find(s) != nullptr; };
    property.Value = ParsePropertyValue(Trim(tag.Text), isReference);
    if (property.Value.Type == PropertyValue::Kind::Reference) {
        property.SourceParam = ParamIndex(property.Value.Reference);
        // SourceMorph is looked up only when no parameter matches, so a parameter name shadows a
        // library morph of the same name.
        property.SourceMorph = property.SourceParam < 0 ? morphs.Find(property.Value.Reference) : nullptr;
    }
    return property;
}

}  // namespace gw
