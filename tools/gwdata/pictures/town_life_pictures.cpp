#include "tools/gwdata/pictures/town_life_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

// The wing beat of a gull seen from the side: how far the near wing tip stands above (negative)
// or below the body, from the top of the stroke to its bottom. The middle frames are the glide.
constexpr double kWingTip[] = {-17, -10, -3, 2, 8, 13};
constexpr int kBeatFrames = 6;
constexpr int kGullFrameWidth = 48;
constexpr int kGullFrameHeight = 34;

const Rgb kGullOutline = Hex(0x6E7E8C);
const Rgb kWingTipDark = Hex(0x36424E);
const Rgb kBeak = Hex(0xF2A33A);

// One wing from the shoulder at `c`: the wrist forward, the primaries swept back to the tip.
void WingPath(cairo_t* cr, Pt c, double tipY, double reach) {
  const Pt wrist = c + Pt{1.5, tipY * 0.55 - 1};
  const Pt tip = c + Pt{-reach, tipY};
  cairo_move_to(cr, c.x + 4, c.y - 0.5);
  cairo_curve_to(cr, c.x + 4, c.y + tipY * 0.3, wrist.x + 1, wrist.y, wrist.x, wrist.y);
  cairo_curve_to(cr, wrist.x - 3, wrist.y + tipY * 0.2, tip.x + 5, tip.y - tipY * 0.05, tip.x, tip.y);
  cairo_curve_to(cr, tip.x + 4, tip.y - tipY * 0.35, c.x - 6, c.y + tipY * 0.35, c.x - 5, c.y + 1);
  cairo_close_path(cr);
}

