#pragma once

#include <string>

#include "fx/morph.h"

namespace gw {

class XmlTag;

// Reads one <Function> element into the library and returns the new function.
MorphFunc* CreateMorphFuncByTag(const XmlTag& tag, MorphFuncLib& functions);

// Reads one <UsedMorph> element (its <Functions> and <Properties>) into the library.
Morph* CreateMorphByTag(const XmlTag& tag, const MorphFuncLib& functions, MorphLib& morphs);

// A property value of an effect file: a constant vector, a random range "v1..v2", or the name of
// something whose value is taken (a function, another parameter or morph).
struct PropertyValue {
    enum class Kind { Constant, Range, Reference };
    Kind Type = Kind::Constant;
    Vect Low;
    Vect High;
    std::string Reference;
};

// Parses a value; `isReference` says whether a plain name is known. A text that is none of the
// three forms fails with the vector conversion message.
template <class IsReference>
PropertyValue ParsePropertyValue(const std::string& text, IsReference isReference);

// Resolves "Position", "Rotation", "Scale", "StartTime" or "function.parameter" against a morph;
// false for any other name.
bool ResolveMorphTarget(const Morph& morph, const std::string& name, MorphProperty& target, int& funcIndex,
                        int& paramIndex);

// Applies a parsed value to a morph property: constants at once (a vector of length 0 is
// ignored), ranges and function references as bindings.
void BindMorphProperty(Morph& morph, MorphProperty target, int funcIndex, int paramIndex,
                       const PropertyValue& value);

PropertyValue ParseVectorValue(const std::string& text);

template <class IsReference>
PropertyValue ParsePropertyValue(const std::string& text, IsReference isReference) {
    if (isReference(text)) {
        PropertyValue value;
        value.Type = PropertyValue::Kind::Reference;
        value.Reference = text;
        return value;
    }
    return ParseVectorValue(text);
}

}  // namespace gw
