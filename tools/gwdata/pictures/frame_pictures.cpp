/*
 * Draws the frame pictures round the board and the queue's jetty, and collects them with the drop
 * section and progress pictures into one list. Each Draw function paints on its own Canvas and
 * returns the image with the file name it is saved under. SlotCentre places the sixteen sockets by
 * subtracting kStackX and kStackY from the slot lattice's positions, and DrawStack builds the deck
 * along the same step between slot pairs, so the sockets lie along the walk.
 */
#include "tools/gwdata/pictures/frame_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/shape.h"
#include "tools/gwdata/pictures/style.h"
#include "tools/gwdata/pictures/tiles.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;

Picture DrawTopBar() {
  Canvas canvas(800, 30);
  cairo_t* cr = canvas.cr();
  // The wood takes the top 25 rows and the rope the last 5, filling the 30-row bar.
  DrawPaintedWood(cr, 0, 0, 800, 25, palette::kWoodBlue, true, 12.5);
  // Round nail heads where the planks meet the frame posts.
  for (double x : {14.0, 786.0}) {
    for (double y : {6.0, 18.5}) {
      cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
      FillLinear(cr, {x - 2, y - 2}, Hex(0xE8E2D0), {x + 2, y + 2}, Hex(0x6E6656));
      cairo_new_path(cr);
    }
  }
  DrawRope(cr, 0, 25, 800, 5);
  return {"GamePlay_Top.png", canvas.ToImage()};
}

Picture DrawRopePicture(const std::string& name, int w, int h) {
  Canvas canvas(w, h);
  DrawRope(canvas.cr(), 0, 0, w, h);
  return {name, canvas.ToImage()};
}

// The queue's jetty: a plank walk running up to the right, off the screen, with a rhombus
// socket for each of the sixteen slots.
constexpr int kStackX = 459;
constexpr int kStackY = 191;

Pt SlotCentre(int slot) {
  // Slots come in pairs: r picks the lower (0) or upper (1) slot, and each pair j steps 31 right
  // and 25 up. Slot 0's centre is (88, 371.5), slot 1's (57, 346.5), slot 15's (274, 171.5).
  const int r = slot % 2;
  const int j = slot / 2;
  const double x = 520 - 31 * r + 31 * j - kStackX;
  const double y = 540 - 25 * r - 25 * j - kStackY;
  // The offset from box corner to centre, which DrawSlotSockets takes off again to get each cell's
  // reference.
  return {x + 27, y + 22.5};
}

