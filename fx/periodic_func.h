#pragma once

#include <array>

#include "fx/morph_func.h"
#include "fx/periodic_expression.h"

namespace gw {

// Sums and products of sines, one expression per component (see PeriodicComponent).
// Parameters 1..9 are g1, a1, b1, a2, b2, g3, a3, b3, c; setting one by vector gives
// component k the vector's k-th value.
class PeriodicFunc final : public MorphFunc {
public:
    std::array<PeriodicComponent, 3> Components;

    const char* ClassName() const override { return "TKelPeriodicFunc"; }
    std::unique_ptr<MorphFunc> CreateSame() const override;
    bool Assign(const MorphFunc& source) override;
    int GetParamIdx(const std::string& paramName) const override;
    void SetParam(int index, const Vect& value) override;
    Vect Evaluate(uint32_t t, bool derivative) const override;
};

}  // namespace gw
