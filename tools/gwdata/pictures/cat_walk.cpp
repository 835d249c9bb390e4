/*
 * Draws one frame of a walking cat at the point in its stride that `phase` gives, on a fixed frame
 * whose ground lies at y 178. DrawWalkingCat paints from back to front: ground shadow, far legs,
 * tail, body, near legs, then the head, so each later part covers the earlier ones. Each leg, the
 * tail and the head tilt repeat once per unit of phase, and the body bob repeats twice, so phase 0
 * and phase 1 give the same frame.
 */
#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/cat_drawing.h"
#include "tools/gwdata/pictures/cat_head.h"
#include "tools/gwdata/pictures/cat_look.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGroundY = 178;

// One leg from its hip or shoulder: the foot swings forward and back through the stride and
// lifts while it swings forward. `far` legs are shaded, being on the cat's far side.
void DrawWalkingLeg(cairo_t* cr, Pt top, double phase, bool far, const CatColours& c) {
  const double a = 2 * kPi * phase;
  // The foot swings 11 px either side of the hip, and it lifts only while cos a is positive, which
  // is while it moves forward. Phase 0 puts it under the hip at y 168; phase 0.25 puts it 11 px
  // ahead on y 174.
  const Pt foot{top.x + 11 * std::sin(a), kGroundY - 4 - std::max(0.0, 6 * std::cos(a))};
  const Pt knee = Lerp(top, foot, 0.5) + Pt{-3 - 2 * std::cos(a), 0};
  const Rgb fur = far ? Darker(c.fur, 0.2) : c.fur;
  const Rgb sock = far ? Darker(c.white, 0.18) : c.white;
  StrokeLimb(cr, top, knee, knee, foot, 10, fur, c.outline);
  const Pt ankle = Lerp(knee, foot, 0.4);
  cairo_move_to(cr, ankle.x, ankle.y);
  cairo_line_to(cr, foot.x, foot.y);
  SetColour(cr, sock);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // The paw's ellipse path is built under the scale, and the transform is restored before
  // stroking, so the 1.6 px outline is not stretched 6.5 by 4 like the path. The fill comes after
  // the stroke and covers the outline's inner half.
  cairo_save(cr);
  cairo_translate(cr, foot.x + 2, foot.y + 1.5);
  cairo_scale(cr, 6.5, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, c.outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  SetColour(cr, sock);
  cairo_fill(cr);
}

void DrawWalkingTail(cairo_t* cr, double phase, const CatColours& c) {
  const double sway = 4 * std::sin(2 * kPi * phase);
  StrokeLimb(cr, {36, 128}, {21, 118}, {17 + sway, 92}, {27 + sway, 78}, 10, c.fur, c.outline);
  const double dash[] = {3.5, 7};
  // The stripes are dashes stroked along the tail's own curve, with square ends. The dash is
  // cleared afterwards so that later strokes are solid.
  cairo_set_dash(cr, dash, 2, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, 36, 128);
  cairo_curve_to(cr, 21, 118, 17 + sway, 92, 27 + sway, 78);
  SetColour(cr, c.stripe);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawWalkingBody(cairo_t* cr, double bob, const CatColours& c) {
  const Pt centre{62, 134 + bob};
  // Pass 0 strokes the outline at double width. Pass 1 rebuilds the path, which the stroke used
  // up, for the fill, and the fill then hides the inner half of that outline.
  for (int pass = 0; pass < 2; ++pass) {
    AddFurEllipse(cr, centre, 33, 19, 0.02, 20);
    if (pass == 0) {
      SetColour(cr, c.outline);
      cairo_set_line_width(cr, kCatOutlineWidth * 2);
      cairo_stroke(cr);
    }
  }
  FillFur(cr, c, centre, 36);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, c.stripe);
  cairo_set_line_width(cr, 3.4);
  for (int k = 0; k < 4; ++k) {
    const double x = 42 + k * 11;
    cairo_move_to(cr, x - 2, centre.y - 20);
    cairo_curve_to(cr, x + 2, centre.y - 12, x + 1, centre.y - 6, x - 1, centre.y - 2);
  }
  cairo_stroke(cr);
  AddFurEllipse(cr, centre + Pt{22, 10}, 13, 11, 0.06, 10);
  FillLinear(cr, centre + Pt{22, 0}, c.white, centre + Pt{22, 20}, c.whiteShade);
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawWalkingCat(cairo_t* cr, double phase) {
  const CatColours c = CatColours::Of(0);
  const double bob = 1.5 * std::sin(4 * kPi * phase);
  // Drawn a little left of the frame centre: the whiskers reach ahead of the nose.
  cairo_save(cr);
  cairo_translate(cr, -6, 0);
  cairo_save(cr);
  cairo_translate(cr, 62, kGroundY + 1);
  cairo_scale(cr, 44, 5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, palette::kShadow, 0.3);
  cairo_fill(cr);
  // Legs on one side are half a stride apart, and the far back leg keeps step with the near front
  // one.
  DrawWalkingLeg(cr, {40, 140 + bob}, phase + 0.5, true, c);
  DrawWalkingLeg(cr, {80, 140 + bob}, phase, true, c);
  DrawWalkingTail(cr, phase, c);
  DrawWalkingBody(cr, bob, c);
  DrawWalkingLeg(cr, {44, 142 + bob}, phase, false, c);
  DrawWalkingLeg(cr, {84, 142 + bob}, phase + 0.5, false, c);
  CatPose face;
  face.look = {1, 0.2};
  face.headTilt = 0.04 * std::sin(2 * kPi * phase);
  cairo_save(cr);
  // The head bobs 60% as far as the body and tilts through ±0.04 radians once per stride.
  cairo_translate(cr, 96, 112 + bob * 0.6);
  cairo_rotate(cr, face.headTilt);
  DrawCatHead(cr, face, c);
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace gwdata
