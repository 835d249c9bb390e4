#pragma once

#include <string>
#include <vector>

#include "fx/morph.h"
#include "fx/morph_xml.h"

namespace gw {

class ParticleEffect;
class XmlTag;

// One property set on a morph when a particle is born.
struct InitProperty {
    MorphProperty Target = MorphProperty::Position;
    int FuncIndex = -1;
    int ParamIndex = 0;
    PropertyValue Value;
    // For a value copied from elsewhere: a parameter of the template, else a library morph.
    int SourceParam = -1;
    Morph* SourceMorph = nullptr;
};

// The morph an <InitMorph> works on: the particle's own morph of a parameter of the template,
// or a morph of the effect's library.
struct InitMorph {
    int Param = -1;
    Morph* LibraryMorph = nullptr;
    std::vector<InitProperty> Properties;
};

struct ParticleParamType {
    std::string Name;
    uint8_t Dim = 2;
    Morph* UsedMorph = nullptr;  // in the effect's library
    bool ClonedMorph = false;
    std::vector<InitMorph> InitMorphs;
    bool HasLiveRange = false;
    Vect LiveLow;
    Vect LiveHigh;
};

// What every particle of a system carries: an ordered list of parameters, each a morph
// (the first is conventionally "Position").
class ParticleTemplate {
public:
    std::string Name;
    std::vector<ParticleParamType> Params;

    // Reads a <ParticleAt> element; morphs are looked up in `morphs`.
    void LoadFromTag(const XmlTag& tag, MorphLib& morphs);
    int ParamIndex(const std::string& name) const;

private:
    void AddParamTypeByTag(const XmlTag& tag, MorphLib& morphs);
    void ReadInitMorphs(const XmlTag& tag, ParticleParamType& param, MorphLib& morphs);
    InitProperty ReadInitProperty(const XmlTag& tag, const Morph& morph, MorphLib& morphs);
};

using ParticleTemplateLib = StaticCollection<ParticleTemplate>;

}  // namespace gw
