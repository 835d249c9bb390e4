#include "tools/gwdata/pictures/emblem.h"

#include <cairo-svg.h>

#include <numbers>
#include <stdexcept>

#include "assets/codec/png_codec.h"
#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kOutline = Hex(0x17324A);

// The piece: a sand-glazed rhombus with a water channel running between two of its borders,
// the way pieces join on the board. Its face is wider than a board cell so that it still
// reads as a rhombus at 48 pixels.
const Polygon kPieceCorners{{22, 178}, {128, 124}, {234, 178}, {128, 232}};

const Polygon& PieceFace() {
  static const Polygon face = Rounded(kPieceCorners, 9);
  return face;
}

void DrawSkyDisc(cairo_t* cr) {
  cairo_arc(cr, 128, 104, 94, 0, 2 * kPi);
  cairo_pattern_t* sky = Linear({128, 10}, Lighter(palette::kShallow, 0.25), {128, 198}, palette::kSea);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  SetColour(cr, palette::kDeepSea);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// A flat shadow rather than a blurred one, so the SVG stays all vectors.
void DrawPieceShadow(cairo_t* cr) {
  AddPolygon(cr, Translated(PieceFace(), {4, 18}));
  SetColour(cr, kOutline, 0.35);
  cairo_fill(cr);
}

void DrawPiece(cairo_t* cr) {
  const Polygon& face = PieceFace();
  DrawSlab(cr, face, SlabLook{palette::kSand, 14, 0.6, 3});
  AddPolygon(cr, face);
  cairo_new_sub_path(cr);
  SetColour(cr, Darker(palette::kDarkSand, 0.45));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The channel runs from the upper-left border to the lower-right one through a pool.
  const Pt from = CellShape::BorderMid(kPieceCorners, 4);
  const Pt to = CellShape::BorderMid(kPieceCorners, 2);
  const Pt centre = Lerp(from, to, 0.5);
  const ChannelLook look{palette::kSand, 20};
  cairo_save(cr);
  AddPolygon(cr, Inset(face, 10));
  cairo_clip(cr);
  DrawChannelBed(cr, centre, from, look);
  DrawChannelBed(cr, centre, to, look);
  DrawPool(cr, centre, 17, look);
  DrawChannelWater(cr, centre, from, look);
  DrawChannelWater(cr, centre, to, look);
  cairo_arc(cr, centre.x, centre.y, 16, 0, 2 * kPi);
  SetColour(cr, palette::kSea);
  cairo_fill(cr);
  cairo_arc(cr, centre.x - 4, centre.y - 4, 5, 0, 2 * kPi);
  SetColour(cr, palette::kFoam, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The left wing from the shoulder out to its tip; the right wing is its mirror image.
void AddLeftWing(cairo_t* cr) {
  cairo_move_to(cr, 128, 96);
  cairo_curve_to(cr, 112, 66, 98, 42, 76, 40);
  cairo_curve_to(cr, 56, 40, 36, 58, 18, 94);
  cairo_curve_to(cr, 42, 84, 60, 80, 78, 82);
  cairo_curve_to(cr, 98, 84, 114, 100, 128, 120);
  cairo_close_path(cr);
}

void AddWings(cairo_t* cr) {
  AddLeftWing(cr);
  cairo_save(cr);
  cairo_translate(cr, 256, 0);
  cairo_scale(cr, -1, 1);
  AddLeftWing(cr);
  cairo_restore(cr);
}

void AddBody(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 128, 104);
  cairo_scale(cr, 1, 1.45);
  cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 128, 80, 12, 0, 2 * kPi);
}

// The dark tips of the wings, clipped to the wings' shape.
void DrawWingTips(cairo_t* cr) {
  cairo_save(cr);
  AddWings(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 48, 128);
  cairo_rectangle(cr, 208, 0, 48, 128);
  SetColour(cr, Hex(0x3B4A5A));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A bold outline first, then the white bird over it: the gull stays readable on a light
// panel and at the smallest size.
void DrawGull(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  AddWings(cr);
  AddBody(cr);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  AddWings(cr);
  cairo_pattern_t* white = Linear({128, 44}, palette::kWhite, {128, 118}, palette::kGullGrey);
  cairo_set_source(cr, white);
  cairo_fill(cr);
  AddBody(cr);
  cairo_set_source(cr, white);
  cairo_fill(cr);
  cairo_pattern_destroy(white);
  DrawWingTips(cr);
  // The beak, facing the viewer.
  cairo_move_to(cr, 122, 84);
  cairo_line_to(cr, 134, 84);
  cairo_line_to(cr, 128, 96);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xF2A33A));
  cairo_fill(cr);
  cairo_arc(cr, 122, 77, 2.6, 0, 2 * kPi);
  cairo_arc(cr, 134, 77, 2.6, 0, 2 * kPi);
  SetColour(cr, kOutline);
  cairo_fill(cr);
}

void DrawEmblem(cairo_t* cr) {
  DrawSkyDisc(cr);
  DrawPieceShadow(cr);
  DrawPiece(cr);
  DrawGull(cr);
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

gw::RgbaImage EmblemPicture(int size) {
  Canvas canvas(size, size);
  cairo_scale(canvas.cr(), size / kEmblemUnits, size / kEmblemUnits);
  DrawEmblem(canvas.cr());
  return canvas.ToImage();
}

std::string EmblemSvg() {
  std::string svg;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(AppendToString, &svg, kEmblemUnits, kEmblemUnits);
  // Pixels, not Cairo's default points, so the document is 256 x 256 like the largest PNG.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  DrawEmblem(cr);
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot draw the emblem as SVG: ") + cairo_status_to_string(status));
  }
  return svg;
}

std::vector<DataEntry> EmblemFiles() {
  std::vector<DataEntry> files;
  for (int size : kEmblemSizes) {
    files.push_back({"icons/gullwake-" + std::to_string(size) + ".png", gw::EncodePng(EmblemPicture(size))});
  }
  files.push_back({"icons/gullwake.svg", TextBytes(EmblemSvg())});
  return files;
}

}  // namespace gwdata
