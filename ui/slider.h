#pragma once

#include <memory>
#include <string>

#include "ui/label.h"

namespace gw {

class Grid;

enum SliderOrientation : int { trHorizontal, trVertical };

// A scroll bar or volume slider: a track picture, a thumb (BarPicture) and two arrow buttons at
// its ends, with a position between Min and Max. Linked to a grid, it scrolls the grid and the
// grid's row count sets its range.
class Slider : public InterfaceObject {
public:
    Slider();
    ~Slider() override;
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void SetWidth(int value) override;
    void SetHeight(int value) override;
    void UpdatePosition() override;
    void GetPictureNames(std::string& names) const override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(NamedObject* sender, ShiftState shift, int x, int y) override;
    void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void Draw() override;

    // Clamped to Min..Max; a change queues OnChange and moves a linked grid's selection.
    void SetPosition(int value);
    int Position() const { return position_; }
    // While linked, the grid's last row decides instead of `value`.
    void SetMax(int value);
    int Max() const { return max_; }
    void SetMin(int value);
    int Min() const { return min_; }
    void SetLinkedObjectName(const std::string& value);
    const std::string& LinkedObjectName() const { return linkedName_; }
    // The grid this slider scrolls, or nullptr.
    Grid* LinkedGrid() const;
    void SetOrientation(SliderOrientation value);
    SliderOrientation Orientation() const { return orientation_; }
    // Stores the position without queuing or passing it on (the grid uses it).
    void StorePosition(int value) { position_ = value; }
    // Offset of the thumb from the start of the track.
    int ThumbOffset() const;
    bool Dragging() const { return pressed_; }

    Label& UpButton() { return *up_; }
    Label& DownButton() { return *down_; }
    const Label& UpButton() const { return *up_; }
    const Label& DownButton() const { return *down_; }
    // Lays the arrow buttons out at the two ends.
    void LayoutButtons();

    std::string BarPicture;
    std::string MouseOverBarPicture;
    int BarShiftLeft = 0;
    int BarShiftTop = 0;
    int Step = 1;
    int BigStep = 1;
    std::string ButtonsSound;
    std::string OnChange;

private:
    int TrackLength() const;
    int ThumbLength() const;
    int Margin() const { return orientation_ == trVertical ? BarShiftTop : BarShiftLeft; }
    int ButtonLength(const Label& button) const;

    std::unique_ptr<Label> up_;
    std::unique_ptr<Label> down_;
    std::string linkedName_;
    SliderOrientation orientation_ = trHorizontal;
    int position_ = 0;
    int min_ = 0;
    int max_ = 0;
    bool pressed_ = false;
};

}  // namespace gw
