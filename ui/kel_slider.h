#pragma once

#include <memory>
#include <string>

#include "ui/kel_label.h"

namespace gw {

class TKelGrid;

enum TKelOrientation : int { trHorizontal, trVertical };

// A scroll bar or volume slider: a track picture, a thumb (BarPicture) and two arrow buttons at
// its ends, with a position between Min and Max. Linked to a grid, it scrolls the grid and the
// grid's row count sets its range.
class TKelSlider : public TKelInterfaceObject {
public:
    TKelSlider();
    ~TKelSlider() override;
    static const TKelClassInfo& StaticClass();
    const TKelClassInfo& ClassType() const override { return StaticClass(); }

    void SetWidth(int value) override;
    void SetHeight(int value) override;
    void UpdatePosition() override;
    void GetPictureNames(std::string& names) const override;
    void MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) override;
    void MouseMove(TKelObject* sender, TKelShiftState shift, int x, int y) override;
    void MouseUp(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) override;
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
    TKelGrid* LinkedGrid() const;
    void SetOrientation(TKelOrientation value);
    TKelOrientation Orientation() const { return orientation_; }
    // Stores the position without queuing or passing it on (the grid uses it).
    void StorePosition(int value) { position_ = value; }
    // Offset of the thumb from the start of the track.
    int ThumbOffset() const;
    bool Dragging() const { return pressed_; }

    TKelLabel& UpButton() { return *up_; }
    TKelLabel& DownButton() { return *down_; }
    const TKelLabel& UpButton() const { return *up_; }
    const TKelLabel& DownButton() const { return *down_; }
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
    int ButtonLength(const TKelLabel& button) const;

    std::unique_ptr<TKelLabel> up_;
    std::unique_ptr<TKelLabel> down_;
    std::string linkedName_;
    TKelOrientation orientation_ = trHorizontal;
    int position_ = 0;
    int min_ = 0;
    int max_ = 0;
    bool pressed_ = false;
};

}  // namespace gw
