#pragma once

#include <array>
#include <string>
#include <vector>

#include "fx/vect.h"

namespace gw {

// The rotation of three-component morphs. A rotation pattern names base axes, one letter each
// (X, Y or Z, either case; blanks and commas between them are allowed), for example "ZXY".
// Component i of the morph's Rotation vector is the angle in radians about the i-th axis of the
// pattern; the turns are applied in pattern order. The default pattern is "XYZ".
class Rotator {
public:
    Rotator();

    void SetRotationPattern(const std::string& pattern);
    void SetAngle(int index, float radians);
    void SetAngles(const Vect& radians);
    Vect Apply(const Vect& v) const;

private:
    struct Item {
        char Axis = 'X';
        float Angle = 0.0f;
    };

    void AddItem(const std::string& axis);
    void Rebuild();

    std::vector<Item> items_;
    std::array<std::array<float, 4>, 4> matrix_{};
};

}  // namespace gw
