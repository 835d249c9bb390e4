/*
 * Builds library functions and morphs from the elements of an effect file. CreateMorphFuncByTag
 * checks Dim and Type, builds the concrete function from its attributes and adds it to the
 * function library. CreateMorphByTag sets a morph's dimension and attaches the library functions
 * listed under <Functions>. It then applies each <Property>: camera and rotation settings
 * directly, and other names resolved to a property or function parameter and bound as a constant,
 * a random range or a reference to one of the morph's functions. The order matters, because
 * property names and references resolve only against functions already attached.
 */
#include "fx/morph_xml.h"

#include <cmath>

#include "core/game_error.h"
#include "core/xml_tag.h"
#include "core/xml_text.h"
#include "fx/periodic_func.h"
#include "fx/piecewise_func.h"
#include "fx/number_text.h"

namespace gw {
namespace {

std::string AttrOr(const XmlTag& tag, const char* name, const std::string& fallback = {}) {
    // A missing attribute gives the fallback, which is empty by default.
    const XmlAttribute* a = tag.AttributeByName(name);
    return a != nullptr ? a->Value : fallback;
}

Vect VectAttr(const XmlTag& tag, const char* name) {
    const XmlAttribute* a = tag.AttributeByName(name);
    // A missing attribute gives a default Vect.
    return a != nullptr ? StrToVect(a->Value) : Vect{};
}

std::unique_ptr<MorphFunc> CreateFuncOfType(const XmlTag& tag, const std::string& type, uint8_t dim) {
    // Type is matched case-insensitively, so "Parabolic" and "parabolic" build the same class.
    const std::string kind = LowerText(type);
    if (kind == "constant") {
        auto f = std::make_unique<ConstantFunc>();
        f->Value = VectAttr(tag, "Value");
        return f;
    }
    if (kind == "parabolic") {
        auto f = std::make_unique<ParabolicFunc>();
        f->StartPosition = VectAttr(tag, "StartPosition");
        f->StartVelocity = VectAttr(tag, "StartVelocity");
        f->Acceleration = VectAttr(tag, "Acceleration");
        return f;
    }
    if (kind == "periodic") {
        auto f = std::make_unique<PeriodicFunc>();
        const char* params[] = {"XParam", "YParam", "ZParam"};
        // Only the first dim expressions are read; components above dim keep their defaults.
        for (size_t k = 0; k < dim; ++k) {
            f->Components[k] = ParsePeriodicExpression(AttrOr(tag, params[k]));
        }
        return f;
    }
    if (kind == "piecewise") {
        auto f = std::make_unique<PiecewiseFunc>();
        // Dim is set before the script runs; the other kinds get theirs from the caller after
        // return.
        f->Dim = dim;
        f->RunScript(AttrOr(tag, "Script"));
        return f;
    }
    throw GameError("[CreateMorphFuncByTag]: Invalid <Function> tag \"Type\" attribute value");
}

uint8_t ReadDim(const std::string& text, const std::string& message) {
    int dim = 0;
    // Text that fails to parse, or a value outside 1 to 3, throws the caller's message.
    if (!ParseIntText(text, dim) || dim < 1 || dim > 3) {
        throw GameError(message);
    }
    return static_cast<uint8_t>(dim);
}

void AddFunctionsByTag(Morph& morph, const XmlTag& list, const MorphFuncLib& functions) {
    for (int i = 0; i < list.TagCount(); ++i) {
        const XmlTag& child = *list.GetTag(i);
        // Any child other than <Function> is an error here.
        if (child.Name != "Function") {
            throw GameError("[TKelMorph.AddFuncByTag]: <Functions> tag contains invalid child tag <" +
                               child.Name + ">");
        }
        const XmlAttribute* name = child.AttributeByName("Name");
        if (name == nullptr) {
            throw GameError("[TKelMorph.AddFuncByTag]: <Function> tag has no \"Name\" attribute");
        }
        MorphFunc* source = functions.Find(name->Value);
        if (source == nullptr) {
            // Names not in the library are skipped without error.
            continue;
        }
        // Only the exact text "true" gives a private copy; any other value shares the library
        // function.
        const bool added = AttrOr(child, "Clone") == "true" ? morph.AddClonedFunc(*source) : morph.AddFunc(source);
        const XmlAttribute* weight = child.AttributeByName("Weight");
        // Weight is applied only when the function was accepted, because only then is the last
        // function the new one.
        if (added && weight != nullptr) {
            morph.Func(morph.FuncCount() - 1)->Weight = static_cast<float>(StrToFloatZero(weight->Value));
        }
    }
}

// Settings of the camera and the rotation pattern; false when `name` is not one of them.
bool SetMorphSetting(Morph& morph, const std::string& name, const std::string& value) {
    if (name == "RotationPattern") {
        morph.AxisTurns.SetRotationPattern(value);
    } else if (name == "ViewportWidth") {
        // The number is truncated and then halved with integer division: "801" gives 400.
        morph.ViewportHalfWidth = static_cast<int>(StrToFloatZero(value)) / 2;
    } else if (name == "ViewportHeight") {
        morph.ViewportHalfHeight = static_cast<int>(StrToFloatZero(value)) / 2;
    } else if (name == "CameraDistance") {
        morph.CameraDistance = static_cast<float>(StrToFloatZero(value));
    } else {
        return false;
    }
    return true;
}

void AddPropertyByTag(Morph& morph, const XmlTag& property) {
    const XmlAttribute* nameAttr = property.AttributeByName("Name");
    if (nameAttr == nullptr) {
        throw GameError("[TKelMorph.AddParamByTag]: <Property> tag has no \"Name\" attribute");
    }
    const std::string& name = nameAttr->Value;
    // Surrounding whitespace is removed before the text is used.
    const std::string text = Trim(property.Text);
    // Camera and rotation-pattern settings are applied directly and are never bound.
    if (SetMorphSetting(morph, name, text)) {
        return;
    }
    MorphProperty target{};
    int funcIndex = -1;
    int paramIndex = 0;
    if (!ResolveMorphTarget(morph, name, target, funcIndex, paramIndex)) {
        throw GameError("[TKelMorph.AddParamByTag]: <Property> tag \"Name\" attribute has invalid value \"" +
                           name + "\"");
    }
    // A text equal to the name of one of the morph's functions becomes a reference instead of
    // being parsed as a vector.
    const auto isFunction = [&](const std::string& s) { return morph.FindFunc(s) >= 0; };
    BindMorphProperty(morph, target, funcIndex, paramIndex, ParsePropertyValue(text, isFunction));
}

}  // namespace

PropertyValue ParseVectorValue(const std::string& text) {
    PropertyValue value;
    const size_t dots = text.find("..");
    if (dots == std::string::npos) {
        // A single vector sets both bounds, so a constant carries its value in Low.
        value.Low = value.High = StrToVect(text);
        return value;
    }
    value.Type = PropertyValue::Kind::Range;
    // The text is split at the first "..": Low is read from the text before it and High from the
    // text after it.
    value.Low = StrToVect(text.substr(0, dots));
    value.High = StrToVect(text.substr(dots + 2));
    return value;
}

bool ResolveMorphTarget(const Morph& morph, const std::string& name, MorphProperty& target, int& funcIndex,
                        int& paramIndex) {
    static const std::pair<const char*, MorphProperty> kNamed[] = {{"Position", MorphProperty::Position},
                                                                   {"Rotation", MorphProperty::Rotation},
                                                                   {"Scale", MorphProperty::Scale},
                                                                   {"StartTime", MorphProperty::StartTime}};
    // Fixed names are checked first; for these, funcIndex and paramIndex keep the values the
    // caller passed.
    for (const auto& [text, property] : kNamed) {
        if (name == text) {
            target = property;
            return true;
        }
    }
    // Otherwise the name is split at the first dot into a function name and a parameter name.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) {
        return false;
    }
    funcIndex = morph.FindFunc(name.substr(0, dot));
    if (funcIndex < 0) {
        return false;
    }
    target = MorphProperty::FuncParam;
    // An unknown parameter name throws from GetParamIdx instead of returning false.
    paramIndex = morph.Func(funcIndex)->GetParamIdx(name.substr(dot + 1));
    return true;
}

