#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fx/morph_func.h"
#include "fx/rotator.h"
#include "fx/static_collection.h"

namespace gw {

class RandomSource;

enum class MorphProperty { Position, Rotation, Scale, StartTime, FuncParam };

// Where a bound property takes its value from: a random range drawn at each start, or the value
// of one of the morph's own functions at every evaluation.
enum class BindingSource { RandomRange = 1, Function = 2 };

struct MorphBinding {
    MorphProperty Target = MorphProperty::Position;
    int FuncIndex = -1;   // for FuncParam: which of the morph's functions
    int ParamIndex = 0;   // for FuncParam: which parameter of it
    BindingSource Source = BindingSource::RandomRange;
    Vect Low;
    Vect High;
    int SourceFunc = -1;  // for Function: index among the morph's functions
};

// A named, time-dependent vector: the weighted sum of its functions at the morph's local time,
// then scaled, rotated and moved when those properties are set.
class Morph {
public:
    std::string Name = "_Default";
    // Start time base (game ms), the StartTime offset and a further offset (staggered particles).
    uint32_t StartBase = 0;
    int32_t StartTime = 0;
    int32_t FurtherOffset = 0;
    int ViewportHalfWidth = 400;
    int ViewportHalfHeight = 300;
    float CameraDistance = 720.0f;
    Vect Scale{1.0f, 1.0f, 1.0f};
    Vect Position;
    Vect Rotation;
    bool ScaleSet = false;
    bool RotationSet = false;
    bool PositionSet = false;
    Rotator AxisTurns;

    uint8_t Dim() const { return dim_; }
    // Changing to three components resets the rotation.
    void SetDim(uint8_t dim);

    // Adds a shared function (owned elsewhere); ignored unless its Dim equals the morph's.
    bool AddFunc(MorphFunc* function);
    // Adds a private copy flagged Cloned; ignored unless its Dim equals the morph's.
    bool AddClonedFunc(const MorphFunc& source);
    int FuncCount() const { return static_cast<int>(funcs_.size()); }
    MorphFunc* Func(int index) const;
    int FindFunc(const std::string& name) const;

    // Sets a property (or a parameter of one of the morph's functions) to a value.
    void SetPropertyValue(MorphProperty target, int funcIndex, int paramIndex, const Vect& value);
    void AddBinding(const MorphBinding& binding);
    const std::vector<MorphBinding>& Bindings() const { return bindings_; }

    // Starts the morph at `now`: random ranges draw, function-bound properties take their values.
    // False when a function is not valid (an empty path, say).
    bool Start(uint32_t now, RandomSource& random);
    // The morph's value at game time `now`.
    Vect Evaluate(uint32_t now);
    // Screen position of a three-component value seen through the morph's camera.
    Vect Project(const Vect& v) const;

    // A copy for one particle: private functions are copied again, shared ones stay shared.
    std::unique_ptr<Morph> Clone() const;

private:
    uint32_t LocalTime(uint32_t now) const;
    void ApplyFunctionBindings(uint32_t localTime);
    Vect Transform(Vect v) const;

    uint8_t dim_ = 2;
    std::vector<MorphFunc*> funcs_;
    std::vector<std::unique_ptr<MorphFunc>> owned_;
    std::vector<MorphBinding> bindings_;
};

using MorphFuncLib = StaticCollection<MorphFunc>;
using MorphLib = StaticCollection<Morph>;

// Library additions that check their arguments, with the effect files' messages.
MorphFunc* AddFuncToLib(MorphFuncLib* lib, std::unique_ptr<MorphFunc> function);
Morph* AddMorphToLib(MorphLib* lib, std::unique_ptr<Morph> morph);

}  // namespace gw
