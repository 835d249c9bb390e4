/*
 * Computes, for each animation, the cat's pose and props at a time in milliseconds. The values are
 * built from Ease ramps and Hump pulses at hand-keyed times, with sines for repeated motion. The
 * reaction functions close most of their pulses and ramps before their end, bringing those values
 * back to CatPose's defaults. The idle loop uses whole sine periods of its phase, so it repeats
 * seamlessly. Paw offsets are measured from fixed rest points through Toward. In the play
 * animation, each swipe aims at where BallAt puts the glint at that swipe's hit time.
 */
#include "tools/gwdata/pictures/cat_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// 0 before `from`, 1 after `to`, an eased ramp between.
double Ease(double t, double from, double to) {
  // This is a smoothstep. At u 0.5 it gives 0.5, and at u 0.25 it gives 0.15625, easing in and out
  // at both ends.
  const double u = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return u * u * (3 - 2 * u);
}

// Rises from 0 at `from` to 1 over `in` ms, holds, and falls back to 0 by `to`.
double Hump(double t, double from, double in, double out, double to) {
  // Example: Hump(t, 100, 300, 300, 900) rises from 100 to 400, holds at 1 until 600, and falls to
  // 0 by 900.
  return Ease(t, from, from + in) * (1 - Ease(t, to - out, to));
}

// Where the front paws rest, in frame pixels; reactions aim the paws from here.
constexpr Pt kLeftPawRest{54, 148};
constexpr Pt kRightPawRest{74, 148};

// This returns an offset from rest rather than a position. Amount 0 gives no offset, and 1 gives
// the full step from rest to target.
Pt Toward(Pt rest, Pt target, double amount) { return (target - rest) * amount; }

}  // namespace

CatFrame IdleFrame(double ms, double length) {
  const double phase = 2 * kPi * ms / length;
  CatFrame f;
  CatPose& p = f.pose;
  // The body breathes twice per loop while the tail swings once, plus a smaller second harmonic.
  p.stretch = 1 + 0.014 * std::sin(2 * phase);
  p.tail = 0.35 * std::sin(phase) + 0.15 * std::sin(2 * phase);
  p.headTilt = 0.05 * std::sin(phase);
  p.look = {0.35 * std::sin(phase), 0};
  // A 220 ms blink starts at two thirds of the loop, and the right ear flicks at 28%.
  p.eyesOpen = 1 - Hump(ms, 0.66 * length, 60, 90, 0.66 * length + 220);
  p.earTwitch = Hump(ms, 0.28 * length, 50, 120, 0.28 * length + 220);
  return f;
}

CatFrame FlakeFrame(double ms) {
  CatFrame f;
  CatPose& p = f.pose;
  CatExtras& e = f.extras;
  const Pt catch_{64, 100};
  // The flake drifts down beside the cat in a lazy zig-zag and lands between the clapped paws.
  const double fall = std::min(ms / 700.0, 1.0);
  // Over 700 ms, y falls from 4 to 100 and x drifts from 98 to 64, with a 6 px wobble that fades
  // out. At fall 0.5 the flake is at (92.875, 52).
  e.flake = {64 + 34 * (1 - std::pow(fall, 4)) + 6 * std::sin(fall * 3 * kPi) * (1 - fall), 4 + (catch_.y - 4) * fall};
  e.flakeSpin = ms / 400.0;
  e.flakeAlpha = Ease(ms, 0, 200) * (1 - Ease(ms, 1350, 1650));
  e.sparkle = Hump(ms, 950, 150, 300, 1700);
  // The eyes follow the flake sideways at 18 px per unit and look up until 650–800 ms. Then a
  // separate hump turns the gaze down toward the paws.
  const double watching = 1 - Ease(ms, 650, 800);
  p.look = {std::clamp((e.flake.x - 64) / 18, -1.0, 1.0) * watching,
            -watching + 0.9 * Hump(ms, 750, 150, 250, 1550)};
  p.head = {0, -3 * Hump(ms, 0, 250, 250, 900)};
  p.headTilt = 0.12 * Hump(ms, 100, 300, 300, 900) - 0.08 * Hump(ms, 900, 200, 300, 1700);
  const double reach = Hump(ms, 480, 220, 400, 1800);
  p.hop = -9 * Hump(ms, 500, 200, 250, 1000);
  p.stretch = 1 + 0.1 * Hump(ms, 480, 220, 300, 1100);
  // The two paws close on points 6 px either side of the catch point.
  p.leftPaw = Toward(kLeftPawRest, catch_ + Pt{-6, 0}, reach);
  p.rightPaw = Toward(kRightPawRest, catch_ + Pt{6, 0}, reach);
  p.happyEyes = ms > 900 && ms < 1500;
  p.tail = 0.8 * Hump(ms, 300, 300, 500, 1800);
  p.mouthOpen = 0.5 * Hump(ms, 0, 80, 150, 380);
  return f;
}

