/*
 * Tests the title screen's fish, the cat cross-fades, the level map's point pictures and the map
 * marker. Each one is driven by times that the test passes in. The expected positions and
 * opacities are fixed numbers, so the tests pin the exact tracks, fade curves and easing.
 * MapMarkerTest keeps one MapMarker across the calls in a test, so the order of those calls
 * decides whether the marker walks or jumps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/random_source.h"
#include "game/cat_animation.h"
#include "game/level_map_screen.h"
#include "game/map_marker.h"
#include "game/title_fish.h"

namespace gw::test {
namespace {

TEST(TitleFish, CrossTheirTrackInAboutTwoAndAHalfSeconds) {
    TitleFish fish;
    // Doubling speed to 200 exactly halves the time, so crossing time is inversely proportional to
    // speed.
    EXPECT_NEAR(fish.CrossingTime(), 2343.07, 0.01);
    fish.speed = 200;
    EXPECT_NEAR(fish.CrossingTime(), 1171.54, 0.01);
}

// Fish k starts k sixths of a crossing earlier, so the six of a track are spread along it.
TEST(TitleFish, StandAtKnownPlacesAlongBothTracks) {
    RandomSource random(3);
    TitleFish fish;
    const double t = fish.CrossingTime();
    fish.Make(10000, random);
    struct Case {
        int track;
        int k;
        int x;
        int y;
    };
    // Track 0 starts at (390, 550) and track 1 at (420, 575). Fish 3 is half a crossing along
    // track 0, and fish 5 of track 1 is five sixths along.
    for (const Case& c : {Case{0, 0, 390, 550}, Case{0, 3, 390 + 92, 550 - 74}, Case{1, 0, 420, 575},
                          Case{1, 5, 420 + 154, 575 - 124}}) {
        const TitleFish::Fish& f = fish.At(c.track, c.k);
        // With t = 2343.07 and k = 3, the start is 10000 - 1171 = 8829.
        EXPECT_EQ(f.start, 10000 - static_cast<int64_t>(c.k * t / 6)) << c.track << " " << c.k;
        EXPECT_NEAR(f.x, c.x, 1) << c.track << " " << c.k;
        EXPECT_NEAR(f.y, c.y, 1) << c.track << " " << c.k;
        EXPECT_GE(f.type, 0);
        EXPECT_LT(f.type, TitleFish::kTypes);
    }
    // Half a crossing later the first fish is half way; the last has come round again.
    fish.Tick(10000 + static_cast<int64_t>(t / 2), random);
    EXPECT_NEAR(fish.At(0, 0).x, 390 + 93, 1);
    EXPECT_NEAR(fish.At(0, 0).y, 550 - 75, 1);
    const TitleFish::Fish& last = fish.At(0, 5);
    // Fish 5 started at 8048, which would be 3123 ms ago, more than one crossing. It must have
    // been restarted later, with less than a crossing elapsed.
    EXPECT_LT(10000 + t / 2 - static_cast<double>(last.start), t);
    EXPECT_GT(last.start, 10000 - static_cast<int64_t>(5 * t / 6));
}

TEST(TitleFish, RunTheTrackBackwardsWhenTurned) {
    RandomSource random(3);
    TitleFish fish;
    // Turned round, fish 0 starts at the far end of track 0, (576, 400).
    fish.direction = -1;
    fish.Make(0, random);
    EXPECT_NEAR(fish.At(0, 0).x, 390 + 186, 1);
    EXPECT_NEAR(fish.At(0, 0).y, 550 - 150, 1);
}

TEST(TitleFish, FadeInAndOutAtTheEndsOfTheirTrack) {
    struct Case {
        int track;
        int y;
        int opacity;
    };
    // Opacity is 0 at both ends of each track and rises inward. On track 0 it reaches 200 at y
    // 480.
    for (const Case& c : {Case{0, 550, 0}, Case{0, 525, 100}, Case{0, 480, 200}, Case{0, 437, 100},
                          Case{0, 400, 0}, Case{1, 575, 0}, Case{1, 537, 100}, Case{1, 450, 100}}) {
        EXPECT_EQ(TitleFish::Opacity(c.track, c.y), c.opacity) << c.track << " " << c.y;
    }
}

TEST(CatFade, PreviousAnimationFadesOutAsTheNewOneFadesIn) {
    struct Case {
        int64_t now;
        int previous;
        int current;
    };
    // The fade started at 1000 and lasts 500 ms, and the two alphas always sum to 255: 128 and 127
    // at 1250, 1 and 254 at 1499. A start of -1 means no fade, so the current animation is fully
    // shown.
    for (const Case& c : {Case{1000, 255, 0}, Case{1250, 128, 127}, Case{1499, 1, 254}, Case{1500, 0, 255},
                          Case{9000, 0, 255}}) {
        const CatFade fade = CrossFade(1000, c.now);
        EXPECT_EQ(fade.previous, c.previous) << c.now;
        EXPECT_EQ(fade.current, c.current) << c.now;
    }
    EXPECT_EQ(CrossFade(-1, 5).current, 255);
}

TEST(CatFade, ThoughtFadesDuringItsLastHalfSecond) {
    // With start 0 and length 30000, alpha stays 255 until 29500. It then falls linearly, 127 at
    // 29750 and 0 at 30000, and stays 0 after that.
    EXPECT_EQ(ThoughtAlpha(0, 30000, 0), 255);
    EXPECT_EQ(ThoughtAlpha(0, 30000, 29500), 255);
    EXPECT_EQ(ThoughtAlpha(0, 30000, 29750), 127);
    EXPECT_EQ(ThoughtAlpha(0, 30000, 30000), 0);
    EXPECT_EQ(ThoughtAlpha(0, 30000, 31000), 0);
}

TEST(LevelMap, PointsShowTheLevelsDoneTheCurrentOneAndTheRest) {
    // Points below the current index are done and the current one is "now". Points after it are
    // plain, and at index 0 the first point is "now".
    EXPECT_STREQ(LevelMapScreen::PointPicture(0, 2), "MapPointDone.png");
    EXPECT_STREQ(LevelMapScreen::PointPicture(1, 2), "MapPointDone.png");
    EXPECT_STREQ(LevelMapScreen::PointPicture(2, 2), "MapPointNow.png");
    EXPECT_STREQ(LevelMapScreen::PointPicture(3, 2), "MapPoint.png");
    EXPECT_STREQ(LevelMapScreen::PointPicture(0, 0), "MapPointNow.png");
}

class MapMarkerTest : public ::testing::Test {
protected:
    // The spot starts at (-1, -1), and the call must report success, so a result that was never
    // filled in shows up as that point.
    std::pair<int, int> At(int current, uint32_t now) {
        MapMarker::Spot spot{-1, -1};
        EXPECT_TRUE(marker.Follow(path, current, now, spot));
        return {spot.x, spot.y};
    }

    std::vector<MapPathPoint> path{{100, 400}, {300, 200}, {500, 200}, {700, 100}};
    MapMarker marker;
};

// Back from a won level the marker walks from that level's point to the next, eased at both
// ends, and then stays there.
TEST_F(MapMarkerTest, WalksFromTheLevelJustWonToTheNextPoint) {
    // The first call stands on point 1. The next call, with current 2 at 5000, is one step
    // forward, so the marker walks from (300, 200) to (500, 200). Half the walk time gives the
    // midpoint, (400, 200).
    EXPECT_EQ(At(1, 1000), std::make_pair(300, 200));
    EXPECT_EQ(At(2, 5000), std::make_pair(300, 200));
    EXPECT_EQ(At(2, 5000 + MapMarker::kWalkTime / 2), std::make_pair(400, 200));
    // A tenth of the way in, linear motion would be at x 320. Below 310 shows that the walk eases
    // out of the start.
    const auto early = At(2, 5000 + MapMarker::kWalkTime / 10);
    EXPECT_GT(early.first, 300);
    EXPECT_LT(early.first, 310);
    EXPECT_EQ(At(2, 5000 + MapMarker::kWalkTime), std::make_pair(500, 200));
    EXPECT_EQ(At(2, 90000), std::make_pair(500, 200));
}

// A new game, a saved game or another player's progress is not a step the player just made.
TEST_F(MapMarkerTest, StandsStraightOnThePointForAnyOtherArrival) {
    // A first call, a move back to 0 and a jump of two points all stand directly on the target
    // point.
    EXPECT_EQ(At(3, 1000), std::make_pair(700, 100));
    EXPECT_EQ(At(0, 2000), std::make_pair(100, 400));
    EXPECT_EQ(At(2, 3000), std::make_pair(500, 200));
}

TEST_F(MapMarkerTest, ShowsNothingPastTheEndOfThePathAndStartsAfreshAfterIt) {
    MapMarker::Spot spot;
    // Index 4 equals the path length, -1 is below it, and the path is empty in the last case: each
    // of them shows nothing. The next call then stands straight on point 0 instead of walking.
    EXPECT_FALSE(marker.Follow(path, 4, 1000, spot));
    EXPECT_FALSE(marker.Follow(path, -1, 1000, spot));
    EXPECT_FALSE(marker.Follow({}, 0, 1000, spot));
    EXPECT_EQ(At(0, 2000), std::make_pair(100, 400));
}

}  // namespace
}  // namespace gw::test
