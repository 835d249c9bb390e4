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

// Where a bubble's tail ends: the pixel the game anchors the bubble with.
struct BubbleTip {
  const char* name;
  Pt tip;
};

// One outline: a rounded body over most of the picture whose edge nearest the tip opens into a
// tail curving out to the tip.
void AddBubblePath(cairo_t* cr, Pt tip) {
  const bool up = tip.y < 85;
  const double l = 2, r = 174, k = 18;
  const double t = up ? 30 : 2;
  const double b = up ? 166 : 138;
  const double edge = up ? t : b;
  // The tail's foot: to the left of a tip near the right edge, round a tip in the middle.
  const double footA = tip.x > 140 ? 130 : tip.x - 16;
  const double footB = tip.x > 140 ? 158 : tip.x + 12;
  const auto tail = [&](double fromX, double toX) {
    const Pt from{fromX, edge};
    const Pt to{toX, edge};
    cairo_curve_to(cr, from.x, Lerp(from, tip, 0.35).y, Lerp(from, tip, 0.7).x, Lerp(from, tip, 0.8).y, tip.x, tip.y);
    cairo_curve_to(cr, Lerp(to, tip, 0.7).x, Lerp(to, tip, 0.8).y, to.x, Lerp(to, tip, 0.35).y, to.x, to.y);
  };
  cairo_new_sub_path(cr);
  cairo_arc(cr, l + k, t + k, k, kPi, 3 * kPi / 2);
  if (up) {
    cairo_line_to(cr, footA, t);
    tail(footA, footB);
  }
  cairo_arc(cr, r - k, t + k, k, -kPi / 2, 0);
  cairo_arc(cr, r - k, b - k, k, 0, kPi / 2);
  if (!up) {
    cairo_line_to(cr, footB, b);
    tail(footB, footA);
  }
  cairo_arc(cr, l + k, b - k, k, kPi / 2, kPi);
  cairo_close_path(cr);
}

Picture DrawBubble(const BubbleTip& bubble, Rgb border) {
  Canvas canvas(180, 170);
  cairo_t* cr = canvas.cr();
  DrawSoftShape(cr, 180, 170, [&](cairo_t* c) {
    AddBubblePath(c, bubble.tip);
    cairo_fill(c);
  }, {2, 3}, 2, palette::kShadow, 0.35);
  cairo_save(cr);
  AddBubblePath(cr, bubble.tip);
  cairo_clip(cr);
  FillSailcloth(cr, 0, 0, 180, 170);
  cairo_restore(cr);
  AddBubblePath(cr, bubble.tip);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, border);
  cairo_stroke(cr);
  // A rounded point, so the pixel the game anchors the bubble with is really the tail's tip.
  const Pt inward{bubble.tip.x > 140 ? -1.2 : 0, bubble.tip.y < 85 ? 1.2 : -1.2};
  cairo_arc(cr, bubble.tip.x + inward.x, bubble.tip.y + inward.y, 2.2, 0, 2 * kPi);
  cairo_fill(cr);
  return {bubble.name, canvas.ToImage()};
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
  // The four bubbles the game chooses by where the point lies on the screen, then the hints'
  // and the warnings' own (both pointing from above and to the left of the point).
  const BubbleTip tips[] = {{"HintWindowLeftTop.png", {93, 1}}, {"HintWindowRightTop.png", {168, 1}},
                            {"HintWindowLeft.png", {92, 165}}, {"HintWindowRight.png", {169, 165}},
                            {"HintBubble.png", {169, 165}}};
  std::vector<Picture> out;
  for (const BubbleTip& tip : tips) {
    out.push_back(DrawBubble(tip, palette::kWoodBlue));
  }
  out.push_back(DrawBubble({"WarnBubble.png", {169, 165}}, palette::kTerracotta));
  return out;
}

}  // namespace gwdata
