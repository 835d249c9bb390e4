#pragma once

#include <string>
#include <vector>

#include "fx/kel_morph.h"
#include "fx/morph_xml.h"

namespace gw {

class TKelParticleEffect;
class TKelXMLTag;

// One property set on a morph when a particle is born.
struct InitProperty {
    MorphProperty Target = MorphProperty::Position;
    int FuncIndex = -1;
    int ParamIndex = 0;
    PropertyValue Value;
    // For a value copied from elsewhere: a parameter of the template, else a library morph.
    int SourceParam = -1;
    TKelMorph* SourceMorph = nullptr;
};

// The morph an <InitMorph> works on: the particle's own morph of a parameter of the template,
// or a morph of the effect's library.
struct InitMorph {
    int Param = -1;
    TKelMorph* LibraryMorph = nullptr;
    std::vector<InitProperty> Properties;
};

struct ParticleParamType {
    std::string Name;
    uint8_t Dim = 2;
    TKelMorph* Morph = nullptr;  // in the effect's library
    bool ClonedMorph = false;
    std::vector<InitMorph> InitMorphs;
    bool HasLiveRange = false;
    TKelVect LiveLow;
    TKelVect LiveHigh;
};

// What every particle of a system carries: an ordered list of parameters, each a morph
// (the first is conventionally "Position").
class TKelParticleTemplate {
public:
    std::string Name;
    std::vector<ParticleParamType> Params;

    // Reads a <Particle> element; morphs are looked up in `morphs`.
    void LoadFromTag(const TKelXMLTag& tag, TKelMorphLib& morphs);
    int ParamIndex(const std::string& name) const;

private:
    void AddParamTypeByTag(const TKelXMLTag& tag, TKelMorphLib& morphs);
    void ReadInitMorphs(const TKelXMLTag& tag, ParticleParamType& param, TKelMorphLib& morphs);
    InitProperty ReadInitProperty(const TKelXMLTag& tag, const TKelMorph& morph, TKelMorphLib& morphs);
};

using TKelParticleTemplateLib = TKelStaticCollection<TKelParticleTemplate>;

}  // namespace gw