namespace {

// The sun glint bounces between three swipes: keyed positions, each leg an arc.
struct BallKey {
  double ms;
  Pt at;
  double arc;  // how high the leg that ends here bows up
};
// Key times must increase, because BallAt takes the first key at or after `ms` as the end of the
// current leg.
constexpr BallKey kBall[] = {{0, {106, 34}, 0},    {850, {100, 120}, 12}, {1300, {26, 116}, 8},
                             {1700, {22, 68}, 10}, {2150, {28, 122}, 6},  {2700, {102, 118}, 8},
                             {3050, {106, 66}, 10}, {3350, {100, 122}, 6}, {4100, {92, 20}, 0}};

Pt BallAt(double ms) {
  for (size_t k = 1; k < std::size(kBall); ++k) {
    if (ms <= kBall[k].ms) {
      // u is the fraction of the leg, and sin(πu) bows the path up mid-leg. At 425 ms, u is 0.5
      // between (106, 34) and (100, 120) with arc 12, giving (103, 65).
      const double u = (ms - kBall[k - 1].ms) / (kBall[k].ms - kBall[k - 1].ms);
      return Lerp(kBall[k - 1].at, kBall[k].at, u) + Pt{0, -kBall[k].arc * std::sin(kPi * u)};
    }
  }
  // Past the last key the glint stays at its final position. At ms 0 the first leg gives u 0,
  // which is the first key.
  return kBall[std::size(kBall) - 1].at;
}

// A swipe: the paw cocks back, strikes the ball where it is at `hit`, and returns.
Pt Swipe(double ms, double hit, Pt rest, Pt cocked) {
  // The aim is fixed at the ball's position at the hit time, not where it is now.
  const Pt target = BallAt(hit);
  // The cock-back runs from 260 ms before the hit back to rest by the hit. The strike rises over
  // the last 110 ms, holds until 60 ms after, and returns by 320 ms after.
  const double cock = Hump(ms, hit - 260, 140, 90, hit);
  const double strike = Hump(ms, hit - 110, 110, 260, hit + 320);
  return Toward(rest, rest + cocked, cock) + Toward(rest, target, strike);
}

}  // namespace

CatFrame PlayFrame(double ms) {
  CatFrame f;
  CatPose& p = f.pose;
  CatExtras& e = f.extras;
  e.ball = BallAt(ms);
  e.ballAlpha = Ease(ms, 0, 250) * (1 - Ease(ms, 3750, 4050));
  const double follow = Ease(ms, 0, 200) * (1 - Ease(ms, 3900, 4200));
  p.look = {std::clamp((e.ball.x - 64) / 30, -1.0, 1.0) * follow,
            std::clamp((e.ball.y - 80) / 40, -1.0, 1.0) * follow};
  p.head = Pt{(e.ball.x - 64) * 0.08, (e.ball.y - 90) * 0.05} * follow;
  p.headTilt = -0.15 * Hump(ms, 1000, 250, 300, 2000) + 0.15 * Hump(ms, 2300, 250, 300, 3300);
  // Swipe times match keyed glint positions: the right paw hits at 850 and 3350, where the ball is
  // on the right, and the left paw at 2150, where it is on the left.
  p.rightPaw = Swipe(ms, 850, kRightPawRest, {14, -30}) + Swipe(ms, 3350, kRightPawRest, {16, -34});
  p.leftPaw = Swipe(ms, 2150, kLeftPawRest, {-16, -30});
  double crouch = 0;
  // The three crouch windows (430–1000, 1730–2300, 2930–3500) don't overlap, so crouch stays
  // within 0..1.
  for (double hit : {850.0, 2150.0, 3350.0}) crouch += Hump(ms, hit - 420, 220, 200, hit + 150);
  p.stretch = 1 - 0.07 * crouch;
  p.earsDown = 0.25 * crouch;
  p.tail = 0.9 * std::sin(ms / 1000.0 * 2 * kPi * 1.5) * follow;
  p.mouthOpen = 0.6 * (Hump(ms, 0, 80, 160, 420) + Hump(ms, 3900, 90, 150, 4240));
  return f;
}