void BindMorphProperty(Morph& morph, MorphProperty target, int funcIndex, int paramIndex,
                       const PropertyValue& value) {
    // The binding starts as a random range over Low..High; a reference changes its source below.
    MorphBinding binding{target, funcIndex, paramIndex, BindingSource::RandomRange, value.Low, value.High, -1};
    switch (value.Type) {
        case PropertyValue::Kind::Constant:
            // Skipping a zero vector leaves the property unset: a Scale of 0 keeps the default
            // (1,1,1), and ScaleSet stays false.
            if (VectLength(value.Low, 3) != 0.0f) {
                morph.SetPropertyValue(target, funcIndex, paramIndex, value.Low);
            }
            return;
        case PropertyValue::Kind::Range:
            morph.AddBinding(binding);
            return;
        case PropertyValue::Kind::Reference:
            binding.Source = BindingSource::Function;
            // When the name matches no function, SourceFunc is -1 and ApplyFunctionBindings skips
            // the binding.
            binding.SourceFunc = morph.FindFunc(value.Reference);
            morph.AddBinding(binding);
            return;
    }
}

MorphFunc* CreateMorphFuncByTag(const XmlTag& tag, MorphFuncLib& functions) {
    const XmlAttribute* dimAttr = tag.AttributeByName("Dim");
    // Both attributes must be present before Dim is parsed.
    if (dimAttr == nullptr) {
        throw GameError("[CreateMorphFuncByTag]: <Function> tag has no \"Dim\" attribute");
    }
    const XmlAttribute* typeAttr = tag.AttributeByName("Type");
    if (typeAttr == nullptr) {
        throw GameError("[CreateMorphFuncByTag]: <Function> tag has no \"Type\" attribute");
    }
    const uint8_t dim = ReadDim(dimAttr->Value, "[CreateMorphFuncByTag]: <Function> tag has invalid \"Dim\" attribute value");
    std::unique_ptr<MorphFunc> f = CreateFuncOfType(tag, typeAttr->Value, dim);
    // Name defaults to "_Default"; Dim is written here for every kind, replacing the class
    // default.
    f->Name = AttrOr(tag, "Name", "_Default");
    f->Dim = dim;
    return AddFuncToLib(&functions, std::move(f));
}

