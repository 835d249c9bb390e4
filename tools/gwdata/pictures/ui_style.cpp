/*
 * Drawing helpers for the interface art. AddRoundedRect and AddTextPath only add to the current
 * path and leave filling or stroking to the caller. PaintImage copies a straight-alpha image into
 * a temporary cairo surface and paints it. DrawnPicture looks up an image already drawn by name.
 * FillSailcloth paints a clipped fill with a weave pattern.
 */
#include "tools/gwdata/pictures/ui_style.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace gwdata {
namespace {

// Cairo keeps premultiplied native-endian ARGB.
cairo_surface_t* ToSurface(const gw::RgbaImage& image) {
  // Each RGBA pixel becomes one word laid out as A, R, G, B, with each colour channel scaled by
  // alpha and rounded. For example, c = 255 with a = 128 gives (32640 + 127) / 255 = 128. Rows are
  // stepped by the surface's stride, which can be larger than width * 4. The caller owns the
  // surface that is returned.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.pixels[static_cast<size_t>(y * image.width + x) * 4];
      const uint32_t a = p[3];
      const auto pre = [a](uint8_t c) { return static_cast<uint32_t>((c * a + 127) / 255); };
      row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

void AddRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is limited to half the shorter side. With w = 100, h = 20 and radius 16, r becomes
  // 10 and the ends are fully round.
  const double r = std::min(radius, std::min(w, h) / 2);
  const double pi = std::numbers::pi;
  // Starting a new sub-path stops the first arc from joining the current point with a line. This
  // lets two rectangles sit in one path, as an even-odd ring needs.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void PaintImage(cairo_t* cr, const gw::RgbaImage& image, double x, double y, double scale, double alpha) {
  cairo_surface_t* surface = ToSurface(image);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // The source is released by the restore, and only then is the surface destroyed.
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

// The search is linear and returns the first picture with that name. The returned reference stays
// valid only while `drawn` is not changed.
const gw::RgbaImage& DrawnPicture(const std::vector<Picture>& drawn, const std::string& name) {
  for (const Picture& picture : drawn) {
    if (picture.name == name) {
      return picture.image;
    }
  }
  throw std::runtime_error("the interface art needs the picture \"" + name + "\"");
}

double AddTextPath(cairo_t* cr, const std::string& fontFile, double size, const std::string& text,
                   double centreX, double baseline) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // If library setup fails, no face is opened. If opening the face fails, the library is freed
  // before the throw.
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
    if (library) FT_Done_FreeType(library);
    throw std::runtime_error("cannot open the font " + fontFile);
  }
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  cairo_save(cr);
  cairo_set_font_face(cr, cairoFace);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The text is centred on its advance width: with centreX = 400 and an advance of 300, it starts
  // at x = 250.
  cairo_move_to(cr, centreX - extents.x_advance / 2, baseline);
  cairo_text_path(cr, text.c_str());
  // The restore resets the font face and size, but the text path stays, because the current path
  // is not part of the saved state.
  cairo_restore(cr);
  // The path keeps its own copy of the outlines, so the face can go at once.
  cairo_font_face_destroy(cairoFace);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return extents.x_advance;
}

void FillSailcloth(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillLinear(cr, {x, y}, Hex(0xFFFBF0), {x + w * 0.4, y + h}, Hex(0xF3E6C8));
  cairo_new_path(cr);
  cairo_set_line_width(cr, 1);
  // The weave lines start 3.5 px in and repeat every 4 px, so with whole-number x and y each 1 px
  // line falls on a single pixel row or column. All lines of one direction are stroked in a single
  // call: faint dark horizontal lines, then light vertical ones.
  for (double k = 3.5; k < h; k += 4) {
    cairo_move_to(cr, x, y + k);
    cairo_line_to(cr, x + w, y + k);
  }
  SetColour(cr, palette::kDarkSand, 0.07);
  cairo_stroke(cr);
  for (double k = 3.5; k < w; k += 4) {
    cairo_move_to(cr, x + k, y);
    cairo_line_to(cr, x + k, y + h);
  }
  SetColour(cr, palette::kWhite, 0.12);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace gwdata
