#pragma once

#include "tools/gwdata/pictures/shape.h"

namespace gwdata {

// What the sitting harbour cat does in one animation frame. Every value has a neutral rest
// (the default), so a reaction that starts and ends at rest cross-fades cleanly with the idle
// loop. Offsets are in frame pixels, angles in radians, amounts from 0 to 1.
struct CatPose {
  double hop = 0;          // whole cat lifted off the bollard (negative is up)
  double sway = 0;         // whole cat turned about its haunches (shaking, startle)
  double stretch = 1;      // body height factor (breathing, reaching up, crouching)
  Pt head;                 // head offset from its rest on the shoulders
  double headTilt = 0;
  double earsDown = 0;     // 1: ears flattened back
  double earTwitch = 0;    // the right ear flicks
  double eyesOpen = 1;     // 0: closed in a blink
  bool happyEyes = false;  // closed in content little arcs
  double eyesWide = 0;     // 1: round startled eyes with tiny pupils
  Pt look;                 // where the pupils point, -1..1 each way
  double mouthOpen = 0;
  Pt leftPaw;              // front paw offsets from their rest, as the viewer sees them
  Pt rightPaw;
  double tail = 0;         // tail swing, -1 (low, curled round the front) .. 1 (raised high)
  double tailFluff = 0;    // bristled tail
  double puff = 0;         // fur standing on end
  double wet = 0;          // drenched: darker, clumped fur, drips
};

// A prop or flourish drawn with the cat in one frame of a reaction.
struct CatExtras {
  double flakeAlpha = 0;   // the caught snow flake
  Pt flake;
  double flakeSpin = 0;
  double ballAlpha = 0;    // the sun glint the cat plays with
  Pt ball;
  double spray = 0;        // droplets thrown off while shaking, 0..1 strength
  double sprayPhase = 0;
  double shock = 0;        // startle marks around the head
  double sparkle = 0;      // a little glitter of contentment
};

struct CatFrame {
  CatPose pose;
  CatExtras extras;
};

// Pose of each animation at `ms` milliseconds from its start. The idle loop repeats after
// its length; the reactions begin and end at the idle rest.
CatFrame IdleFrame(double ms, double length);
CatFrame FlakeFrame(double ms);
CatFrame PlayFrame(double ms);
CatFrame ShakeFrame(double ms);
CatFrame ScaredFrame(double ms);

}  // namespace gwdata
