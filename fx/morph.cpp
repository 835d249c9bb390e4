/*
 * Implements the morph, a value that changes over time. It is built from a list of functions, some
 * shared from a library and some privately cloned, plus bindings that reset its properties. Start
 * fixes the time base and draws the random-range bindings. Evaluate then reapplies function
 * bindings, sums the weighted functions at the local time and applies scale, rotation and
 * position, in that order. Clone makes a per-particle copy, and two helpers add functions and
 * morphs to their libraries after checking their arguments.
 */
#include "fx/morph.h"

#include <cmath>

#include "core/game_error.h"
#include "core/random_source.h"

namespace gw {

void Morph::SetDim(uint8_t dim) {
    dim_ = dim;
    // Only a three-component morph uses the Rotator; resetting it drops angles set under an
    // earlier dimension.
    if (dim == 3) {
        AxisTurns = Rotator();
    }
}

bool Morph::AddFunc(MorphFunc* function) {
    // A null function, or one of another dimension, is refused: the caller gets false and nothing
    // is added.
    if (function == nullptr || function->Dim != dim_) {
        return false;
    }
    funcs_.push_back(function);
    return true;
}

bool Morph::AddClonedFunc(const MorphFunc& source) {
    if (source.Dim != dim_) {
        return false;
    }
    // owned_ keeps the copy alive while funcs_ holds its raw pointer beside shared ones; the
    // pointer stays valid when owned_ grows, since only the unique_ptr moves.
    owned_.push_back(source.Clone());
    funcs_.push_back(owned_.back().get());
    return true;
}

MorphFunc* Morph::Func(int index) const {
    // Out-of-range indexes, including the -1 from FindFunc, give null, which SetPropertyValue and
    // ApplyFunctionBindings treat as nothing to do.
    return index >= 0 && index < FuncCount() ? funcs_[static_cast<size_t>(index)] : nullptr;
}

int Morph::FindFunc(const std::string& name) const {
    for (size_t i = 0; i < funcs_.size(); ++i) {
        if (funcs_[i]->Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Morph::SetPropertyValue(MorphProperty target, int funcIndex, int paramIndex, const Vect& value) {
    switch (target) {
        case MorphProperty::Position:
            Position = value;
            PositionSet = true;
            break;
        case MorphProperty::Rotation:
            Rotation = value;
            RotationSet = true;
            if (dim_ == 3) {
                AxisTurns.SetAngles(value);
            }
            break;
        case MorphProperty::Scale:
            Scale = value;
            ScaleSet = true;
            break;
        case MorphProperty::StartTime:
            // Only the x component counts, rounded to whole milliseconds: 12.6 becomes 13.
            StartTime = static_cast<int32_t>(std::lround(value.x));
            break;
        case MorphProperty::FuncParam:
            if (MorphFunc* f = Func(funcIndex)) {
                f->SetParam(paramIndex, value);
            }
            break;
    }
}

void Morph::AddBinding(const MorphBinding& binding) { bindings_.push_back(binding); }

bool Morph::Start(uint32_t now, RandomSource& random) {
    StartBase = now;
    for (const MorphBinding& b : bindings_) {
        // Only random ranges are drawn here; function bindings are applied below and again on
        // every Evaluate.
        if (b.Source != BindingSource::RandomRange) {
            continue;
        }
        Vect v;
        for (int k = 0; k < 3; ++k) {
            // Each component is drawn separately: with Low (0,0,0), High (10,20,0) and a draw of
            // 0.5 each time, the value is (5,10,0).
            v[k] = b.Low[k] + static_cast<float>(random.NextDouble()) * (b.High[k] - b.Low[k]);
        }
        SetPropertyValue(b.Target, b.FuncIndex, b.ParamIndex, v);
    }
    // Function-bound properties take their starting values at once, before the first Evaluate.
    ApplyFunctionBindings(LocalTime(now));
    bool valid = true;
    for (const MorphFunc* f : funcs_) {
        // The flags are ANDed, so one invalid function makes the start fail; functions after it
        // are not asked.
        valid = valid && f->IsValid();
    }
    return valid;
}

uint32_t Morph::LocalTime(uint32_t now) const {
    // Signed arithmetic lets StartTime and FurtherOffset be negative, and the result is clamped at
    // 0: with StartBase 1000, now 1200 and StartTime -500, the local time stays 0 until now
    // reaches 1500.
    const int64_t t = static_cast<int64_t>(now) - static_cast<int64_t>(StartBase) + StartTime + FurtherOffset;
    return t < 0 ? 0u : static_cast<uint32_t>(t);
}

void Morph::ApplyFunctionBindings(uint32_t localTime) {
    for (const MorphBinding& b : bindings_) {
        if (b.Source == BindingSource::Function) {
            if (const MorphFunc* f = Func(b.SourceFunc)) {
                SetPropertyValue(b.Target, b.FuncIndex, b.ParamIndex, f->Evaluate(localTime, false));
            }
        }
    }
}

Vect Morph::Transform(Vect v) const {
    // Scale, then rotation, then translation; only properties that were set take part.
    if (ScaleSet) {
        for (int k = 0; k < dim_; ++k) {
            v[k] *= Scale[k];
        }
    }
    if (RotationSet) {
        const float a = Rotation.x;
        if (dim_ == 1) {
            v.x *= std::cos(a);
        } else if (dim_ == 2) {
            // With a = pi/2 the vector (1,0) becomes (0,-1).
            v = {v.x * std::cos(a) + v.y * std::sin(a), v.y * std::cos(a) - v.x * std::sin(a), v.z};
        } else {
            v = AxisTurns.Apply(v);
        }
    }
    if (PositionSet) {
        v = v + Position;
    }
    return v;
}

Vect Morph::Evaluate(uint32_t now) {
    if (!bindings_.empty()) {
        // Bindings are refreshed before summing, so a function parameter bound to another
        // function's value is current for this time.
        ApplyFunctionBindings(LocalTime(now));
    }
    const uint32_t t = LocalTime(now);
    Vect sum;
    for (const MorphFunc* f : funcs_) {
        sum = sum + f->Evaluate(t, false) * f->Weight;
    }
    return Transform(sum);
}

Vect Morph::Project(const Vect& v) const {
    const float depth = v.z + CameraDistance;
    // A point at the camera itself has no screen position; keep it at the centre.
    const float k = std::fabs(depth) < 1e-6f ? 0.0f : CameraDistance / depth;
    return {v.x * k + static_cast<float>(ViewportHalfWidth), static_cast<float>(ViewportHalfHeight) - v.y * k, 0.0f};
}

std::unique_ptr<Morph> Morph::Clone() const {
    auto copy = std::make_unique<Morph>();
    copy->Name = Name;
    copy->StartBase = StartBase;
    copy->StartTime = StartTime;
    copy->FurtherOffset = FurtherOffset;
    copy->ViewportHalfWidth = ViewportHalfWidth;
    copy->ViewportHalfHeight = ViewportHalfHeight;
    copy->CameraDistance = CameraDistance;
    copy->Scale = Scale;
    copy->Position = Position;
    copy->Rotation = Rotation;
    copy->ScaleSet = ScaleSet;
    copy->RotationSet = RotationSet;
    copy->PositionSet = PositionSet;
    copy->Rotation = Rotation;
    // dim_ must be set before the functions are re-added, because AddFunc and AddClonedFunc refuse
    // a mismatched dimension.
    copy->dim_ = dim_;
    copy->bindings_ = bindings_;
    for (MorphFunc* f : funcs_) {
        // A private function is copied again, so changing a parameter on one particle's copy
        // leaves other particles' copies alone; library functions stay shared by pointer.
        if (f->Cloned) {
            copy->AddClonedFunc(*f);
        } else {
            copy->AddFunc(f);
        }
    }
    return copy;
}

MorphFunc* AddFuncToLib(MorphFuncLib* lib, std::unique_ptr<MorphFunc> function) {
    // A null library or a null function throws GameError before anything is added.
    if (lib == nullptr) {
        throw GameError("[AddFuncToLib]: Library reference is invalid");
    }
    if (!function) {
        throw GameError("[AddFuncToLib]: Function reference is invalid");
    }
    return lib->Add(std::move(function));
}

Morph* AddMorphToLib(MorphLib* lib, std::unique_ptr<Morph> morph) {
    if (lib == nullptr) {
        throw GameError("[AddMorphToLib]: Library reference is invalid");
    }
    if (!morph) {
        throw GameError("[AddMorphToLib]: Morph reference is invalid");
    }
    return lib->Add(std::move(morph));
}

}  // namespace gw
