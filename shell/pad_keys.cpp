#include "shell/pad_keys.h"

namespace gw {

namespace {

namespace vk = platform::vk;
namespace pad = platform::pad;

constexpr int kPushed = 16000;   // past half of the stick's way counts as a push
constexpr int kReleased = 8000;  // back within this the stick counts as centred again

platform::Event KeyEvent(int key, int shift = 0) {
    platform::Event e;
    e.type = platform::EventType::KeyDown;
    e.key = key;
    e.shift = shift;
    return e;
}

std::optional<int> ButtonKey(int button, bool playing) {
    switch (button) {
        case pad::DpadUp: return vk::Up;
        case pad::DpadDown: return vk::Down;
        case pad::DpadLeft: return vk::Left;
        case pad::DpadRight: return vk::Right;
        case pad::A: return vk::Return;
        case pad::X: return 'Q';
        case pad::Y: return 'E';
        case pad::Back: return playing ? std::optional<int>('C') : std::nullopt;
        case pad::B: return playing ? vk::Back : vk::Escape;
        case pad::Start: return vk::Escape;
        case pad::RightShoulder: return vk::Tab;
        default: return std::nullopt;
    }
}

// -1, 0 or 1 for a stick value, keeping `was` inside the dead band between the two limits.
int StickSide(int value, int was) {
    if (value >= kPushed) {
        return 1;
    }
    if (value <= -kPushed) {
        return -1;
    }
    return (value > -kReleased && value < kReleased) ? 0 : was;
}

}  // namespace

std::optional<platform::Event> PadKeys::KeyFor(const platform::Event& padEvent, bool playing) {
    if (padEvent.type == platform::EventType::PadAxis) {
        return StickKey(padEvent);
    }
    if (padEvent.type != platform::EventType::PadDown) {
        return std::nullopt;
    }
    if (padEvent.key == pad::LeftShoulder) {
        return KeyEvent(vk::Tab, platform::shift::Shift);
    }
    const std::optional<int> key = ButtonKey(padEvent.key, playing);
    return key ? std::optional(KeyEvent(*key)) : std::nullopt;
}

std::optional<platform::Event> PadKeys::StickKey(const platform::Event& padEvent) {
    const bool horizontal = padEvent.key == pad::LeftX;
    if (!horizontal && padEvent.key != pad::LeftY) {
        return std::nullopt;
    }
    int& side = horizontal ? stickX_ : stickY_;
    const int now = StickSide(padEvent.axisValue, side);
    const bool pushed = now != 0 && now != side;
    side = now;
    if (!pushed) {
        return std::nullopt;
    }
    // The stick's y grows downwards, as the screen's does.
    return KeyEvent(horizontal ? (now > 0 ? vk::Right : vk::Left) : (now > 0 ? vk::Down : vk::Up));
}

}  // namespace gw
