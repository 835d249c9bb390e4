/*
 * Describes ProgressBar's properties under the script name "TKelProgressBar". Draw paints the
 * normal background, then a row of BarPicture copies spaced StepWidth apart. PieceCount scales
 * Position between Min and Max onto the number of steps that fit inside a margin of BarShiftLeft
 * on each side.
 */
#include "ui/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

using P = ProgressBar;
constexpr PropKind kInt = PropKind::Integer;

}  // namespace

const ClassInfo& ProgressBar::StaticClass() {
    static const ClassInfo info = DescribeClass<ProgressBar>(
        "TKelProgressBar", &InterfaceObject::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(FieldProp<P>("BarPicture", &P::BarPicture));
            props.push_back(FieldOrd<P, int>("BarShiftLeft", kInt, &P::BarShiftLeft));
            props.push_back(FieldOrd<P, int>("BarShiftTop", kInt, &P::BarShiftTop));
            props.push_back(FieldOrd<P, int>("Min", kInt, &P::Min));
            props.push_back(FieldOrd<P, int>("Max", kInt, &P::Max));
            props.push_back(MemberOrd<P, int>("Position", kInt, &P::Position, &P::SetPosition));
            props.push_back(FieldOrd<P, int>("StepWidth", kInt, &P::StepWidth));
        });
    return info;
}

// Only Position has a setter that asks for a redraw; Min, Max and StepWidth are plain fields.
void ProgressBar::SetPosition(int value) {
    position_ = value;
    Invalidate();
}

int ProgressBar::PieceCount() const {
    // Both cases would divide by zero below.
    if (StepWidth == 0 || Max == Min) {
        return 0;
    }
    // Example: a width of 220, BarShiftLeft 10 and StepWidth 20 give room for 10 steps; with Min
    // 0, Max 100 and Position 45 the share is 0.45, and round(4.5) gives 5 pieces.
    const double room = static_cast<double>(width_ - 2 * BarShiftLeft) / StepWidth;
    // Max - Min is taken in double so that extreme limits cannot overflow an int.
    const double share = static_cast<double>(position_ - Min) / (static_cast<double>(Max) - Min);
    // A position outside Min..Max, or a negative step, never draws outside the bar.
    const double pieces = std::clamp(std::round(room * share), 0.0, std::max(std::floor(room), 0.0));
    return static_cast<int>(pieces);
}

void ProgressBar::GetPictureNames(std::string& names) const {
    InterfaceObject::GetPictureNames(names);
    names += BarPicture + "\r\n";
}

void ProgressBar::Draw() {
    InterfaceObject::Draw();
    UiGraphic* graphic = Graphic();
    if (graphic == nullptr) {
        return;
    }
    const int pieces = PieceCount();
    // The first piece starts at BarShiftLeft, and each next piece sits StepWidth further right.
    for (int k = 0; k < pieces; ++k) {
        graphic->Draw(BarPicture, BumpMapPicture(), BlendingMode, AbsLeft + BarShiftLeft + k * StepWidth,
                      AbsTop + BarShiftTop, PictureAlpha(), nullptr);
    }
}

}  // namespace gw
