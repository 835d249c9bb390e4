/*
 * Paints the game's interface controls as named pictures. Every button comes from one board
 * painter in three states. DrawButton names each by appending "", "Over" or "Down" to a base name,
 * so width 150 gives Button150.png, Button150Over.png and Button150Down.png. Check boxes, radios
 * and slider thumbs come in two variants each, and the other controls are single pictures.
 * DrawControlPictures collects them in a fixed order: buttons state by state, then the two-variant
 * controls, then the rest.
 */
#include "tools/gwdata/pictures/control_pictures.h"

#include <numbers>
#include <string>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/style.h"
#include "tools/gwdata/pictures/ui_style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

enum class State { kNormal, kOver, kDown };

const char* Suffix(State state) {
  return state == State::kNormal ? "" : state == State::kOver ? "Over" : "Down";
}

// A painted board with a bright top lip; pointed at it warms up and gains a sunny rim,
// pressed it sinks by a pixel into its own shadow.
void DrawBoard(cairo_t* cr, double w, double h, Rgb paint, State state) {
  // The shadow is drawn 2 px below the face. Pressing moves the face down 1.5 px onto it and
  // lightens the shadow. The corner radius follows the height: 0.32 × 34 ≈ 10.9 for window
  // buttons.
  const double sink = state == State::kDown ? 1.5 : 0;
  const double r = h * 0.32;
  AddRoundedRect(cr, 1, 2.5, w - 2, h - 3, r);
  SetColour(cr, palette::kShadow, state == State::kDown ? 0.25 : 0.4);
  cairo_fill(cr);
  const Rgb face = state == State::kOver ? Lighter(paint, 0.18) : state == State::kDown ? Darker(paint, 0.12) : paint;
  // The face path is kept as a clip, so its gradient and the gloss stay inside the board. The
  // gradient's end points move with the sink.
  AddRoundedRect(cr, 1, 0.5 + sink, w - 2, h - 3, r);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  FillLinear(cr, {0, sink}, Lighter(face, 0.25), {0, h - 3 + sink}, Darker(face, 0.15));
  cairo_new_path(cr);
  // A soft highlight over the upper half, as on a freshly painted board.
  AddRoundedRect(cr, 4, 2 + sink, w - 8, (h - 3) * 0.45, r * 0.7);
  // The gloss fades from 32% white (12% when pressed) to 2% over the top 45% of the height, and
  // its pattern is destroyed once filled.
  cairo_pattern_t* gloss = Linear({0, 2 + sink}, palette::kWhite, {0, 2 + sink + h * 0.45}, palette::kWhite,
                                  state == State::kDown ? 0.12 : 0.32, 0.02);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);
  // The rim is inset by half a pixel. It turns into a 2 px sun-coloured line when pointed at.
  AddRoundedRect(cr, 1.5, 1 + sink, w - 3, h - 4, r);
  cairo_set_line_width(cr, state == State::kOver ? 2 : 1.2);
  SetColour(cr, state == State::kOver ? palette::kSun : Darker(paint, 0.45), state == State::kOver ? 1.0 : 0.9);
  cairo_stroke(cr);
}

Picture DrawButton(const std::string& base, int w, int h, Rgb paint, State state) {
  Canvas canvas(w, h);
  DrawBoard(canvas.cr(), w, h, paint, state);
  return {base + Suffix(state) + ".png", canvas.ToImage()};
}

// A square of sailcloth in a blue rim; checked, a teal tick.
Picture DrawCheckBox(bool checked) {
  Canvas canvas(22, 22);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 1.5, 1.5, 19, 19, 4);
  FillLinear(cr, {0, 0}, palette::kWhite, {0, 22}, Hex(0xEFE3C6));
  cairo_set_line_width(cr, 2);
  SetColour(cr, palette::kWoodBlue);
  cairo_stroke(cr);
  if (checked) {
    cairo_move_to(cr, 5.5, 11.5);
    cairo_line_to(cr, 9.5, 16);
    cairo_line_to(cr, 17, 5.5);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, palette::kTeal);
    cairo_stroke(cr);
  }
  return {checked ? "CheckBoxOn.png" : "CheckBox.png", canvas.ToImage()};
}