void DrawJettyDeck(cairo_t* cr, const Polygon& deck, Pt along, Pt across) {
  AddPolygon(cr, deck);
  cairo_save(cr);
  cairo_clip(cr);
  const Rgb wood = Hex(0xB89572);
  cairo_set_source_rgb(cr, wood.r, wood.g, wood.b);
  cairo_paint(cr);
  // Planks laid across the walk, each a little different in tone.
  const Pt start = deck[0];
  // Sixty planks 9 apart cover 540 along the walk, past the deck's 520; each runs from 20 before
  // the deck's edge to 140 past it, wider than its 100, and the clip trims both ends.
  for (int i = 0; i < 60; ++i) {
    const Pt a = start + along * (i * 9.0) + across * -20.0;
    const Pt b = a + across * 160.0;
    // (i * 7) % 5 gives mixes 0, 0.4, 0.8, 0.2, 0.6 toward the lighter wood, repeating every five
    // planks, so neighbours differ.
    const Rgb tone = Mix(wood, Lighter(wood, 0.25), ((i * 7) % 5) / 5.0);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    SetColour(cr, tone);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // A thin dark seam 4.5 along, halfway to the next plank.
    cairo_move_to(cr, a.x + along.x * 4.5, a.y + along.y * 4.5);
    cairo_line_to(cr, b.x + along.x * 4.5, b.y + along.y * 4.5);
    SetColour(cr, Darker(wood, 0.55), 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawSlotSockets(cairo_t* cr) {
  for (int slot = 0; slot < 16; ++slot) {
    const Pt c = SlotCentre(slot);
    const Polygon cell = CellShape::CellAt(c - Pt{27, 22.5});
    const Polygon face = Rounded(Inset(cell, 4), 3);
    // A faint white outline shifted by (1, 1) goes down first, so the lower edges of each socket
    // catch light as if pressed into the planks.
    AddPolygon(cr, Translated(face, {1, 1}));
    SetColour(cr, palette::kWhite, 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    AddPolygon(cr, face);
    SetColour(cr, Darker(Hex(0xB89572), 0.5), 0.22);
    cairo_fill_preserve(cr);
    SetColour(cr, Darker(Hex(0xB89572), 0.6), 0.5);
    cairo_stroke(cr);
  }
}

Picture DrawStack() {
  Canvas canvas(341, 409);
  cairo_t* cr = canvas.cr();
  // The walk runs along the step from one slot pair to the next, (31, -25), made unit length.
  const Pt along = Pt{31, -25} * (1 / std::hypot(31.0, 25.0));
  const Pt across{-along.y, along.x};  // toward the lower right
  const Pt mid = Lerp(SlotCentre(0), SlotCentre(1), 0.5);
  // The deck starts 48 behind the midpoint of slots 0 and 1 and runs 520 along, so its far end
  // lies beyond the canvas.
  const Pt base = mid + along * -48.0;
  const double halfWidth = 50;
  const Pt farEnd = base + along * 520.0;
  const Polygon deck{base - across * halfWidth, farEnd - across * halfWidth,
                     farEnd + across * halfWidth, base + across * halfWidth};
  DrawSoftShape(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        AddPolygon(m, deck);
        cairo_fill(m);
      },
      {6, 10}, 5, palette::kShadow, 0.45);
  // The deck's front edge: the beam along the lower right side, seen from above.
  AddPolygon(cr, Translated(deck, {0, 7}));
  SetColour(cr, Hex(0x6E5037));
  cairo_fill(cr);
  DrawJettyDeck(cr, deck, along, across);
  // Rails: a lit beam along the upper side, a shaded one along the lower.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Because across points to the lower right, side -1 is the upper, lit rail; both rails sit 3
  // inside the deck's edges.
  for (int side = -1; side <= 1; side += 2) {
    const Pt a = base + across * (side * (halfWidth - 3));
    const Pt b = farEnd + across * (side * (halfWidth - 3));
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    SetColour(cr, side < 0 ? Hex(0xD8BE98) : Hex(0x8A6646));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  for (int post = 0; post < 6; ++post) {  // mooring posts on the rails
    for (int side = -1; side <= 1; side += 2) {
      // Six posts per rail, 80 apart from 12 along the walk.
      const Pt p = base + along * (12.0 + post * 80.0) + across * (side * (halfWidth - 3));
      cairo_arc(cr, p.x, p.y, 4.5, 0, 2 * kPi);
      FillLinear(cr, p + Pt{-4, -4}, Hex(0xE2CCA8), p + Pt{4, 4}, Hex(0x6E5037));
      cairo_new_path(cr);
    }
  }
  DrawSlotSockets(cr);
  return {"Stack.png", canvas.ToImage()};
}

}  // namespace

std::vector<Picture> DrawFramePictures() {
  std::vector<Picture> out;
  out.push_back(DrawTopBar());
  out.push_back(DrawRopePicture("GamePlay_Left.png", 5, 565));
  out.push_back(DrawRopePicture("GamePlay_Right.png", 5, 565));
  out.push_back(DrawRopePicture("GamePlay_Bottom.png", 800, 5));
  out.push_back(DrawStack());
  out.push_back(DrawDropSection());
  for (Picture& p : DrawProgressPictures()) out.push_back(std::move(p));
  return out;
}

}  // namespace gwdata
