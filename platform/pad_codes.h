#pragma once

namespace platform {

// Game controller buttons and axes, laid out as on the common two-stick pad (A at the bottom of
// the four face buttons). The numbers are the game's own; each back end maps its codes to them.
namespace pad {
enum Button {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    ButtonCount
};
enum Axis { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger, AxisCount };
}  // namespace pad

}  // namespace platform
