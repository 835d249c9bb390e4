/*
 * Evaluates a PeriodicFunc component by component for the first Dim components; time is given in
 * milliseconds and used in seconds. Parameters are named through kParamNames and set through
 * ParamOf, one vector value per component, and anything else goes to MorphFunc.
 */
#include "fx/periodic_func.h"

#include <cmath>

namespace gw {
namespace {

// Position i here is parameter index i+1, and the order must match the one in ParamOf.
constexpr std::array<const char*, 9> kParamNames = {"g1", "a1", "b1", "a2", "b2", "g3", "a3", "b3", "c"};

float& ParamOf(PeriodicComponent& c, int index) {
    float* fields[] = {&c.g1, &c.a1, &c.b1, &c.a2, &c.b2, &c.g3, &c.a3, &c.b3, &c.c};
    return *fields[index - 1];
}

// The component's value, or its exact derivative with respect to s.
float EvaluateComponent(const PeriodicComponent& p, float s, bool derivative) {
    const float innerArg = p.a3 * s + p.b3;
    const float inner = p.Inner ? p.g3 * std::sin(innerArg) : 0.0f;
    const float arg1 = p.a1 * s + inner + p.b1;
    const float arg2 = p.a2 * s + p.b2;
    const float factor2 = p.Product ? std::sin(arg2) : 1.0f;
    if (!derivative) {
        return p.g1 * std::sin(arg1) * factor2 + p.c;
    }
    // The chain and product rules apply: the nested sine adds g3*a3*cos to the inner slope, and c
    // drops out.
    const float dArg1 = p.a1 + (p.Inner ? p.g3 * p.a3 * std::cos(innerArg) : 0.0f);
    const float dFactor2 = p.Product ? p.a2 * std::cos(arg2) : 0.0f;
    return p.g1 * (std::cos(arg1) * dArg1 * factor2 + std::sin(arg1) * dFactor2);
}

}  // namespace

std::unique_ptr<MorphFunc> PeriodicFunc::CreateSame() const { return std::make_unique<PeriodicFunc>(); }

bool PeriodicFunc::Assign(const MorphFunc& source) {
    const auto* other = dynamic_cast<const PeriodicFunc*>(&source);
    if (other == nullptr) {
        return false;
    }
    CopyBase(source);
    Components = other->Components;
    return true;
}

int PeriodicFunc::GetParamIdx(const std::string& paramName) const {
    for (size_t i = 0; i < kParamNames.size(); ++i) {
        if (paramName == kParamNames[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return MorphFunc::GetParamIdx(paramName);
}

void PeriodicFunc::SetParam(int index, const Vect& value) {
    if (index < 1 || index > static_cast<int>(kParamNames.size())) {
        MorphFunc::SetParam(index, value);
        return;
    }
    // Component k takes value[k]: SetParam(1, (2,3)) with Dim 2 sets g1 to 2 in component 0 and to
    // 3 in component 1.
    for (int k = 0; k < Dim; ++k) {
        ParamOf(Components[static_cast<size_t>(k)], index) = value[k];
    }
}

Vect PeriodicFunc::Evaluate(uint32_t t, bool derivative) const {
    // t = 1500 ms gives s = 1.5, so a derivative is per second, not per millisecond.
    const float s = static_cast<float>(t) * 0.001f;
    Vect v;
    for (int k = 0; k < Dim; ++k) {
        v[k] = EvaluateComponent(Components[static_cast<size_t>(k)], s, derivative);
    }
    return v;
}

}  // namespace gw
