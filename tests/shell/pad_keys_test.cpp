#include "shell/pad_keys.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

namespace pad = platform::pad;
namespace vk = platform::vk;

platform::Event PadEvent(platform::EventType type, int key, int value = 0) {
    platform::Event e;
    e.type = type;
    e.key = key;
    e.axisValue = value;
    return e;
}

TEST(PadKeys, ButtonsAreTheKeysOfPlayAndOfTheWindows) {
    const struct {
        int button;
        bool playing;
        int key;
        int shift;
    } cases[] = {
        {pad::DpadLeft, true, vk::Left, 0},   {pad::DpadUp, false, vk::Up, 0},
        {pad::A, true, vk::Return, 0},        {pad::X, true, 'Q', 0},
        {pad::Y, true, 'E', 0},               {pad::B, true, vk::Back, 0},
        {pad::B, false, vk::Escape, 0},       {pad::Start, true, vk::Escape, 0},
        {pad::RightShoulder, false, vk::Tab, 0}, {pad::LeftShoulder, false, vk::Tab, platform::shift::Shift},
        {pad::Back, true, 'C', 0},
    };
    for (const auto& c : cases) {
        PadKeys keys;
        const auto key = keys.KeyFor(PadEvent(platform::EventType::PadDown, c.button), c.playing);
        ASSERT_TRUE(key.has_value()) << c.button;
        EXPECT_EQ(key->type, platform::EventType::KeyDown);
        EXPECT_EQ(key->key, c.key) << c.button;
        EXPECT_EQ(key->shift, c.shift) << c.button;
    }
    PadKeys keys;
    EXPECT_FALSE(keys.KeyFor(PadEvent(platform::EventType::PadUp, pad::A), true));
    EXPECT_FALSE(keys.KeyFor(PadEvent(platform::EventType::PadDown, pad::Guide), true));
    EXPECT_FALSE(keys.KeyFor(PadEvent(platform::EventType::PadDown, pad::Back), false));
}

// One arrow per push: the stick must come back near the centre before it counts again, and a
// stick wobbling around the middle of its way does not repeat.
TEST(PadKeys, TheStickStepsOncePerPush) {
    PadKeys keys;
    const auto stick = [&](int axis, int value) {
        const auto key = keys.KeyFor(PadEvent(platform::EventType::PadAxis, axis, value), true);
        return key ? key->key : 0;
    };
    EXPECT_EQ(stick(pad::LeftX, 20000), vk::Right);
    EXPECT_EQ(stick(pad::LeftX, 32767), 0);
    EXPECT_EQ(stick(pad::LeftX, 12000), 0);  // not yet centred
    EXPECT_EQ(stick(pad::LeftX, 17000), 0);
    EXPECT_EQ(stick(pad::LeftX, 3000), 0);
    EXPECT_EQ(stick(pad::LeftX, 17000), vk::Right);
    EXPECT_EQ(stick(pad::LeftX, -32768), vk::Left);  // straight across counts at once
    EXPECT_EQ(stick(pad::LeftY, -20000), vk::Up);
    EXPECT_EQ(stick(pad::LeftY, 0), 0);
    EXPECT_EQ(stick(pad::LeftY, 20000), vk::Down);
    EXPECT_EQ(stick(pad::RightX, 32767), 0);  // only the left stick moves the cursor
}

}  // namespace
}  // namespace gw
