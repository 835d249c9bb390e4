/*
 * Implements the function classes. The base class handles Weight as parameter 0 and throws errors
 * naming the function for unknown names or indexes. Each subclass maps its own parameter names to
 * indexes from 1 and passes anything else on to the base. Clone builds a default object of the
 * same class through CreateSame and copies into it with that class's Assign.
 */
#include "fx/morph_func.h"

#include <array>

#include "core/game_error.h"

namespace gw {

bool MorphFunc::Assign(const MorphFunc& source) {
    CopyBase(source);
    return true;
}

void MorphFunc::CopyBase(const MorphFunc& source) {
    Name = source.Name;
    Dim = source.Dim;
    Cloned = source.Cloned;
    Weight = source.Weight;
}

int MorphFunc::GetParamIdx(const std::string& paramName) const {
    if (paramName == "Weight") {
        return 0;
    }
    // Any other name ends in a GameError that gives the function's class and name.
    ThrowBadParamName(paramName);
}

void MorphFunc::SetParam(int index, const Vect& value) {
    if (index != 0) {
        ThrowBadParamIndex(index);
    }
    Weight = value.x;
}

void MorphFunc::SetParamByName(const std::string& paramName, const Vect& value) {
    SetParam(GetParamIdx(paramName), value);
}

std::unique_ptr<MorphFunc> MorphFunc::Clone() const {
    std::unique_ptr<MorphFunc> copy = CreateSame();
    // The copy comes from CreateSame, so the subclass Assign's type check succeeds.
    copy->Assign(*this);
    // Set after Assign, which copies the source's own Cloned flag.
    copy->Cloned = true;
    return copy;
}

void MorphFunc::ThrowBadParamName(const std::string& paramName) const {
    throw GameError(std::string("[TKelMorphFunc.GetParamIdx]: Invalid ") + ClassName() + " function \"" +
                       Name + "\" parameter \"" + paramName + "\"");
}

void MorphFunc::ThrowBadParamIndex(int index) const {
    throw GameError(std::string("[TKelMorpFunc.SetParam]: Invalid ") + ClassName() + " function \"" + Name +
                       "\" parameter index " + std::to_string(index));
}

namespace {

// Writes the first `dim` components of `value` into `target`, leaving the others.
void WriteComponents(Vect& target, const Vect& value, int dim) {
    for (int i = 0; i < dim; ++i) {
        target[i] = value[i];
    }
}

}  // namespace

std::unique_ptr<MorphFunc> ConstantFunc::CreateSame() const { return std::make_unique<ConstantFunc>(); }

bool ConstantFunc::Assign(const MorphFunc& source) {
    // A source of another class is refused, and nothing is copied.
    const auto* other = dynamic_cast<const ConstantFunc*>(&source);
    if (other == nullptr) {
        return false;
    }
    CopyBase(source);
    Value = other->Value;
    return true;
}

int ConstantFunc::GetParamIdx(const std::string& paramName) const {
    // Value is index 1; Weight and unknown names go to the base class.
    return paramName == "Value" ? 1 : MorphFunc::GetParamIdx(paramName);
}

void ConstantFunc::SetParam(int index, const Vect& value) {
    if (index == 1) {
        // Only the first Dim components change: with Dim 2, writing (1,2,3) over (0,0,9) gives
        // (1,2,9).
        WriteComponents(Value, value, Dim);
        return;
    }
    MorphFunc::SetParam(index, value);
}

Vect ConstantFunc::Evaluate(uint32_t, bool derivative) const { return derivative ? Vect{} : Value; }

std::unique_ptr<MorphFunc> ParabolicFunc::CreateSame() const { return std::make_unique<ParabolicFunc>(); }

bool ParabolicFunc::Assign(const MorphFunc& source) {
    const auto* other = dynamic_cast<const ParabolicFunc*>(&source);
    if (other == nullptr) {
        return false;
    }
    CopyBase(source);
    StartPosition = other->StartPosition;
    StartVelocity = other->StartVelocity;
    Acceleration = other->Acceleration;
    return true;
}

int ParabolicFunc::GetParamIdx(const std::string& paramName) const {
    static const std::array<const char*, 3> names = {"StartPosition", "StartVelocity", "Acceleration"};
    for (size_t i = 0; i < names.size(); ++i) {
        if (paramName == names[i]) {
            // StartPosition, StartVelocity and Acceleration become indexes 1, 2 and 3.
            return static_cast<int>(i) + 1;
        }
    }
    return MorphFunc::GetParamIdx(paramName);
}

void ParabolicFunc::SetParam(int index, const Vect& value) {
    Vect* targets[] = {&StartPosition, &StartVelocity, &Acceleration};
    // Index 0 falls through to the base class and sets Weight; any index outside 0 to 3 throws
    // there.
    if (index >= 1 && index <= 3) {
        WriteComponents(*targets[index - 1], value, Dim);
        return;
    }
    MorphFunc::SetParam(index, value);
}

Vect ParabolicFunc::Evaluate(uint32_t t, bool derivative) const {
    // t is in milliseconds: t = 1500 gives s = 1.5, so the value is P + 1.5V + 2.25A and the
    // derivative is V + 3A.
    const float s = static_cast<float>(t) * 0.001f;
    if (derivative) {
        return StartVelocity + Acceleration * (2.0f * s);
    }
    return StartPosition + StartVelocity * s + Acceleration * (s * s);
}

}  // namespace gw