// A round porthole; chosen, a coral pearl in it.
Picture DrawRadio(bool checked) {
  Canvas canvas(22, 22);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 11, 11, 9.5, 0, 2 * kPi);
  FillLinear(cr, {0, 0}, palette::kWhite, {0, 22}, Hex(0xEFE3C6));
  cairo_set_line_width(cr, 2);
  SetColour(cr, palette::kWoodBlue);
  cairo_stroke(cr);
  if (checked) {
    cairo_arc(cr, 11, 11, 5, 0, 2 * kPi);
    // The pearl's gradient runs from upper left to lower right, so it appears lit from the
    // top-left.
    FillLinear(cr, {7, 7}, Lighter(palette::kCoral, 0.4), {15, 15}, Darker(palette::kCoral, 0.2));
    cairo_new_path(cr);
  }
  return {checked ? "RadioOn.png" : "Radio.png", canvas.ToImage()};
}

// A rope groove the thumb slides along.
Picture DrawSliderTrack() {
  Canvas canvas(240, 26);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 2, 8, 236, 10, 5);
  FillLinear(cr, {0, 8}, Darker(palette::kDarkSand, 0.3), {0, 18}, Lighter(palette::kSand, 0.3));
  DrawRope(cr, 6, 11, 228, 4);
  return {"SliderTrack.png", canvas.ToImage()};
}

// A red and white buoy.
Picture DrawSliderThumb(bool over) {
  Canvas canvas(20, 26);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 2, 2, 16, 22, 7);
  cairo_save(cr);
  // Both fills stay inside the buoy's rounded shape: the coral body first, then a white band
  // across y 10–16.
  cairo_clip_preserve(cr);
  FillLinear(cr, {2, 0}, Lighter(palette::kCoral, over ? 0.35 : 0.15), {18, 0}, Darker(palette::kTerracotta, 0.1));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 10, 20, 6);
  FillLinear(cr, {2, 0}, palette::kWhite, {18, 0}, palette::kGullGrey);
  cairo_new_path(cr);
  cairo_restore(cr);
  // The clip used up the path, so the outline is added again to be stroked.
  AddRoundedRect(cr, 2, 2, 16, 22, 7);
  cairo_set_line_width(cr, over ? 2 : 1.3);
  SetColour(cr, over ? palette::kSun : Darker(palette::kTerracotta, 0.4));
  cairo_stroke(cr);
  return {over ? "SliderThumbOver.png" : "SliderThumb.png", canvas.ToImage()};
}

// White paper sunk into the cloth.
Picture DrawTextBox() {
  Canvas canvas(264, 30);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 1, 1, 262, 28, 5);
  FillLinear(cr, {0, 0}, Hex(0xF6F1E4), {0, 8}, palette::kWhite);
  AddRoundedRect(cr, 1, 1, 262, 28, 5);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, palette::kWoodBlue, 0.9);
  cairo_stroke(cr);
  return {"TextBox.png", canvas.ToImage()};
}

Picture DrawCaret() {
  Canvas canvas(2, 18);
  cairo_rectangle(canvas.cr(), 0, 0, 2, 18);
  SetColour(canvas.cr(), palette::kDeepSea);
  cairo_fill(canvas.cr());
  return {"Caret.png", canvas.ToImage()};
}

// A ruled sheet for the tables of players and high scores.
Picture DrawGridBack() {
  Canvas canvas(420, 236);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 1, 1, 418, 234, 8);
  FillLinear(cr, {0, 0}, palette::kWhite, {0, 236}, Hex(0xFBF6EA));
  AddRoundedRect(cr, 1, 1, 418, 234, 8);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, palette::kDarkSand);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  // Ten 1 px rules at y 28.5, 50.5, …, 226.5. The half-pixel offset puts each rule on one pixel
  // row, and the 22 px pitch matches the 22 px high GridCursor.
  for (double y = 6 + 22 + 0.5; y < 230; y += 22) {
    cairo_move_to(cr, 10, y);
    cairo_line_to(cr, 410, y);
  }
  SetColour(cr, palette::kShallow, 0.45);
  cairo_stroke(cr);
  return {"GridBack.png", canvas.ToImage()};
}

