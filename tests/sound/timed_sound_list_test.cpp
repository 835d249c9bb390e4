/*
 * Tests the timed sound list. Entries get a first due time, two timing values for bursts and
 * pauses, a period and a repeat flag. Tick is given the current time and calls back with each name
 * that falls due. The cases show that repeats are scheduled from the time they actually played,
 * that bursts alternate with pauses, that one-shots leave the list and that due times work across
 * the 32-bit wrap.
 */
#include "shell/sound/timed_sound_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace gw {
namespace {

// Ticks the list every `frameMs` from `from` to `to` and returns the times at which it played.
std::vector<uint32_t> PlayTimes(TimedSoundList& list, uint32_t from, uint32_t to, uint32_t frameMs) {
    std::vector<uint32_t> times;
    // The loop tests != rather than <, so a range that wraps past zero still ends; to - from must
    // be a multiple of frameMs or it never stops.
    for (uint32_t now = from; now != to; now += frameMs) {
        // The callback captures now by reference, so it records the frame time at which the list
        // played.
        list.Tick(now, [&](const std::string&) { times.push_back(now); });
    }
    return times;
}

TEST(TimedSoundList, RepeatingSoundCountsItsPeriodFromItsLastPlaying) {
    TimedSoundList list;
    list.Add("SeaShore.ogg", 1000, 0, 0, 6000, true);
    std::vector<uint32_t> times;
    // Frames at uneven times: each playing moves the next one 6000 ms after itself.
    for (uint32_t now : {0u, 999u, 1003u, 7000u, 7002u, 7003u, 13002u, 13003u}) {
        list.Tick(now, [&](const std::string&) { times.push_back(now); });
    }
    // 999 is before the due time 1000, so the first playing is at 1003 and the next falls due at
    // 1003 + 6000 = 7003, not at 7000.
    EXPECT_EQ(times, (std::vector<uint32_t>{1003, 7003, 13003}));
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].DueTime, 19003u);
}

TEST(TimedSoundList, WindowedSoundPlaysInBurstsSeparatedByPauses) {
    TimedSoundList list;
    list.Add("Alert.ogg", 100, 5000, 2000, 500, true);
    // Traced: a burst runs 2000 ms from its first playing (100 to 2100) at the 500 ms period, and
    // the next burst starts 5000 ms after it ends, at 7100 and then at 14100.
    const auto times = PlayTimes(list, 0, 16000, 10);
    EXPECT_EQ(times, (std::vector<uint32_t>{100, 600, 1100, 1600, 7100, 7600, 8100, 8600, 14100,
                                            14600, 15100, 15600}));
}

TEST(TimedSoundList, OneShotsPlayOnceAndLeaveTheOthersInOrder) {
    TimedSoundList list;
    list.Add("a", 50, 0, 0, 0, false);
    list.Add("b", 50, 0, 0, 0, false);
    list.Add("later", 500, 0, 0, 0, false);
    list.Add("c", 20, 0, 0, 0, false);
    std::vector<std::string> played;
    for (uint32_t now : {10u, 50u, 60u}) {
        list.Tick(now, [&](const std::string& name) { played.push_back(name); });
    }
    // c was due first (20), but all three are due by 50 and play in the order they were added.
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].Name, "later");
}

TEST(TimedSoundList, DueTimesWorkAcrossTheWrapOfTheTickCount) {
    TimedSoundList list;
    const uint32_t start = 0xFFFFFF00u;
    list.Add("tick", start + 0x80u, 0, 0, 0x100u, true);
    // start + 0x180 is 0x80 after the count wraps; 64 frames of 0x10 cover the range.
    const auto times = PlayTimes(list, start, start + 0x400u, 0x10u);
    EXPECT_EQ(times, (std::vector<uint32_t>{start + 0x80u, start + 0x180u, start + 0x280u,
                                            start + 0x380u}));
}

}  // namespace
}  // namespace gw