Morph* CreateMorphByTag(const XmlTag& tag, const MorphFuncLib& functions, MorphLib& morphs) {
    const XmlAttribute* nameAttr = tag.AttributeByName("Name");
    if (nameAttr == nullptr) {
        throw GameError("[CreateMorphByTag]: <Morph> tag has no \"Name\" attribute");
    }
    const XmlAttribute* dimAttr = tag.AttributeByName("Dim");
    if (dimAttr == nullptr) {
        throw GameError("[CreateMorphByTag]: <Morph> tag has no \"Dim\" attribute");
    }
    auto morph = std::make_unique<Morph>();
    morph->Name = nameAttr->Value;
    // The dimension must be set before functions are attached, because AddFunc refuses functions
    // of another Dim.
    morph->SetDim(ReadDim(dimAttr->Value, "[CreateMorphByTag]: <Morph> tag has invalid \"Dim\" attribute value"));
    if (const XmlAttribute* start = tag.AttributeByName("StartTime")) {
        // StartTime is rounded to whole milliseconds.
        morph->StartTime = static_cast<int32_t>(std::lround(StrToFloatZero(start->Value)));
    }
    if (const XmlTag* list = tag.TagByName("Functions")) {
        AddFunctionsByTag(*morph, *list, functions);
    }
    if (const XmlTag* list = tag.TagByName("Properties")) {
        for (int i = 0; i < list->TagCount(); ++i) {
            // Children other than <Property> are skipped here, whereas a wrong child under
            // <Functions> throws.
            if (list->GetTag(i)->Name == "Property") {
                AddPropertyByTag(*morph, *list->GetTag(i));
            }
        }
    }
    return AddMorphToLib(&morphs, std::move(morph));
}

}  // namespace gw
