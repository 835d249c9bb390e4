/*
 * Draws the cat's head around the current origin, back to front: both ears first so the face
 * covers their bases, then the furred face with its stripes, the white muzzle with mouth and nose,
 * the two eyes, and the whiskers last so they lie over the muzzle. Each helper reads only the pose
 * fields it needs and takes its shades from CatColours. The ear and eye helpers wrap their
 * transforms in cairo_save/cairo_restore, so each part is placed from the same head origin.
 */
#include "tools/gwdata/pictures/cat_head.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// One ear, `side` -1 (viewer's left) or 1, turned down and back by `down` radians.
void DrawEar(cairo_t* cr, double side, double down, const CatColours& c) {
  cairo_save(cr);
  // The ear's base sits 13 px out and 14 px up from the head centre. The rotation comes after the
  // translate, so the ear pivots about that base, and multiplying by `side` mirrors the turn so
  // both ears tip outward.
  cairo_translate(cr, side * 13, -14);
  cairo_rotate(cr, side * down);
  // base0 is the inner corner (towards the face centre), tip is the point and base1 is the outer
  // corner.
  const Pt base0{-side * 9, 2};
  const Pt tip{side * 5, -22};
  const Pt base1{side * 10, 6};
  cairo_move_to(cr, base0.x, base0.y);
  cairo_curve_to(cr, base0.x, -8, tip.x - side * 4, tip.y + 2, tip.x, tip.y);
  cairo_curve_to(cr, tip.x + side * 3, tip.y + 6, base1.x, -4, base1.x, base1.y);
  cairo_close_path(cr);
  SetColour(cr, c.outline);
  cairo_set_line_width(cr, kCatOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline is stroked before the fill, so the fill covers the inner half of the stroke and
  // only the outer rim shows.
  cairo_stroke_preserve(cr);
  FillFur(cr, c, {0, -6}, 14);
  // FillFur keeps the path, so it is cleared here before the smaller pink inner ear is traced.
  cairo_new_path(cr);
  cairo_move_to(cr, -side * 4, 1);
  cairo_curve_to(cr, -side * 3, -8, tip.x - side * 2, tip.y + 6, tip.x, tip.y + 5);
  cairo_curve_to(cr, tip.x + side, tip.y + 9, side * 5, -3, side * 5, 3);
  cairo_close_path(cr);
  SetColour(cr, kCatPink);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawFace(cairo_t* cr, const CatPose& pose, const CatColours& c) {
  // Cheek tufts stand out at the sides; puffed fur bristles all round.
  const double rough = 0.05 + 0.1 * pose.puff;
  // The ellipse grows with puff. At puff 1 the radii are 29 x 23.5 and rough is 0.15, and 14 tufts
  // give a 28-point zig-zag edge.
  AddFurEllipse(cr, {0, 0}, 27 + 2 * pose.puff, 22 + 1.5 * pose.puff, rough, 14);
  SetColour(cr, c.outline);
  cairo_set_line_width(cr, kCatOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  // FillFur runs after the stroke and covers the outline's inner half. The path it leaves is
  // cleared next, so the stripes don't stroke the face edge again.
  FillFur(cr, c, {0, 0}, 26);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, c.stripe);
  cairo_set_line_width(cr, 2.6);
  // Three forehead stripes run from y -20 down. The outer ones converge and end higher: x 6.5 runs
  // from (7.15, -20) to (4.55, -13.45).
  for (double x : {-6.5, 0.0, 6.5}) {
    cairo_move_to(cr, x * 1.1, -20);
    cairo_line_to(cr, x * 0.7, -11.5 - std::abs(x) * 0.3);
  }
  // Two cheek stripes on each side run inward from the face edge at x ±26 to ±19. All seven
  // stripes are stroked together below.
  for (double side : {-1.0, 1.0}) {
    for (double y : {-1.0, 4.0}) {
      cairo_move_to(cr, side * 26, y);
      cairo_line_to(cr, side * 19, y + 1.5);
    }
  }
  cairo_stroke(cr);
}

void DrawMuzzle(cairo_t* cr, const CatPose& pose, const CatColours& c) {
  cairo_new_path(cr);
  for (double side : {-1.0, 1.0}) {
    // Each ellipse is a new sub-path, so cairo draws no joining line from the previous arc's end
    // point.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, side * 6, 9);
    // A unit circle drawn under this scale becomes an 8.5 x 6.5 ellipse. The restore puts the
    // matrix back before the next part.
    cairo_scale(cr, 8.5, 6.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  }
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 14);
  cairo_scale(cr, 7, 5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  // Both cheek pads and the chin ellipse at y 14 share one white-to-shade gradient from y 3 to 19.
  FillLinear(cr, {0, 3}, c.white, {0, 19}, c.whiteShade);
  cairo_new_path(cr);
  // The mouth is drawn only above 0.05, which also keeps cairo_scale from getting a zero y factor.
  if (pose.mouthOpen > 0.05) {
    cairo_save(cr);
    cairo_translate(cr, 0, 11.5);
    // The mouth's half-height is 5 × mouthOpen, so at 0.6 it is 3 px.
    cairo_scale(cr, 4.2, 5 * pose.mouthOpen);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Hex(0x7A2D2D));
    cairo_fill(cr);
    // The tongue sits lower as the mouth opens, and its radius reaches 2.4 at mouthOpen 2/3. At
    // 0.9 it is centred at y 13.84 with radius 2.4.
    cairo_arc(cr, 0, 11.5 + 2.6 * pose.mouthOpen, 2.4 * std::min(1.0, pose.mouthOpen * 1.5), 0, 2 * kPi);
    SetColour(cr, kCatPink);
    cairo_fill(cr);
  }
  SetColour(cr, c.outline);
  cairo_set_line_width(cr, 1.4);
  // A short line drops from the nose to (0, 8.5), and the two curves from there form the mouth's
  // two lobes.
  cairo_move_to(cr, 0, 6.5);
  cairo_line_to(cr, 0, 8.5);
  cairo_move_to(cr, -4.5, 10);
  cairo_curve_to(cr, -3, 11.2, -0.6, 10.8, 0, 8.5);
  cairo_curve_to(cr, 0.6, 10.8, 3, 11.2, 4.5, 10);
  cairo_stroke(cr);
  // The nose is flat along y 3.2 with a rounded point at y 6.8, and it is filled after the mouth
  // lines so it sits over their top.
  cairo_move_to(cr, -3.8, 3.2);
  cairo_line_to(cr, 3.8, 3.2);
  cairo_curve_to(cr, 2.5, 5.8, 1, 6.8, 0, 6.8);
  cairo_curve_to(cr, -1, 6.8, -2.5, 5.8, -3.8, 3.2);
  SetColour(cr, Hex(0xE0788A));
  cairo_fill(cr);
}

void DrawWhiskers(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.9);
  SetColour(cr, palette::kWhite, 0.85);
  for (double side : {-1.0, 1.0}) {
    for (int k = 0; k < 3; ++k) {
      // Three whiskers per side start inside the muzzle at x ±11 and fan out to x ±33. They end at
      // y 5, 11 and 17, so the lower ones droop more.
      cairo_move_to(cr, side * 11, 8 + k * 2.2);
      cairo_curve_to(cr, side * 20, 6 + k * 3, side * 27, 5 + k * 4.5, side * 33, 5 + k * 6);
    }
  }
  cairo_stroke(cr);
}

void DrawOpenEye(cairo_t* cr, const CatPose& pose, double side) {
  // At eyesWide 0 and eyesOpen 1 the eye is 5.6 x 6.6. The 0.12 floor keeps the vertical radius
  // above zero for any eyesOpen.
  const double rx = 5.6 + 1.2 * pose.eyesWide;
  const double ry = (6.6 + 1.4 * pose.eyesWide) * std::max(pose.eyesOpen, 0.12);
  cairo_save(cr);
  cairo_translate(cr, side * 10, -3);
  cairo_save(cr);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_save(cr);
  // The clip confines the iris gradient, pupil and glint to the eye ellipse until the restore.
  cairo_clip_preserve(cr);
  FillLinear(cr, {0, -ry}, Lighter(kCatEye, 0.35), {0, ry}, Darker(kCatEye, 0.2));
  // The pupil shifts up to 2.2 px sideways and 2.4 px vertically as look goes to ±1.
  const double px = pose.look.x * 2.2;
  const double py = pose.look.y * 2.4;
  // When startled, the pupil shrinks from radius 2.9 to 1.4, and its height factor drops from 1.5
  // to 1.0. The tall oval becomes a small dot.
  const double pr = 2.9 - 1.5 * pose.eyesWide;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_scale(cr, pr, pr * (1.5 - 0.5 * pose.eyesWide));
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kCatPupil);
  cairo_fill(cr);
  // The glint sits up-left of the pupil and moves with it.
  cairo_arc(cr, px - 1.6, py - 2.4, 1.5, 0, 2 * kPi);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
  SetColour(cr, Hex(0x2A1A12));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Closed eyes: a shut lid droops down; a happy one bows up.
void DrawClosedEye(cairo_t* cr, double side, bool happy) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, Hex(0x2A1A12));
  cairo_set_line_width(cr, 1.9);
  // A negative bow lifts the middle control points, so a happy eye arches upward. A positive bow
  // sags like a drooping lid.
  const double bow = happy ? -4.5 : 3;
  cairo_move_to(cr, side * 10 - 5.5, -2);
  cairo_curve_to(cr, side * 10 - 3, -2 + bow, side * 10 + 3, -2 + bow, side * 10 + 5.5, -2);
  cairo_stroke(cr);
}

}  // namespace

void DrawCatHead(cairo_t* cr, const CatPose& pose, const CatColours& colours) {
  // At earsDown 1 both ears turn by 1.05 rad.
  const double down = 1.05 * pose.earsDown;
  DrawEar(cr, -1, down, colours);
  // A twitch takes up to 0.3 rad off the right ear's turn, flicking it toward upright.
  DrawEar(cr, 1, down - 0.3 * pose.earTwitch, colours);
  DrawFace(cr, pose, colours);
  DrawMuzzle(cr, pose, colours);
  for (double side : {-1.0, 1.0}) {
    // Happy eyes, or eyes less than 0.2 open, are drawn as closed arcs. DrawOpenEye handles
    // everything else.
    if (pose.happyEyes || pose.eyesOpen < 0.2) {
      DrawClosedEye(cr, side, pose.happyEyes);
    } else {
      DrawOpenEye(cr, pose, side);
    }
  }
  DrawWhiskers(cr);
}

}  // namespace gwdata
