/*
 * Implements a morph, a weighted sum of morph functions evaluated at a local time and then scaled,
 * rotated and moved by its own properties. Bindings set properties or function parameters either
 * from a random range, drawn once in Start, or from another function, applied again in Start and
 * on each Evaluate. Functions are either borrowed pointers or clones the morph owns, and Clone
 * keeps that split. Start should run before Evaluate so that StartBase holds the start time.
 * Project maps a 3D result to screen coordinates.
 */
#include "fx/kel_morph.h"

#include <cmath>

#include "core/kel_exception.h"
#include "core/random_source.h"

namespace gw {

void TKelMorph::SetDim(uint8_t dim) {
    dim_ = dim;
    // Switching to three dimensions resets the rotator, so a rotation set before then is dropped
    // until Rotation is set again.
    if (dim == 3) {
        Rotator = TKelRotator();
    }
}

bool TKelMorph::AddFunc(TKelMorphFunc* function) {
    // Null functions and functions of a different dimension are refused.
    if (function == nullptr || function->Dim != dim_) {
        return false;
    }
    // The pointer is stored without ownership, so the function must outlive this morph.
    funcs_.push_back(function);
    return true;
}

bool TKelMorph::AddClonedFunc(const TKelMorphFunc& source) {
    if (source.Dim != dim_) {
        return false;
    }
    // The clone lives in owned_ while funcs_ holds its raw pointer, so indices keep the order in
    // which functions were added.
    owned_.push_back(source.Clone());
    funcs_.push_back(owned_.back().get());
    return true;
}

// An index out of range gives nullptr, which bindings and SetPropertyValue treat as no target.
TKelMorphFunc* TKelMorph::Func(int index) const {
    return index >= 0 && index < FuncCount() ? funcs_[static_cast<size_t>(index)] : nullptr;
}

int TKelMorph::FindFunc(const std::string& name) const {
    for (size_t i = 0; i < funcs_.size(); ++i) {
        if (funcs_[i]->Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TKelMorph::SetPropertyValue(MorphProperty target, int funcIndex, int paramIndex, const TKelVect& value) {
    switch (target) {
        case MorphProperty::Position:
            Position = value;
            PositionSet = true;
            break;
        case MorphProperty::Rotation:
            Rotation = value;
            RotationSet = true;
            // Three dimensions rotate through the rotator's angles; one and two dimensions use
            // Rotation.x directly in Transform.
            if (dim_ == 3) {
                Rotator.SetAngles(value);
            }
            break;
        case MorphProperty::Scale:
            Scale = value;
            ScaleSet = true;
            break;
        case MorphProperty::StartTime:
            // Only x is used, rounded to the nearest millisecond, so 12.5 gives 13.
            StartTime = static_cast<int32_t>(std::lround(value.x));
            break;
        case MorphProperty::FuncParam:
            if (TKelMorphFunc* f = Func(funcIndex)) {
                f->SetParam(paramIndex, value);
            }
            break;
    }
}

void TKelMorph::AddBinding(const MorphBinding& binding) { bindings_.push_back(binding); }

bool TKelMorph::Start(uint32_t now, RandomSource& random) {
    StartBase = now;
    for (const MorphBinding& b : bindings_) {
        if (b.Source != BindingSource::RandomRange) {
            continue;
        }
        TKelVect v;
        for (int k = 0; k < 3; ++k) {
            // Each component is drawn on its own between Low and High: Low 10, High 20 and a draw
            // of 0.25 give 12.5.
            v[k] = b.Low[k] + static_cast<float>(random.NextDouble()) * (b.High[k] - b.Low[k]);
        }
        SetPropertyValue(b.Target, b.FuncIndex, b.ParamIndex, v);
    }
    // Function bindings run after the random ones, so for a shared target the function's value is
    // the one kept.
    ApplyFunctionBindings(LocalTime(now));
    bool valid = true;
    for (const TKelMorphFunc* f : funcs_) {
        // Start reports false if any function is not valid, after every binding has already been
        // applied.
        valid = valid && f->IsValid();
    }
    return valid;
}

uint32_t TKelMorph::LocalTime(uint32_t now) const {
    // Computed in 64 bits so a time before the start clamps to 0 instead of wrapping: now 1000 and
    // StartBase 1500 with no offsets give 0, while now 1500 and StartTime 200 give 200.
    const int64_t t = static_cast<int64_t>(now) - static_cast<int64_t>(StartBase) + StartTime + FurtherOffset;
    return t < 0 ? 0u : static_cast<uint32_t>(t);
}

void TKelMorph::ApplyFunctionBindings(uint32_t localTime) {
    for (const MorphBinding& b : bindings_) {
        if (b.Source == BindingSource::Function) {
            if (const TKelMorphFunc* f = Func(b.SourceFunc)) {
                SetPropertyValue(b.Target, b.FuncIndex, b.ParamIndex, f->Evaluate(localTime, false));
            }
        }
    }
}

TKelVect TKelMorph::Transform(TKelVect v) const {
    if (ScaleSet) {
        // Only the first dim components are scaled.
        for (int k = 0; k < dim_; ++k) {
            v[k] *= Scale[k];
        }
    }
    if (RotationSet) {
        const float a = Rotation.x;
        if (dim_ == 1) {
            v.x *= std::cos(a);
        } else if (dim_ == 2) {
            // Turns by a radians in the direction that takes (1, 0) at a = pi/2 to (0, -1); z is
            // kept.
            v = {v.x * std::cos(a) + v.y * std::sin(a), v.y * std::cos(a) - v.x * std::sin(a), v.z};
        } else {
            v = Rotator.Apply(v);
        }
    }
    // Order is scale, then rotation, then translation.
    if (PositionSet) {
        v = v + Position;
    }
    return v;
}

TKelVect TKelMorph::Evaluate(uint32_t now) {
    // Bindings are refreshed first, so the functions summed below use their parameters for this
    // moment.
    if (!bindings_.empty()) {
        ApplyFunctionBindings(LocalTime(now));
    }
    const uint32_t t = LocalTime(now);
    TKelVect sum;
    for (const TKelMorphFunc* f : funcs_) {
        sum = sum + f->Evaluate(t, false) * f->Weight;
    }
    return Transform(sum);
}

TKelVect TKelMorph::Project(const TKelVect& v) const {
    const float depth = v.z + CameraDistance;
    // A point at the camera itself has no screen position; keep it at the centre.
    const float k = std::fabs(depth) < 1e-6f ? 0.0f : CameraDistance / depth;
    return {v.x * k + static_cast<float>(ViewportHalfWidth), static_cast<float>(ViewportHalfHeight) - v.y * k, 0.0f};
}

std::unique_ptr<TKelMorph> TKelMorph::Clone() const {
    auto copy = std::make_unique<TKelMorph>();
    copy->Name = Name;
    // StartBase is copied too, so a clone of a started morph runs on the same clock.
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
    copy->Rotator = Rotator;
    copy->dim_ = dim_;
    copy->bindings_ = bindings_;
    for (TKelMorphFunc* f : funcs_) {
        // Owned functions are cloned again so that copies never share them; borrowed ones are
        // shared.
        if (f->Cloned) {
            copy->AddClonedFunc(*f);
        } else {
            copy->AddFunc(f);
        }
    }
    return copy;
}

TKelMorphFunc* AddFuncToLib(TKelMorphFuncLib* lib, std::unique_ptr<TKelMorphFunc> function) {
    if (lib == nullptr) {
        // A null library or function throws KelException before anything is handed to Add.
        throw KelException("[AddFuncToLib]: Library reference is invalid");
    }
    if (!function) {
        throw KelException("[AddFuncToLib]: Function reference is invalid");
    }
    return lib->Add(std::move(function));
}

TKelMorph* AddMorphToLib(TKelMorphLib* lib, std::unique_ptr<TKelMorph> morph) {
    if (lib == nullptr) {
        throw KelException("[AddMorphToLib]: Library reference is invalid");
    }
    if (!morph) {
        throw KelException("[AddMorphToLib]: Morph reference is invalid");
    }
    return lib->Add(std::move(morph));
}

}  // namespace gw
