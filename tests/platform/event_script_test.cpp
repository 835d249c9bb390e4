/*
 * Tests the text format of scripted input. Parse turns lines of time, command and arguments into
 * events, and TakeDue hands out those due by a given time, in time order. ControlName recovers the
 * control that a click-control event names. Blank lines and lines starting with # are skipped, and
 * malformed lines throw EventScriptError whose message names the line or the problem.
 * ParseKeyName, tested on its own, turns names such as Ctrl+F1 into a virtual key and shift bits.
 */
#include "platform/event_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Appends every event due at time at to a fresh vector; events already taken are not handed out
// again, as the ordering test shows.
std::vector<Event> TakeAll(EventScript& script, uint32_t at) {
    std::vector<Event> out;
    script.TakeDue(at, out);
    return out;
}

TEST(EventScript, ClickControlNamesItsControl) {
    // ControlName takes the script as well as the event, so the name is looked up through the
    // script.
    EventScript script = EventScript::Parse("10 click-control WTitle_BStartGame\n20 click-control WGameMode_BNormal\n");
    const std::vector<Event> e = TakeAll(script, 100);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].type, EventType::ClickControl);
    EXPECT_EQ(script.ControlName(e[0]), "WTitle_BStartGame");
    EXPECT_EQ(script.ControlName(e[1]), "WGameMode_BNormal");
    // click-control takes exactly one control name: none or two both throw.
    EXPECT_THROW(EventScript::Parse("10 click-control\n"), EventScriptError);
    EXPECT_THROW(EventScript::Parse("10 click-control A B\n"), EventScriptError);
}

TEST(EventScript, ParsesEveryCommand) {
    EventScript script = EventScript::Parse(
        "# a comment\n"
        "\n"
        "0 move 10 20\n"
        "5 click 30 40 right\n"
        "5 down 1 2\n"
        "6 up 1 2 middle\n"
        "7 wheel 5 6 -2\n"
        "8 key Ctrl+F1\n"
        "9 keydown escape\n"
        "9 keyup 65\n"
        "10 text Hi you\r\n"
        "11 focus-lost\n"
        "12 focus-gained\n"
        "13 quit\n");
    const std::vector<Event> e = TakeAll(script, 100);
    // The count is 19: move 1, click 2 (down then up), down 1, up 1, wheel 1, key 2, keydown 1,
    // keyup 1, text 6 (one KeyPress per character, the trailing \r dropped), focus 2 and quit 1.
    ASSERT_EQ(e.size(), 19u);
    EXPECT_EQ(e[0].type, EventType::MouseMove);
    EXPECT_EQ(e[0].x, 10);
    EXPECT_EQ(e[0].y, 20);
    EXPECT_EQ(e[1].type, EventType::MouseDown);
    EXPECT_EQ(e[1].button, MouseButton::Right);
    EXPECT_EQ(e[2].type, EventType::MouseUp);
    // down without a button name defaults to Left.
    EXPECT_EQ(e[3].button, MouseButton::Left);
    EXPECT_EQ(e[4].button, MouseButton::Middle);
    EXPECT_EQ(e[5].type, EventType::MouseWheel);
    // A wheel value of -2 becomes -240, 120 per step.
    EXPECT_EQ(e[5].wheelDelta, -240);
    EXPECT_EQ(e[6].type, EventType::KeyDown);
    // key Ctrl+F1 gives a KeyDown carrying the Ctrl bit; e[7] is its KeyUp.
    EXPECT_EQ(e[6].key, vk::F1);
    EXPECT_EQ(e[6].shift, shift::Ctrl);
    EXPECT_EQ(e[7].type, EventType::KeyUp);
    EXPECT_EQ(e[8].key, vk::Escape);
    EXPECT_EQ(e[9].key, 65);
    EXPECT_EQ(std::string({e[10].character, e[11].character, e[12].character, e[13].character,
                           e[14].character, e[15].character}),
              "Hi you");
    EXPECT_EQ(e[10].type, EventType::KeyPress);
    EXPECT_EQ(e[16].type, EventType::FocusLost);
    EXPECT_EQ(e[17].type, EventType::FocusGained);
    EXPECT_EQ(e[18].type, EventType::Quit);
    // Finished is true once every parsed event has been taken.
    EXPECT_TRUE(script.Finished());
}

