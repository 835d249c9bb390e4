#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fx/vect.h"

namespace gw {

// A vector-valued function of time: the building block of every animated value of an effect.
// Parameter 0 is "Weight"; each class adds its own from index 1.
class MorphFunc {
public:
    virtual ~MorphFunc() = default;

    std::string Name = "_Default";
    uint8_t Dim = 2;
    // True on a private copy owned by one morph.
    bool Cloned = false;
    float Weight = 1.0f;

    virtual const char* ClassName() const = 0;
    // A new, default function of the same class.
    virtual std::unique_ptr<MorphFunc> CreateSame() const = 0;
    // Copies every field from a function of the same class; false for another class.
    virtual bool Assign(const MorphFunc& source);
    virtual bool IsValid() const { return true; }
    virtual int GetParamIdx(const std::string& paramName) const;
    virtual void SetParam(int index, const Vect& value);
    void SetParamByName(const std::string& paramName, const Vect& value);
    // Value at t milliseconds, or its derivative when `derivative` is set.
    virtual Vect Evaluate(uint32_t t, bool derivative) const = 0;

    // A private copy flagged Cloned.
    std::unique_ptr<MorphFunc> Clone() const;

protected:
    void CopyBase(const MorphFunc& source);
    [[noreturn]] void ThrowBadParamName(const std::string& paramName) const;
    [[noreturn]] void ThrowBadParamIndex(int index) const;
};

class ConstantFunc final : public MorphFunc {
public:
    Vect Value;

    const char* ClassName() const override { return "TKelConstantFunc"; }
    std::unique_ptr<MorphFunc> CreateSame() const override;
    bool Assign(const MorphFunc& source) override;
    int GetParamIdx(const std::string& paramName) const override;
    void SetParam(int index, const Vect& value) override;
    Vect Evaluate(uint32_t t, bool derivative) const override;
};

// P + V*s + A*s^2 with s in seconds (A is not halved).
class ParabolicFunc final : public MorphFunc {
public:
    Vect StartPosition;
    Vect StartVelocity;
    Vect Acceleration;

    const char* ClassName() const override { return "TKelParabolicFunc"; }
    std::unique_ptr<MorphFunc> CreateSame() const override;
    bool Assign(const MorphFunc& source) override;
    int GetParamIdx(const std::string& paramName) const override;
    void SetParam(int index, const Vect& value) override;
    Vect Evaluate(uint32_t t, bool derivative) const override;
};

}  // namespace gw
