#include "tools/gwdata/pictures/window_panels.h"

#include <numbers>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/style.h"
#include "tools/gwdata/pictures/ui_style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kShadow = 8;  // room for the soft shadow on the right and below

void DrawNail(cairo_t* cr, Pt at) {
  cairo_arc(cr, at.x, at.y, 2.6, 0, 2 * kPi);
  FillLinear(cr, at + Pt{-2, -2}, Hex(0xF1ECDF), at + Pt{2, 2}, Hex(0x5E5848));
  cairo_new_path(cr);
}

void DrawFrame(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  AddRoundedRect(cr, 0, 0, w, h, 16);
  AddRoundedRect(cr, kPanelFrame, kPanelFrame, w - 2 * kPanelFrame, h - 2 * kPanelFrame, 8);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  DrawPaintedWood(cr, 0, 0, w, h, palette::kWoodBlue, false, 26);
  // The frame's outer rim catches the light at the top left and falls into shade at the
  // bottom right.
  AddRoundedRect(cr, 1, 1, w - 2, h - 2, 15);
  cairo_set_line_width(cr, 2);
  cairo_pattern_t* rim = Linear({0, 0}, palette::kWhite, {w, h}, palette::kShadow, 0.55, 0.6);
  cairo_set_source(cr, rim);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);
}

void DrawInnerRope(cairo_t* cr, double w, double h) {
  const double in = kPanelFrame - 7;
  const double t = 5;
  DrawRope(cr, in, in, w - 2 * in, t);
  DrawRope(cr, in, h - in - t, w - 2 * in, t);
  DrawRope(cr, in, in, t, h - 2 * in);
  DrawRope(cr, w - in - t, in, t, h - 2 * in);
  for (Pt corner : {Pt{in + 2.5, in + 2.5}, Pt{w - in - 2.5, in + 2.5}, Pt{in + 2.5, h - in - 2.5},
                    Pt{w - in - 2.5, h - in - 2.5}}) {
    DrawNail(cr, corner);
  }
}

void DrawCloth(cairo_t* cr, double w, double h) {
  const double x = kPanelFrame;
  const double cw = w - 2 * kPanelFrame;
  const double ch = h - 2 * kPanelFrame;
  cairo_save(cr);
  AddRoundedRect(cr, x, x, cw, ch, 8);
  cairo_clip(cr);
  FillSailcloth(cr, x, x, cw, ch);
  // The frame's shadow on the cloth along the top and left edges.
  cairo_pattern_t* top = Linear({0, x}, palette::kShadow, {0, x + 10}, palette::kShadow, 0.22, 0);
  cairo_set_source(cr, top);
  cairo_paint(cr);
  cairo_pattern_destroy(top);
  cairo_pattern_t* left = Linear({x, 0}, palette::kShadow, {x + 8, 0}, palette::kShadow, 0.16, 0);
  cairo_set_source(cr, left);
  cairo_paint(cr);
  cairo_pattern_destroy(left);
  cairo_restore(cr);
}

Picture DrawPanel(const PanelSize& size) {
  const double w = size.width - kShadow;
  const double h = size.height - kShadow;
  Canvas canvas(size.width, size.height);
  cairo_t* cr = canvas.cr();
  DrawSoftShape(cr, size.width, size.height, [&](cairo_t* c) {
    AddRoundedRect(c, 0, 0, w, h, 16);
    cairo_fill(c);
  }, {4, 6}, 4, palette::kShadow, 0.45);
  DrawFrame(cr, w, h);
  DrawCloth(cr, w, h);
  DrawInnerRope(cr, w, h);
  return {size.name, canvas.ToImage()};
}

// One outline: a rounded bubble over most of the picture whose bottom edge opens into a tail
// curving down to the tip at (169, 165).
void AddBubblePath(cairo_t* cr) {
  constexpr double l = 2, t = 2, r = 174, b = 138, k = 18;
  cairo_new_sub_path(cr);
  cairo_arc(cr, r - k, t + k, k, -kPi / 2, 0);
  cairo_arc(cr, r - k, b - k, k, 0, kPi / 2);
  cairo_line_to(cr, 158, b);
  cairo_curve_to(cr, 160, 148, 164, 158, 169, 165);
  cairo_curve_to(cr, 152, 158, 140, 148, 130, b);
  cairo_arc(cr, l + k, b - k, k, kPi / 2, kPi);
  cairo_arc(cr, l + k, t + k, k, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

Picture DrawBubble(const char* name, Rgb border) {
  Canvas canvas(180, 170);
  cairo_t* cr = canvas.cr();
  DrawSoftShape(cr, 180, 170, [](cairo_t* c) {
    AddBubblePath(c);
    cairo_fill(c);
  }, {2, 3}, 2, palette::kShadow, 0.35);
  cairo_save(cr);
  AddBubblePath(cr);
  cairo_clip(cr);
  FillSailcloth(cr, 0, 0, 180, 170);
  cairo_restore(cr);
  AddBubblePath(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, border);
  cairo_stroke(cr);
  // A rounded point, so the pixel the game anchors the hint with is really the tail's tip.
  cairo_arc(cr, 167.8, 163.8, 2.2, 0, 2 * kPi);
  cairo_fill(cr);
  return {name, canvas.ToImage()};
}

}  // namespace

const std::vector<PanelSize>& PanelSizes() {
  static const std::vector<PanelSize> sizes = {
      {"PanelLarge.png", 640, 500},
      {"PanelMedium.png", 468, 340},
      {"PanelSmall.png", 408, 212},
  };
  return sizes;
}

std::vector<Picture> DrawWindowPanels() {
  std::vector<Picture> out;
  for (const PanelSize& size : PanelSizes()) {
    out.push_back(DrawPanel(size));
  }
  return out;
}

std::vector<Picture> DrawHintBubbles() {
  return {DrawBubble("HintBubble.png", palette::kWoodBlue), DrawBubble("WarnBubble.png", palette::kTerracotta)};
}

}  // namespace gwdata