TEST(EventScript, PadCommandsMakeControllerEvents) {
    EventScript script = EventScript::Parse(
        "10 pad-added\n20 pad A\n30 paddown up\n40 padup Start\n50 pad-axis lefty -32768\n60 pad-removed\n");
    const std::vector<Event> events = TakeAll(script, 100);
    // pad A gives a PadDown and a PadUp of pad::A, while pad-added and pad-removed carry key 0.
    const std::vector<std::pair<EventType, int>> expected = {
        {EventType::PadAdded, 0},   {EventType::PadDown, pad::A},     {EventType::PadUp, pad::A},
        {EventType::PadDown, pad::DpadUp}, {EventType::PadUp, pad::Start}, {EventType::PadAxis, pad::LeftY},
        {EventType::PadRemoved, 0}};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].first) << i;
        EXPECT_EQ(events[i].key, expected[i].second) << i;
    }
    // -32768 is accepted as an axis value, while 40000 is refused in the bad-lines test.
    EXPECT_EQ(events[5].axisValue, -32768);
}

TEST(EventScript, HandsOutEventsWhenTheirTimeComesInTimeOrder) {
    // Events are ordered by time, with equal times kept in file order: at 100 come key A (down and
    // up) and then quit, while key B at 200 waits.
    EventScript script = EventScript::Parse("200 key B\n100 key A\n100 quit\n");
    EXPECT_TRUE(TakeAll(script, 99).empty());
    const std::vector<Event> first = TakeAll(script, 100);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].key, 'A');
    EXPECT_EQ(first[2].type, EventType::Quit);
    EXPECT_TRUE(TakeAll(script, 150).empty());
    // Any later time releases what is left, the down and up of key B.
    EXPECT_EQ(TakeAll(script, 5000).size(), 2u);
    EXPECT_TRUE(TakeAll(script, 6000).empty());
}

TEST(EventScript, BadLinesNameTheLine) {
    // Each bad line must throw with a message containing the fragment: the line number for a bad
    // or negative time, otherwise a word about the fault; a time of 99999999999 is also refused.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"x move 1 2", "line 1"},
        {"\n-5 move 1 2", "line 2"},
        {"10 jump 1 2", "unknown command"},
        {"10 move 1", "number"},
        {"10 move 1 two", "number"},
        {"10 click 1 2 thumb", "mouse button"},
        {"10 key NoSuchKey", "unknown key"},
        {"10 key Hyper+A", "modifier"},
        {"10 key", "one key name"},
        {"10", "expected"},
        {"99999999999 quit", "expected"},
        {"10 pad", "pad button"},
        {"10 pad z", "pad button"},
        {"10 pad-axis leftx", "axis"},
        {"10 pad-axis middle 5", "axis"},
        {"10 pad-axis leftx 40000", "axis"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            EventScript::Parse(text);
            // Reached only if Parse did not throw.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EventScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << text << " -> " << e.what();
        }
    }
}

TEST(KeyNames, NamesModifiersAndNumbers) {
    const std::vector<std::tuple<std::string, int, int>> cases{
        {"Enter", vk::Return, 0},      {"PageDown", vk::Next, 0},     {"F12", vk::F12, 0},
        {"a", 'A', 0},                 {"7", '7', 0},                 {"Shift+Tab", vk::Tab, shift::Shift},
        {"ctrl+alt+Delete", vk::Delete, shift::Ctrl | shift::Alt}, {"112", 112, 0},
        {"+", 0, 0},
    };
    // Named keys take aliases (Enter, PageDown), letters map to upper-case codes, digits and
    // decimal codes pass through, and modifiers join with + even in lower case; an expected key of
    // 0 marks a name that must throw, here a lone "+".
    for (const auto& [name, key, shiftBits] : cases) {
        int k = 0;
        int s = 0;
        if (key == 0) {
            EXPECT_THROW(ParseKeyName(name, k, s), EventScriptError) << name;
            continue;
        }
        ParseKeyName(name, k, s);
        EXPECT_EQ(k, key) << name;
        EXPECT_EQ(s, shiftBits) << name;
    }
}

}  // namespace
}  // namespace platform
