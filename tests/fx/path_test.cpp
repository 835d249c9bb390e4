/*
 * Runs path scripts through PiecewiseFunc. "Set" lines choose the segment kind and timing, "Path"
 * lists points with optional per-point options, and "Ending" picks what happens after the last
 * segment. The tests check durations from time and speed settings, each end mode, smooth Bezier
 * joints, per-point overrides, points read and set as "[n]" parameters, and which scripts throw.
 */
#include <gtest/gtest.h>

#include "core/game_error.h"
#include "fx/piecewise_func.h"

namespace gw {
namespace {

// Dim is set before RunScript so the points are read with the intended number of components.
PiecewiseFunc Path(const std::string& script, uint8_t dim = 2) {
    PiecewiseFunc f;
    f.Dim = dim;
    f.RunScript(script);
    return f;
}

void ExpectNear(const Vect& actual, const Vect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PathScript, LinearPathStopsAtTheEndVectorOrZero) {
    // Timing 0.3 means 300 ms for the segment, so 150 ms is halfway at (50,0). After the end, Stop
    // holds the given vector (100,0).
    const PiecewiseFunc withEnd = Path("Set Linear; Set Timing 0.3; Path (0,0) (100,0); Ending Stop (100,0)");
    ExpectNear(withEnd.Evaluate(150, false), {50, 0, 0});
    EXPECT_EQ(withEnd.TotalDuration(), 300u);
    ExpectNear(withEnd.Evaluate(300, false), {100, 0, 0});
    ExpectNear(withEnd.Evaluate(301, false), {100, 0, 0});
    ExpectNear(withEnd.Evaluate(5000, false), {100, 0, 0});

    // Without an end vector, Stop gives (0,0) after the end. The derivative read at 150 ms is
    // (100,0).
    const PiecewiseFunc withoutEnd = Path("Set Linear; Set Timing 0.3; Path (0,0) (100,0)");
    ExpectNear(withoutEnd.Evaluate(301, false), {0, 0, 0});
    ExpectNear(withoutEnd.Evaluate(150, true), {100, 0, 0});
}

TEST(PathScript, SpeedTimingDividesLengthBySpeed) {
    // A leading "+" makes the timing a speed in units per millisecond. A length of 100 at 0.5
    // takes 200 ms. (0,0) to (60,80) is also 100 long, so 0.25 gives 400 ms, and speed 0 gives a
    // duration of 0.
    EXPECT_EQ(Path("Set Linear; Set Timing +0.5; Path (0,0) (100,0)").TotalDuration(), 200u);
    EXPECT_EQ(Path("Set Linear; Path (0,0)\"+0.25\" (60,80)").TotalDuration(), 400u);
    EXPECT_EQ(Path("Set Linear; Path (0,0)\"+0\" (60,80)").TotalDuration(), 0u);
}

TEST(PathScript, EndModes) {
    const std::string base = "Set Linear; Set Timing 1; Path (0,0) (1000,0); ";
    const uint32_t T = 1000;
    // Loop restarts, so T+10 is at 10. Reverse runs back, giving 990 at T+10, then forward again,
    // giving 10 at 2T+10. ReverseStop runs back once, then holds its vector (5,5) past 2T. A bare
    // "Ending Stop" leaves EndVector at zero.
    ExpectNear(Path(base + "Ending Loop").Evaluate(T + 10, false), {10, 0, 0});
    ExpectNear(Path(base + "Ending Reverse").Evaluate(T + 10, false), {990, 0, 0});
    ExpectNear(Path(base + "Ending Reverse").Evaluate(2 * T + 10, false), {10, 0, 0});
    ExpectNear(Path(base + "Ending ReverseStop (0,0)").Evaluate(T + 10, false), {990, 0, 0});
    ExpectNear(Path(base + "Ending ReverseStop (5,5)").Evaluate(2 * T + 1, false), {5, 5, 0});
    const PiecewiseFunc bare = Path(base + "Ending Stop;");
    EXPECT_EQ(bare.EndMode(), PathEndMode::Stop);
    EXPECT_EQ(bare.EndVector(), Vect{});
}

TEST(PathScript, CurvesPassThroughTheirPointsSmoothly) {
    // Without timing, each Bezier segment takes 1000 ms, so the three points are reached at 0,
    // 1000 and 2000 ms. The first segment's chord is 100*sqrt(2), about 141.42, and the curve's
    // stored Length must exceed it.
    const PiecewiseFunc f = Path("Set Bezier; Path (0,0) (100,100) (200,0)");
    ASSERT_EQ(f.Segments().size(), 2u);
    ExpectNear(f.Evaluate(0, false), {0, 0, 0});
    ExpectNear(f.Evaluate(1000, false), {100, 100, 0});
    ExpectNear(f.Evaluate(2000, false), {200, 0, 0});
    // The tangent is continuous at the joint: both sides point the same way (along +x here).
    const Vect before = f.Evaluate(999, true);
    const Vect after = f.Evaluate(1001, true);
    EXPECT_GT(before.x, 0);
    EXPECT_NEAR(before.y / before.x, after.y / after.x, 0.05);
    // A curve is longer than its chord.
    EXPECT_GT(f.Segments()[0].Length, 141.4f);
}

TEST(PathScript, PointOptionsOverrideSettings) {
    // The quoted "0.5" after the first point gives that segment 500 ms, overriding Set Timing 2.
    // "--" makes segment 0 Kind 0 and ".." makes segment 1 Kind 1. Segment 1 keeps the 2000 ms
    // from Set Timing.
    const PiecewiseFunc f = Path("Set Timing 2; Path (0,0)\"0.5\"-- (10,0) [90]{0.5..2}.. (20,0) (30,10)");
    ASSERT_EQ(f.Segments().size(), 3u);
    EXPECT_EQ(f.Segments()[0].Kind, 0);
    EXPECT_EQ(f.Segments()[0].Duration, 500u);
    EXPECT_EQ(f.Segments()[1].Kind, 1);
    EXPECT_EQ(f.Segments()[1].Duration, 2000u);
}

TEST(PathScript, PathPointsAreParameters) {
    // "[2]" is the second point, here the end (100,0). Moving it to (0,100) puts the 500 ms
    // midpoint at (0,50). A path with two points has no "[3]", so asking for it throws.
    PiecewiseFunc f = Path("Set Linear; Set Timing 1; Path (0,0) (100,0)");
    EXPECT_EQ(f.GetParamIdx("[2]"), 2);
    f.SetParamByName("[2]", Vect{0, 100, 0});
    ExpectNear(f.Evaluate(500, false), {0, 50, 0});
    EXPECT_THROW(f.GetParamIdx("[3]"), GameError);
}

TEST(PathScript, MalformedScriptsFailCleanly) {
    // Unclosed vectors, non-numeric components, trailing text, a non-numeric timing and an open
    // range all throw GameError.
    for (const char* script : {"Path (0,0) (1,", "Path (0,x)", "Path (0,0) junk", "Set Timing abc", "Path (0,0)[1..]"}) {
        PiecewiseFunc f;
        EXPECT_THROW(f.RunScript(script), GameError) << script;
    }
    // An unknown command and a single-point path do not throw, but the function reports IsValid
    // false and evaluates to zero.
    PiecewiseFunc ignored;
    ignored.RunScript("Wobble now; Path (1,1)");
    EXPECT_FALSE(ignored.IsValid());
    ExpectNear(ignored.Evaluate(10, false), {0, 0, 0});
}

}  // namespace
}  // namespace gw