void Wing(cairo_t* cr, Pt c, double tipY, double reach, Rgb light, Rgb shade) {
  WingPath(cr, c, tipY, reach);
  FillLinear(cr, c, light, c + Pt{-reach, tipY}, shade);
  // Black-tipped primaries: the outer third of the wing.
  cairo_save(cr);
  WingPath(cr, c, tipY, reach);
  cairo_clip(cr);
  cairo_arc(cr, c.x - reach, c.y + tipY, reach * 0.38, 0, 2 * kPi);
  SetColour(cr, kWingTipDark, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  WingPath(cr, c, tipY, reach);
  SetColour(cr, kGullOutline, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void GullBody(cairo_t* cr, Pt c) {
  // Tail wedge, body, head and beak, facing right.
  cairo_move_to(cr, c.x - 7, c.y - 1.5);
  cairo_line_to(cr, c.x - 14, c.y - 2.5);
  cairo_line_to(cr, c.x - 13, c.y + 2.5);
  cairo_line_to(cr, c.x - 6, c.y + 2.5);
  cairo_close_path(cr);
  SetColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  SetColour(cr, kGullOutline, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y + 0.5);
  cairo_scale(cr, 9, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  FillLinear(cr, c + Pt{0, -4}, palette::kWhite, c + Pt{0, 5}, palette::kGullGrey);
  SetColour(cr, kGullOutline, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_arc(cr, c.x + 9, c.y - 2, 3.6, 0, 2 * kPi);
  SetColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  SetColour(cr, kGullOutline, 0.55);
  cairo_stroke(cr);
  cairo_move_to(cr, c.x + 12, c.y - 2.8);
  cairo_line_to(cr, c.x + 17, c.y - 1.6);
  cairo_line_to(cr, c.x + 12, c.y - 0.6);
  cairo_close_path(cr);
  SetColour(cr, kBeak);
  cairo_fill(cr);
  cairo_arc(cr, c.x + 10, c.y - 3, 0.8, 0, 2 * kPi);
  SetColour(cr, kWingTipDark);
  cairo_fill(cr);
}

// A gull at the top of its beat to the bottom; `frame` chooses the stroke.
void GullFrame(cairo_t* cr, Pt c, int frame) {
  const double tip = kWingTip[frame];
  Wing(cr, c + Pt{2, -1.5}, tip * 0.8 - 2, 17, Hex(0xDCE4EA), Hex(0xA9B6C2));  // the far wing
  GullBody(cr, c);
  Wing(cr, c + Pt{-1, 0}, tip, 21, palette::kWhite, palette::kGullGrey);
}

// Twelve frames, six to a line: the wing beat flying right, then the same flying left.
Picture Gull() {
  Canvas canvas(kGullFrameWidth * kBeatFrames, kGullFrameHeight * 2);
  cairo_t* cr = canvas.cr();
  for (int row = 0; row < 2; ++row) {
    for (int f = 0; f < kBeatFrames; ++f) {
      cairo_save(cr);
      cairo_translate(cr, f * kGullFrameWidth + kGullFrameWidth / 2.0, row * kGullFrameHeight + 17);
      if (row == 1) cairo_scale(cr, -1, 1);
      GullFrame(cr, {1, 0}, f);
      cairo_restore(cr);
    }
  }
  return {"fxGull.png", canvas.ToImage()};
}

// A distant gull is a white "m" against the sky: four strokes of the beat, two to a line.
Picture FarGull() {
  constexpr double kLift[] = {1.0, 0.45, -0.15, -0.6};
  constexpr int kW = 22;
  constexpr int kH = 14;
  Canvas canvas(kW * 2, kH * 2);
  cairo_t* cr = canvas.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int f = 0; f < 4; ++f) {
    const Pt c{(f % 2) * kW + kW / 2.0, (f / 2) * kH + 8.0};
    const double up = kLift[f] * 5;
    cairo_move_to(cr, c.x - 9, c.y - up + 1);
    cairo_curve_to(cr, c.x - 6, c.y - up - 1.5, c.x - 2, c.y - up * 0.6 - 1, c.x, c.y);
    cairo_curve_to(cr, c.x + 2, c.y - up * 0.6 - 1, c.x + 6, c.y - up - 1.5, c.x + 9, c.y - up + 1);
    SetColour(cr, palette::kShadow, 0.3);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, palette::kWhite, 0.95);
    cairo_set_line_width(cr, 1.7);
    cairo_stroke(cr);
  }
  return {"fxGullFar.png", canvas.ToImage()};
}

// Six frames of a coral pennant on a white pole, a wave running along it from the pole.
Picture Pennant() {
  constexpr int kW = 30;
  constexpr int kH = 44;
  constexpr double kLength = 23;
  Canvas canvas(kW * kBeatFrames, kH);
  cairo_t* cr = canvas.cr();
  for (int f = 0; f < kBeatFrames; ++f) {
    const double x0 = f * kW + 5;
    const double phase = f * 2 * kPi / kBeatFrames;
    cairo_rectangle(cr, x0 - 1, 5, 2, kH - 6);
    FillLinear(cr, {x0 - 1, 0}, palette::kWhite, {x0 + 1, 0}, Hex(0x9AA6B0));
    cairo_new_path(cr);
    cairo_arc(cr, x0, 4, 2, 0, 2 * kPi);
    SetColour(cr, palette::kGold);
    cairo_fill(cr);
    // The upper edge out to the tip, then the lower edge back; the wave grows toward the tip.
    auto edge = [&](double s, double side) {
      const double wave = 2.6 * s * std::sin(2 * kPi * s * 1.2 - phase);
      return Pt{x0 + 1 + kLength * s, 12 + side * 5.5 * (1 - s) + wave};
    };
    cairo_move_to(cr, x0 + 1, 6.5);
    for (int k = 1; k <= 16; ++k) {
      const Pt p = edge(k / 16.0, -1);
      cairo_line_to(cr, p.x, p.y);
    }
    for (int k = 16; k >= 0; --k) {
      const Pt p = edge(k / 16.0, 1);
      cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    FillLinear(cr, {x0, 6}, Lighter(palette::kCoral, 0.15), {x0 + kLength, 14}, Darker(palette::kCoral, 0.2));
    cairo_new_path(cr);
    for (int k = 0; k <= 16; ++k) {
      const Pt p = edge(k / 16.0, 0);
      if (k == 0) cairo_move_to(cr, p.x, p.y); else cairo_line_to(cr, p.x, p.y);
    }
    SetColour(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  return {"fxPennant.png", canvas.ToImage()};
}

// A warm glow, added onto the scene so the lamp under it seems to burn brighter.
void LampGlow(cairo_t* cr, Pt c, double radius, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
  AddStop(p, 0, Hex(0xFFF1C0), alpha);
  AddStop(p, 0.3, Hex(0xFFC765), alpha * 0.6);
  AddStop(p, 1, Hex(0xFF8A3D), 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, c.x, c.y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

Picture LanternGlow() {
  Canvas canvas(44, 44);
  LampGlow(canvas.cr(), {22, 22}, 21, 0.9);
  return {"fxLanternGlow.png", canvas.ToImage()};
}

// The glow of one festival lantern string, lamp for lamp where the panorama hangs them: the
// string starts at (0, 10) and sags between its posts 160 pixels apart.
Picture LanternStringGlow() {
  Canvas canvas(160, 46);
  for (int k = 1; k < 8; ++k) {
    const double t = k / 8.0;
    LampGlow(canvas.cr(), {160 * t, 10 + 66 * t * (1 - t) + 4}, 13, 0.85);
  }
  return {"fxLanternString.png", canvas.ToImage()};
}

// Sunlight caught on a wave: a flat, bright streak with a short upright ray.
Picture WaterGlint() {
  Canvas canvas(30, 14);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, 15, 7);
  cairo_scale(cr, 3.2, 1);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 4.5);
  AddStop(p, 0, palette::kWhite, 1);
  AddStop(p, 0.4, palette::kSun, 0.6);
  AddStop(p, 1, palette::kShallow, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 4.5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  cairo_rectangle(cr, 14.4, 2, 1.2, 10);
  SetColour(cr, palette::kWhite, 0.55);
  cairo_fill(cr);
  return {"fxWaterGlint.png", canvas.ToImage()};
}

}  // namespace

std::vector<Picture> DrawTownLifePictures() {
  return {Gull(), FarGull(), Pennant(), LanternGlow(), LanternStringGlow(), WaterGlint()};
}

}  // namespace gwdata
