/*
 * Paints the 800 x 600 title screen and the two 120 x 90 game-mode cards with cairo, returning
 * each as a Picture. DrawTitlePicture layers its parts in a fixed order: the scene (sky, sea,
 * lighthouse, boats, gulls, then beach and pier), then the signboard, then the name. Each later
 * layer covers the earlier ones, so moving the name earlier would hide it behind the signboard or
 * the scene. kHorizon and kShore are the heights where sky meets sea and sea meets sand.
 * DrawModeCard chooses between a calm beach and lively water with one flag, and
 * DrawGameModePictures builds one card of each.
 */
#include "tools/gwdata/pictures/title_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/gwdata/fonts/font_catalog.h"
#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/seaside_props.h"
#include "tools/gwdata/pictures/style.h"
#include "tools/gwdata/pictures/ui_style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHorizon = 300;
constexpr double kShore = 470;

// The name in round bold letters: a deep-sea outline, a sunny fill and a soft shadow.
void DrawGameName(cairo_t* cr) {
  const std::string font = std::string(kDejaVuDir) + "DejaVuSerif-Bold.ttf";
  // The lambda adds the letters again each time it is called, because filling or stroking uses up
  // the path. It is called once inside the shadow callback and once on the main context. The text
  // is centred on x = 400, the middle of the canvas.
  const auto letters = [&font](cairo_t* c) { AddTextPath(c, font, 92, "Gull Wake", 400, 150); };
  // The shadow is drawn first, so the letters are painted over it.
  DrawSoftShape(cr, 800, 600, [&](cairo_t* c) {
    letters(c);
    cairo_fill(c);
  }, {4, 6}, 5, palette::kShadow, 0.45);
  letters(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 9);
  SetColour(cr, palette::kDeepSea);
  // The path is kept so the gradient fill covers the inner half of the 9-wide stroke, which leaves
  // a deep-sea rim about 4.5 px wide around each letter. The fill runs from white at y = 80 to
  // gold at y = 152, just under the baseline at 150.
  cairo_stroke_preserve(cr);
  FillLinear(cr, {0, 80}, palette::kWhite, {0, 152}, palette::kGold);
  // Drops any path left over, so the wake strokes do not carry the letter outlines.
  cairo_new_path(cr);
  // A wake under the name: two swept strokes of foam.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // With k = 0 the stroke runs from (200, 176) to (600, 172), 6 wide at alpha 0.9. With k = 1 it
  // starts 40 further in at each end, sits 10 lower, and is 4 wide at alpha 0.6.
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, 200 + k * 40, 176 + k * 10);
    cairo_curve_to(cr, 320, 160 + k * 10, 480, 196 + k * 10, 600 - k * 40, 172 + k * 10);
    cairo_set_line_width(cr, 6 - k * 2);
    SetColour(cr, palette::kFoam, 0.9 - k * 0.3);
    cairo_stroke(cr);
  }
}

