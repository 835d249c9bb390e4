#pragma once

#include <string>

#include "ui/interface_object.h"

namespace gw {

// A value between Min and Max shown as a row of repeated bar pictures over the background.
class ProgressBar : public InterfaceObject {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void GetPictureNames(std::string& names) const override;
    void Draw() override;

    void SetPosition(int value);
    int Position() const { return position_; }
    // How many bar pieces the current position shows.
    int PieceCount() const;

    std::string BarPicture;
    int BarShiftLeft = 0;
    int BarShiftTop = 0;
    int Min = 0;
    int Max = 0;
    int StepWidth = 0;

private:
    int position_ = 0;
};

}  // namespace gw
