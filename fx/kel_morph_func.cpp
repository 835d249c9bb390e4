/*
 * Implements the base morph function and two kinds of it: a constant vector and a quadratic in
 * time. Parameters are found by name through GetParamIdx and set by index through SetParam. Index
 * 0 is Weight on the base, each kind numbers its own parameters from 1 and passes any other name
 * or index down to the base, which throws KelException. Clone makes an empty object of the same
 * kind with CreateSame, copies into it with Assign and marks it Cloned.
 */
#include "fx/kel_morph_func.h"

#include <array>

#include "core/kel_exception.h"

namespace gw {

// The base copies only the shared fields and accepts any source; the kinds below return false for
// a source of another kind.
bool TKelMorphFunc::Assign(const TKelMorphFunc& source) {
    CopyBase(source);
    return true;
}

void TKelMorphFunc::CopyBase(const TKelMorphFunc& source) {
    Name = source.Name;
    Dim = source.Dim;
    Cloned = source.Cloned;
    Weight = source.Weight;
}

int TKelMorphFunc::GetParamIdx(const std::string& paramName) const {
    if (paramName == "Weight") {
        return 0;
    }
    ThrowBadParamName(paramName);
}

void TKelMorphFunc::SetParam(int index, const TKelVect& value) {
    // The base knows only index 0; any other index that reaches it throws.
    if (index != 0) {
        ThrowBadParamIndex(index);
    }
    Weight = value.x;
}

void TKelMorphFunc::SetParamByName(const std::string& paramName, const TKelVect& value) {
    SetParam(GetParamIdx(paramName), value);
}

std::unique_ptr<TKelMorphFunc> TKelMorphFunc::Clone() const {
    std::unique_ptr<TKelMorphFunc> copy = CreateSame();
    copy->Assign(*this);
    // Set after Assign, which copied the source's flag, so every clone ends up marked.
    copy->Cloned = true;
    return copy;
}

void TKelMorphFunc::ThrowBadParamName(const std::string& paramName) const {
    throw KelException(std::string("[TKelMorphFunc.GetParamIdx]: Invalid ") + ClassName() + " function \"" +
                       Name + "\" parameter \"" + paramName + "\"");
}

void TKelMorphFunc::ThrowBadParamIndex(int index) const {
    throw KelException(std::string("[TKelMorpFunc.SetParam]: Invalid ") + ClassName() + " function \"" + Name +
                       "\" parameter index " + std::to_string(index));
}

namespace {

// Writes the first `dim` components of `value` into `target`, leaving the others.
void WriteComponents(TKelVect& target, const TKelVect& value, int dim) {
    // Components at or above dim keep their old values: dim 2 writing (1,2,3) into (0,0,9) gives
    // (1,2,9).
    for (int i = 0; i < dim; ++i) {
        target[i] = value[i];
    }
}

}  // namespace

std::unique_ptr<TKelMorphFunc> TKelConstantFunc::CreateSame() const { return std::make_unique<TKelConstantFunc>(); }

bool TKelConstantFunc::Assign(const TKelMorphFunc& source) {
    const auto* other = dynamic_cast<const TKelConstantFunc*>(&source);
    // A source of another kind copies nothing and gives false.
    if (other == nullptr) {
        return false;
    }
    CopyBase(source);
    Value = other->Value;
    return true;
}

int TKelConstantFunc::GetParamIdx(const std::string& paramName) const {
    return paramName == "Value" ? 1 : TKelMorphFunc::GetParamIdx(paramName);
}

void TKelConstantFunc::SetParam(int index, const TKelVect& value) {
    if (index == 1) {
        WriteComponents(Value, value, Dim);
        return;
    }
    TKelMorphFunc::SetParam(index, value);
}

// The value never changes over time, so its derivative is the zero vector.
TKelVect TKelConstantFunc::Evaluate(uint32_t, bool derivative) const { return derivative ? TKelVect{} : Value; }

std::unique_ptr<TKelMorphFunc> TKelParabolicFunc::CreateSame() const { return std::make_unique<TKelParabolicFunc>(); }

bool TKelParabolicFunc::Assign(const TKelMorphFunc& source) {
    const auto* other = dynamic_cast<const TKelParabolicFunc*>(&source);
    if (other == nullptr) {
        return false;
    }
    CopyBase(source);
    StartPosition = other->StartPosition;
    StartVelocity = other->StartVelocity;
    Acceleration = other->Acceleration;
    return true;
}

int TKelParabolicFunc::GetParamIdx(const std::string& paramName) const {
    // The names map to indices 1 to 3 in this order, after Weight at 0.
    static const std::array<const char*, 3> names = {"StartPosition", "StartVelocity", "Acceleration"};
    for (size_t i = 0; i < names.size(); ++i) {
        if (paramName == names[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return TKelMorphFunc::GetParamIdx(paramName);
}

void TKelParabolicFunc::SetParam(int index, const TKelVect& value) {
    // The order of targets must match the order of names in GetParamIdx.
    TKelVect* targets[] = {&StartPosition, &StartVelocity, &Acceleration};
    if (index >= 1 && index <= 3) {
        WriteComponents(*targets[index - 1], value, Dim);
        return;
    }
    TKelMorphFunc::SetParam(index, value);
}

TKelVect TKelParabolicFunc::Evaluate(uint32_t t, bool derivative) const {
    // Time arrives in milliseconds and is used in seconds: t 1500 gives s 1.5.
    const float s = static_cast<float>(t) * 0.001f;
    if (derivative) {
        return StartVelocity + Acceleration * (2.0f * s);
    }
    // The position is p + v·s + a·s², so the derivative above is v + 2a·s; with p 0, v 10 and a 2
    // at s 1.5 the value is 15 + 4.5 = 19.5.
    return StartPosition + StartVelocity * s + Acceleration * (s * s);
}

}  // namespace gw