void DrawBeachAndPier(cairo_t* cr) {
  cairo_move_to(cr, 0, kShore + 20);
  cairo_curve_to(cr, 200, kShore - 10, 560, kShore + 10, 800, kShore - 20);
  cairo_line_to(cr, 800, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  FillLinear(cr, {0, kShore}, Lighter(palette::kSand, 0.3), {0, 600}, palette::kDarkSand);
  cairo_new_path(cr);
  // The foam line where the sea meets the sand.
  cairo_move_to(cr, 0, kShore + 18);
  // The foam follows the sand's curve 2 px higher, so it lies along the edge of the sand.
  cairo_curve_to(cr, 200, kShore - 12, 560, kShore + 8, 800, kShore - 22);
  cairo_set_line_width(cr, 4);
  SetColour(cr, palette::kFoam, 0.85);
  cairo_stroke(cr);
  // Boardwalk planks across the bottom centre, where the cat plays.
  cairo_save(cr);
  // The clip is a trapezoid, 400 wide at the bottom and 290 at y = 420, so the planks narrow into
  // the distance. The wood rectangle from 290 to 710 is wider than the trapezoid, and the clip
  // trims it.
  cairo_move_to(cr, 300, 600);
  cairo_line_to(cr, 350, 420);
  cairo_line_to(cr, 640, 420);
  cairo_line_to(cr, 700, 600);
  cairo_close_path(cr);
  cairo_clip(cr);
  DrawPaintedWood(cr, 290, 420, 420, 180, Hex(0xC9A27A), true, 20);
  cairo_restore(cr);
  // The posts stand at the trapezoid's two top corners, from y = 396 to 426, and are shaded from
  // light on the left to dark on the right.
  for (double x : {352.0, 638.0}) {
    cairo_rectangle(cr, x - 5, 396, 10, 30);
    FillLinear(cr, {x - 5, 0}, Hex(0xB38A62), {x + 5, 0}, Hex(0x6E4F33));
    cairo_new_path(cr);
  }
}

// The wooden sign that stands behind the menu buttons on the left.
void DrawSignboard(cairo_t* cr) {
  // The posts are drawn before the board, so the board covers their upper parts; below the board
  // they reach down to y = 580.
  for (double x : {86.0, 206.0}) {
    cairo_rectangle(cr, x - 6, 200, 12, 380);
    FillLinear(cr, {x - 6, 0}, Hex(0xA77B52), {x + 6, 0}, Hex(0x5E4229));
    cairo_new_path(cr);
  }
  DrawSoftShape(cr, 800, 600, [](cairo_t* c) {
    AddRoundedRect(c, 30, 196, 232, 330, 14);
    cairo_fill(c);
  }, {5, 7}, 5, palette::kShadow, 0.4);
  AddRoundedRect(cr, 30, 196, 232, 330, 14);
  cairo_save(cr);
  cairo_clip(cr);
  DrawPaintedWood(cr, 30, 196, 232, 330, palette::kWoodBlue, true, 22);
  cairo_restore(cr);
  DrawRope(cr, 40, 204, 212, 5);
  DrawRope(cr, 40, 513, 212, 5);
}

void DrawTitleScene(cairo_t* cr) {
  DrawSky(cr, 800, kHorizon + 10, Hex(0x7DB8E8), Hex(0xFFE6C4), {640, 240}, 34);
  DrawSea(cr, 800, kHorizon, 600, 2024);
  DrawLighthouse(cr, 720, kHorizon + 6, 120);
  DrawBoat(cr, {560, 350}, 1.3, palette::kCoral);
  DrawBoat(cr, {300, 330}, 0.9, palette::kWoodBlue);
  // Each gull is drawn inside a save/restore pair, so any state DrawFlyingGull changes does not
  // reach the next gull.
  for (const Pt& gull : {Pt{150, 60}, Pt{186, 82}, Pt{660, 52}, Pt{700, 200}, Pt{330, 236}}) {
    cairo_save(cr);
    DrawFlyingGull(cr, gull, 2.2);
    cairo_restore(cr);
  }
  DrawBeachAndPier(cr);
}

// A rounded card with a little seaside scene.
Picture DrawModeCard(const char* name, bool calm) {
  Canvas canvas(120, 90);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 1, 1, 118, 88, 10);
  cairo_save(cr);
  cairo_clip(cr);
  DrawSky(cr, 120, 54, calm ? Hex(0x8CCBF0) : Hex(0x6F9CC4), calm ? Hex(0xFFF0CF) : Hex(0xD9E6EE), {92, 20}, calm ? 11 : 0);
  DrawSea(cr, 120, 50, 90, calm ? 3u : 7u);
  if (calm) {
    cairo_move_to(cr, 0, 74);
    cairo_curve_to(cr, 40, 64, 80, 70, 120, 62);
    cairo_line_to(cr, 120, 90);
    cairo_line_to(cr, 0, 90);
    SetColour(cr, palette::kSand);
    cairo_fill(cr);
    cairo_rectangle(cr, 44, 36, 2, 36);
    SetColour(cr, Hex(0x6E4F33));
    cairo_fill(cr);
    // The arc from pi to 2 pi is the upper half-disc above the pole top at y = 40, spanning x = 23
    // to 67, the same ends as its gradient.
    cairo_arc(cr, 45, 40, 22, kPi, 2 * kPi);
    cairo_close_path(cr);
    FillLinear(cr, {23, 0}, palette::kCoral, {67, 0}, palette::kTerracotta);
    cairo_new_path(cr);
  } else {
    // Four rows of foam sit at y = 60, 68, 76 and 84. Each row has 13 scallops 10 px wide; the
    // last scallop runs past x = 120 and is cut off by the clip.
    for (int k = 0; k < 4; ++k) {
      const double y = 60 + k * 8;
      cairo_move_to(cr, 0, y);
      for (double x = 0; x <= 120; x += 10) {
        cairo_curve_to(cr, x + 3, y - 5, x + 7, y - 5, x + 10, y);
      }
      cairo_set_line_width(cr, 2);
      SetColour(cr, palette::kFoam, 0.7);
      cairo_stroke(cr);
    }
    DrawLighthouse(cr, 80, 62, 44);
  }
  // Removing the clip here lets the border stroke show at its full width.
  cairo_restore(cr);
  // The 3 px stroke is centred 1.5 px in from each side, so it spans exactly from 0 to 120 and
  // from 0 to 90.
  AddRoundedRect(cr, 1.5, 1.5, 117, 87, 10);
  cairo_set_line_width(cr, 3);
  SetColour(cr, palette::kWoodBlue);
  cairo_stroke(cr);
  return {name, canvas.ToImage()};
}

}  // namespace

Picture DrawTitlePicture() {
  Canvas canvas(800, 600);
  cairo_t* cr = canvas.cr();
  DrawTitleScene(cr);
  DrawSignboard(cr);
  DrawGameName(cr);
  return {"TitleBack.jpg", canvas.ToImage(), true};
}

std::vector<Picture> DrawGameModePictures() {
  // The normal card gets lively water (calm = false); the no-lose card gets the calm beach.
  return {DrawModeCard("TFNormal.png", false), DrawModeCard("TFNoLose.png", true)};
}

}  // namespace gwdata
