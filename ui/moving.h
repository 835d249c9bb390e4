#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/interface_object.h"

namespace gw {

// One phase of an animation: a horizontal strip of frames shown for a time each, then a pause.
struct MovingPhase {
    std::string Picture;
    int Frames = 0;
    int FrameTime = 0;
    int Pause = 0;
    int64_t EndTime = 0;  // cumulative over the phases so far
};

// An animated picture whose Picture text lists its phases: "name:frames:frameTime:pause"
// separated by ";". It advances with the clock when the engine ticks.
class Moving : public InterfaceObject {
public:
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    // Rebuilds the phases; throws PropertyError on a field that is not a number.
    void SetPicture(const std::string& value) override;
    void AutoSizeToPicture() override;
    void UpdatePicturePosition() override;
    void Refresh() override;
    void GetPictureNames(std::string& names) const override;
    void Advance(uint32_t now) override;
    void Draw() override;

    const std::vector<MovingPhase>& Phases() const { return phases_; }
    int CurrentPhase() const { return phase_; }
    int CurrentFrame() const { return frame_; }
    // Frame `frame` of a phase on its strip (right and bottom exclusive); empty when the
    // picture is unknown or too narrow for its frames.
    Rect FrameRect(const MovingPhase& phase, int frame) const;

private:
    // Size of the first frame of the first phase (0 x 0 without one).
    void FirstFrameSize(int& width, int& height) const;

    std::vector<MovingPhase> phases_;
    int phase_ = 0;
    int frame_ = 0;
};

}  // namespace gw
