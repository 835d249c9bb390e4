/*
 * Draws one frame of the sitting cat. The bollard and a ground shadow come first. The body group
 * follows, shifted by hop and rotated by sway about the seat point, and the free-floating extras
 * come last. Pose values act as offsets and factors: stretch scales heights above kSeatY, tail
 * blends between three control polygons, and puff and wet roughen or slim the fur shapes. Drawing
 * order sets the layering, with the tail behind the body and the front legs drawn before or after
 * the head depending on whether a paw is raised high.
 */
#include "tools/gwdata/pictures/cat_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/cat_extras.h"
#include "tools/gwdata/pictures/cat_head.h"
#include "tools/gwdata/pictures/cat_look.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSeatY = 154;  // where the haunches meet the bollard's cap
constexpr Pt kLeftPawRest{54, 148};
constexpr Pt kRightPawRest{74, 148};

// Heights above the seat follow the body's stretch (breathing, reaching, crouching).
Pt Stretched(Pt p, double stretch) { return {p.x, kSeatY + (p.y - kSeatY) * stretch}; }

// Each ellipse is a unit arc drawn under a scaled matrix. Restoring before painting keeps the path
// but returns to the unscaled matrix, so later drawing is not stretched.
void DrawBollard(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 64, 188);
  cairo_scale(cr, 34, 4.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, palette::kShadow, 0.35);
  cairo_fill(cr);
  const Rgb iron = Hex(0x2F5566);
  cairo_rectangle(cr, 45, 158, 38, 30);
  FillLinear(cr, {45, 0}, Lighter(iron, 0.25), {83, 0}, Darker(iron, 0.45));
  // Starts a fresh path so the next rectangle is not joined to the one just filled.
  cairo_new_path(cr);
  cairo_rectangle(cr, 43, 176, 42, 5);
  FillLinear(cr, {43, 0}, Lighter(iron, 0.3), {85, 0}, Darker(iron, 0.5));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 64, 158);
  cairo_scale(cr, 25, 6.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  FillLinear(cr, {39, 152}, Lighter(iron, 0.55), {89, 164}, Darker(iron, 0.2));
  cairo_new_path(cr);
  DrawRope(cr, 44, 166, 40, 6);
}

// Tail control points: rest swings out along the cap and curls up; 1 raises it high behind
// the cat, -1 lets it hang down over the bollard.
void TailCurve(double swing, Pt out[4]) {
  // With |swing| = 0.5 each point lies halfway, so the first point moves from (84, 150) toward
  // (84, 146) and lands on (84, 148). swing −1 gives the low curve exactly.
  const Pt rest[4] = {{84, 150}, {110, 154}, {122, 132}, {112, 116}};
  const Pt high[4] = {{84, 146}, {102, 126}, {110, 84}, {98, 66}};
  const Pt low[4] = {{84, 152}, {106, 158}, {114, 168}, {108, 176}};
  const Pt* other = swing >= 0 ? high : low;
  for (int k = 0; k < 4; ++k) out[k] = Lerp(rest[k], other[k], std::abs(swing));
}