CatFrame ShakeFrame(double ms) {
  CatFrame f;
  CatPose& p = f.pose;
  CatExtras& e = f.extras;
  // The shake runs from 220 to 1350 ms. The 6.5 Hz wave is timed from 220 ms, so it starts at
  // zero, and the tail wags at half that rate.
  const double shaking = Hump(ms, 220, 120, 200, 1350);
  const double wave = std::sin((ms - 220) / 1000.0 * 2 * kPi * 6.5);
  p.sway = 0.2 * shaking * wave;
  p.head = Pt{-14 * shaking * wave, 2 * (1 - Ease(ms, 1300, 1700))};
  p.headTilt = -0.35 * shaking * wave;
  p.wet = 1 - Ease(ms, 300, 1400);
  p.puff = 0.7 * Hump(ms, 1100, 200, 500, 1800);
  p.earsDown = 0.8 * (1 - Ease(ms, 1300, 1750));
  // The eyes start 35% open, go shut while the shake is strong (the head draws them closed below
  // 0.2), and reach 1 once the shake has ended and 1400–1700 ms has passed.
  p.eyesOpen = 0.35 * (1 - shaking) + 0.65 * Ease(ms, 1400, 1700);
  p.happyEyes = ms > 1450 && ms < 1800;
  p.tail = -0.8 * (1 - Ease(ms, 1200, 1800)) + 0.6 * shaking * std::sin((ms - 220) / 1000.0 * 2 * kPi * 3.25);
  p.stretch = 1 - 0.05 * (1 - Ease(ms, 200, 400)) - 0.03 * Hump(ms, 1300, 150, 300, 1800);
  e.spray = shaking;
  // The spray phase advances by one per 80 ms, which is one per frame.
  e.sprayPhase = ms / 80.0;
  return f;
}

CatFrame ScaredFrame(double ms) {
  CatFrame f;
  CatPose& p = f.pose;
  CatExtras& e = f.extras;
  const double fright = Ease(ms, 60, 200) * (1 - Ease(ms, 1400, 1800));
  p.stretch = 1 - 0.1 * Hump(ms, 0, 80, 80, 200) + 0.08 * Hump(ms, 160, 120, 250, 600);
  // The startle hop lifts the cat up to 18 px, after a brief crouch in the stretch.
  p.hop = -18 * Hump(ms, 120, 130, 220, 560);
  p.puff = fright;
  p.earsDown = fright;
  p.eyesWide = fright;
  p.tail = 1.0 * fright;
  p.tailFluff = fright;
  p.mouthOpen = 0.9 * Hump(ms, 150, 100, 300, 1100);
  // An 11 Hz tremble runs from 500 to 1500 ms.
  p.sway = 0.035 * std::sin(ms / 1000.0 * 2 * kPi * 11) * Hump(ms, 500, 100, 300, 1500);
  const double scan = Hump(ms, 700, 150, 150, 1500);
  // Between 700 and 1500 ms the eyes scan side to side once every 800 ms.
  p.look = {scan * std::sin((ms - 700) / 800.0 * 2 * kPi), 0};
  p.eyesOpen = 1 - Hump(ms, 1600, 60, 90, 1780);
  e.shock = Hump(ms, 150, 80, 350, 900);
  return f;
}

}  // namespace gwdata