Picture DrawGridCursor() {
  Canvas canvas(408, 22);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 0.5, 0.5, 407, 21, 6);
  FillLinear(cr, {0, 0}, Lighter(palette::kShallow, 0.2), {0, 22}, palette::kShallow);
  return {"GridCursor.png", canvas.ToImage()};
}

// The loading bar: a dark groove framed in rope, filled by glazed sea-green pieces.
Picture DrawProgressBack() {
  Canvas canvas(320, 26);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 0, 0, 320, 26, 8);
  FillLinear(cr, {0, 0}, Darker(palette::kDeepSea, 0.45), {0, 26}, palette::kDeepSea);
  AddRoundedRect(cr, 1, 1, 318, 24, 7);
  cairo_set_line_width(cr, 2);
  SetColour(cr, palette::kDarkSand);
  cairo_stroke(cr);
  return {"ProgressBack.png", canvas.ToImage()};
}

Picture DrawProgressPiece() {
  Canvas canvas(10, 14);
  cairo_t* cr = canvas.cr();
  AddRoundedRect(cr, 0.5, 0.5, 9, 13, 3);
  FillLinear(cr, {0, 0}, Lighter(palette::kTeal, 0.5), {0, 14}, Darker(palette::kTeal, 0.1));
  return {"ProgressPiece.png", canvas.ToImage()};
}

// The banner that carries the level's name over the map.
Picture DrawLevelPlaque() {
  Canvas canvas(300, 60);
  cairo_t* cr = canvas.cr();
  // The shadow comes from the same rounded rectangle, filled by the lambda that DrawSoftShape
  // receives.
  DrawSoftShape(cr, 300, 60, [](cairo_t* c) {
    AddRoundedRect(c, 4, 4, 288, 48, 12);
    cairo_fill(c);
  }, {2, 3}, 3, palette::kShadow, 0.4);
  AddRoundedRect(cr, 4, 4, 288, 48, 12);
  cairo_save(cr);
  // The clip keeps the painted wood inside the plaque's rounded shape. Ropes then run near its top
  // and bottom edges.
  cairo_clip(cr);
  DrawPaintedWood(cr, 4, 4, 288, 48, palette::kWoodBlue, true, 16);
  cairo_restore(cr);
  DrawRope(cr, 12, 10, 272, 4);
  DrawRope(cr, 12, 42, 272, 4);
  return {"LevelPlaque.png", canvas.ToImage()};
}

}  // namespace

const std::vector<int>& ButtonWidths() {
  // Built once on first call and returned by reference. It lives to the end of the program.
  static const std::vector<int> widths = {110, 150, 200};
  return widths;
}

std::vector<Picture> DrawControlPictures() {
  std::vector<Picture> out;
  // This yields 3 states × (3 widths + 1 bar button) = 12 buttons, then 3 pairs, then 6 singles,
  // for 24 pictures in all.
  for (State state : {State::kNormal, State::kOver, State::kDown}) {
    for (int width : ButtonWidths()) {
      out.push_back(DrawButton("Button" + std::to_string(width), width, kButtonHeight, palette::kTeal, state));
    }
    out.push_back(DrawButton("BarButton", 64, 21, palette::kSand, state));
  }
  for (bool on : {false, true}) {
    out.push_back(DrawCheckBox(on));
    out.push_back(DrawRadio(on));
    out.push_back(DrawSliderThumb(on));
  }
  out.push_back(DrawSliderTrack());
  out.push_back(DrawTextBox());
  out.push_back(DrawCaret());
  out.push_back(DrawGridBack());
  out.push_back(DrawGridCursor());
  out.push_back(DrawLevelPlaque());
  return out;
}

// The loading bar's pieces are kept out of DrawControlPictures and returned only here.
std::vector<Picture> DrawLoadingBarPictures() { return {DrawProgressBack(), DrawProgressPiece()}; }

}  // namespace gwdata