void DrawTail(cairo_t* cr, const CatPose& pose, const CatColours& c) {
  Pt p[4];
  // Clamping keeps the blend weight in 0..1, so the curve never overshoots the high or low shape.
  TailCurve(std::clamp(pose.tail, -1.0, 1.0), p);
  // Fluff widens the tail and wetness thins it. For example, tailFluff 1 and wet 0 give 17.
  const double width = 10 + 7 * pose.tailFluff - 2 * pose.wet;
  StrokeLimb(cr, p[0], p[1], p[2], p[3], width, c.fur, c.outline);
  // Tabby rings: a dashed stroke in the stripe colour along the same curve.
  const double dash[] = {3.5, 7};
  // Dashes of 3.5 on and 7 off, starting 2 into the pattern, lie across the tail as rings.
  cairo_set_dash(cr, dash, 2, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, p[0].x, p[0].y);
  cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
  SetColour(cr, c.stripe);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // Clears the dash so later strokes are solid.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Body and haunches as one silhouette: outlined together, then filled together, so the
// outline runs only round the outside.
void AddBodyShape(cairo_t* cr, const CatPose& pose) {
  // A fully wet cat is 10% narrower. Puff and wetness both add roughness to the fur edge.
  const double slim = 1 - 0.1 * pose.wet;
  const double rough = 0.08 * pose.puff + 0.035 * pose.wet;
  const Pt body = Stretched({64, 118}, pose.stretch);
  AddFurEllipse(cr, body, 25 * slim * (1 + 0.08 * pose.puff), 37 * pose.stretch, rough, 18);
  for (double side : {-1.0, 1.0}) {
    AddFurEllipse(cr, Stretched({64 + side * 21, 140}, pose.stretch), 16 * slim, 15 * pose.stretch, rough, 10);
  }
}

void DrawBody(cairo_t* cr, const CatPose& pose, const CatColours& c) {
  // Stroking at twice the outline width and then filling the same shape leaves only the outer half
  // of the stroke visible. Seams where the ellipses overlap are hidden under the fill. The shape
  // is rebuilt because the stroke consumes the path.
  AddBodyShape(cr, pose);
  SetColour(cr, c.outline);
  cairo_set_line_width(cr, kCatOutlineWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  AddBodyShape(cr, pose);
  const Pt centre = Stretched({64, 124}, pose.stretch);
  FillFur(cr, c, centre, 40);
  cairo_save(cr);
  // cairo_clip takes the current path; the clip lasts until the restore at the end of the method.
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, c.stripe);
  cairo_set_line_width(cr, 3.2);
  // Three stripes on each side run from x 64 ± 37 to 64 ± 22, dropping 5 as they go inward and
  // spaced 11 apart down the body.
  for (double side : {-1.0, 1.0}) {
    for (int k = 0; k < 3; ++k) {
      const Pt a = Stretched({64 + side * 37, 104.0 + k * 11}, pose.stretch);
      const Pt b = Stretched({64 + side * 22, 109.0 + k * 11}, pose.stretch);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
    }
  }
  cairo_stroke(cr);
  // The white bib, fluffy at its lower edge.
  const Pt bib = Stretched({64, 114}, pose.stretch);
  AddFurEllipse(cr, bib, 14 * (1 + 0.1 * pose.puff), 24 * pose.stretch, 0.06 + 0.08 * pose.puff, 12);
  FillLinear(cr, bib + Pt{0, -20}, c.white, bib + Pt{0, 24}, c.whiteShade);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Both control points at the midpoint make the leg straight. The white sock covers the lower 45%,
// and the paw is a 7.5 × 5 ellipse set 1 below paw.
void DrawFrontLeg(cairo_t* cr, Pt shoulder, Pt paw, const CatColours& c) {
  const Pt mid = Lerp(shoulder, paw, 0.5);
  StrokeLimb(cr, shoulder, mid, mid, paw, 11.5, c.fur, c.outline);
  const Pt sock = Lerp(shoulder, paw, 0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, sock.x, sock.y);
  cairo_line_to(cr, paw.x, paw.y);
  SetColour(cr, c.white);
  cairo_set_line_width(cr, 11.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, paw.x, paw.y + 1);
  cairo_scale(cr, 7.5, 5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, c.outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  FillLinear(cr, paw + Pt{0, -5}, c.white, paw + Pt{0, 6}, c.whiteShade);
  cairo_new_path(cr);
  cairo_set_line_width(cr, 1.1);
  SetColour(cr, c.whiteShade);
  for (double dx : {-2.5, 2.5}) {
    cairo_move_to(cr, paw.x + dx, paw.y + 2);
    cairo_line_to(cr, paw.x + dx, paw.y + 5.5);
  }
  SetColour(cr, Darker(c.whiteShade, 0.25));
  cairo_stroke(cr);
}

void DrawFrontLegs(cairo_t* cr, const CatPose& pose, const CatColours& c) {
  DrawFrontLeg(cr, Stretched({55, 104}, pose.stretch), Stretched(kLeftPawRest, pose.stretch) + pose.leftPaw, c);
  DrawFrontLeg(cr, Stretched({73, 104}, pose.stretch), Stretched(kRightPawRest, pose.stretch) + pose.rightPaw, c);
}

// The head follows the stretched body plus the pose's own head offset.
Pt HeadCentre(const CatPose& pose) { return Stretched({64, 72}, pose.stretch) + pose.head; }

}  // namespace

void DrawSittingCat(cairo_t* cr, const CatFrame& frame) {
  const CatPose& pose = frame.pose;
  const CatColours colours = CatColours::Of(pose.wet);
  DrawBollard(cr);
  cairo_save(cr);
  // A negative hop lifts the cat. At hop −20 lift reaches 1, shrinking the shadow to 60% and
  // halving its alpha; a positive hop gives lift 0.
  const double lift = std::clamp(-pose.hop / 20, 0.0, 1.0);
  cairo_translate(cr, 64, kSeatY + 1);
  cairo_scale(cr, 32 * (1 - 0.4 * lift), 5 * (1 - 0.4 * lift));
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, palette::kShadow, 0.35 * (1 - 0.5 * lift));
  cairo_fill(cr);
  cairo_save(cr);
  // Moves the seat point down by hop and rotates the whole body group about it.
  cairo_translate(cr, 64, kSeatY + pose.hop);
  cairo_rotate(cr, pose.sway);
  cairo_translate(cr, -64, -kSeatY);
  DrawTail(cr, pose, colours);
  DrawBody(cr, pose, colours);
  const Pt head = HeadCentre(pose);
  // A paw more than 30 above its rest counts as raised. The legs are then drawn after the head and
  // the behind-paw extras, so they cover the face.
  const bool pawsUp = pose.leftPaw.y < -30 || pose.rightPaw.y < -30;
  if (!pawsUp) DrawFrontLegs(cr, pose, colours);
  cairo_save(cr);
  cairo_translate(cr, head.x, head.y);
  cairo_rotate(cr, pose.headTilt);
  DrawCatHead(cr, pose, colours);
  cairo_restore(cr);
  DrawCatExtrasBehindPaws(cr, frame.extras);
  if (pawsUp) DrawFrontLegs(cr, pose, colours);
  DrawWetDrips(cr, pose.wet, head, pose.stretch);
  cairo_restore(cr);
  // Drawn after the restore, these extras are neither rotated by sway nor shifted by hop.
  DrawCatExtras(cr, frame.extras, head);
}

}  // namespace gwdata
