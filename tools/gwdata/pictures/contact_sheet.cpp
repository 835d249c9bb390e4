/*
 * Builds review sheets. A list of pictures is packed row by row onto an 1800 px wide canvas, each
 * one over a checkerboard with its name and size below it, and the sheet is saved as PNG. Layout
 * works out every position and the sheet's height first, so the canvas can be created at the right
 * size before any drawing. Pictures reach Cairo through ToSurface, which turns straight RGBA bytes
 * into premultiplied ARGB32. FinishedScene uses the same conversion to composite each level's
 * pictures onto a scene panorama.
 */
#include "tools/gwdata/pictures/contact_sheet.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/picture_map.h"
#include "tools/gwdata/pictures/scene_pictures.h"
#include "tools/gwdata/pictures/style.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kMargin = 14;
constexpr int kLabelHeight = 30;

// Points into the caller's picture vector, so a Placed is valid only while that vector is alive
// and unchanged. x and y give the top-left corner on the sheet.
struct Placed {
  const Picture* picture;
  double x, y, scale;
};

// Width of a name in the label font, so labels never run into their neighbours.
double LabelWidth(const std::string& name) {
  Canvas probe(1, 1);
  cairo_select_font_face(probe.cr(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(probe.cr(), 11);
  cairo_text_extents_t ext;
  cairo_text_extents(probe.cr(), name.c_str(), &ext);
  // Measured on a throwaway 1×1 canvas, and never less than 110 px, so short names still get a
  // minimum column.
  return std::max(ext.x_advance, 110.0);
}

double ScaleOf(const Picture& p) {
  const int room = kSheetWidth - 2 * kMargin;
  // The room is 1800 − 28 = 1772 px. A 2400 px wide picture is shown at 1772/2400 ≈ 0.738, and
  // anything narrower stays at 1.
  return p.image.width > room ? static_cast<double>(room) / p.image.width : 1.0;
}

// Shelf packing in the given order: left to right, a new row when the next one does not fit.
std::vector<Placed> Layout(const std::vector<Picture>& pictures, int& height) {
  std::vector<Placed> placed;
  double x = kMargin;
  double y = kMargin;
  double rowHeight = 0;
  for (const Picture& p : pictures) {
    const double s = ScaleOf(p);
    const double w = std::max(p.image.width * s, LabelWidth(p.name));
    const double h = p.image.height * s + kLabelHeight;
    // A column takes the wider of its image and its label. For example, after three 500 px
    // columns, x is 14 + 3·514 = 1556. A fourth would end at 2056, past 1786, so it starts a new
    // row below the tallest picture so far.
    if (x + w > kSheetWidth - kMargin) {
      x = kMargin;
      y += rowHeight + kMargin;
      rowHeight = 0;
    }
    placed.push_back({&p, x, y, s});
    x += w + kMargin;
    rowHeight = std::max(rowHeight, h);
  }
  // With no pictures this gives 14.
  height = static_cast<int>(y + rowHeight + kMargin);
  return placed;
}

// A Cairo surface over a copy of the picture, premultiplied as Cairo wants it.
cairo_surface_t* ToSurface(const gw::RgbaImage& img) {
  // The caller owns the returned surface and must destroy it.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* px = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) +
                                       static_cast<size_t>(x)) * 4];
      const uint32_t a = px[3];
      // Premultiplies with rounding. For example, c = 255 at a = 128 gives (32640 + 127)/255 =
      // 128.
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      // The word is copied in native byte order, which is how Cairo's ARGB32 stores a pixel.
      const uint32_t argb = (a << 24) | (pre(px[0]) << 16) | (pre(px[1]) << 8) | pre(px[2]);
      std::memcpy(data + y * stride + x * 4, &argb, 4);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

void DrawChecker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.80, 0.80, 0.82);
  for (double yy = y; yy < y + h; yy += 8) {
    // The squares are 8 px. Every other row starts 8 px further right, and the clip trims squares
    // at the right and bottom edges.
    for (double xx = x + (static_cast<int>((yy - y) / 8) % 2) * 8; xx < x + w; xx += 16) {
      cairo_rectangle(cr, xx, yy, 8, 8);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawLabel(cairo_t* cr, const Placed& pl) {
  const Picture& p = *pl.picture;
  const double top = pl.y + p.image.height * pl.scale + 12;
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 11);
  cairo_set_source_rgb(cr, 0.1, 0.15, 0.2);
  cairo_move_to(cr, pl.x, top);
  cairo_show_text(cr, p.name.c_str());
  std::string size = std::to_string(p.image.width) + " x " + std::to_string(p.image.height);
  if (pl.scale < 1.0) size += "  (shown scaled)";
  if (p.opaque) size += "  JPEG";
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_move_to(cr, pl.x, top + 13);
  cairo_show_text(cr, size.c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<Picture>& pictures, const std::string& path) {
  int height = 0;
  const std::vector<Placed> placed = Layout(pictures, height);
  Canvas sheet(kSheetWidth, std::max(height, 1));
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.99, 0.98, 0.96);
  cairo_paint(cr);
  for (const Placed& pl : placed) {
    const gw::RgbaImage& img = pl.picture->image;
    DrawChecker(cr, pl.x, pl.y, img.width * pl.scale, img.height * pl.scale);
    cairo_surface_t* s = ToSurface(img);
    cairo_save(cr);
    cairo_translate(cr, pl.x, pl.y);
    // The scale is confined to the save/restore, so the label is drawn at full size.
    cairo_scale(cr, pl.scale, pl.scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    DrawLabel(cr, pl);
  }
  if (cairo_surface_write_to_png(sheet.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write the contact sheet " + path);
  }
}

Picture FinishedScene(const ScenePlan& plan) {
  const Picture back = DrawScenePanorama(plan);
  Canvas canvas(back.image.width, back.image.height);
  cairo_t* cr = canvas.cr();
  cairo_surface_t* panorama = ToSurface(back.image);
  cairo_set_source_surface(cr, panorama, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(panorama);
  // Each level's pictures lie where the game bakes them: its board position shifted by its
  // view offset and the board's frame.
  for (const PlanLevel& level : plan.levels) {
    for (const PlanPicture& part : level.pictures) {
      cairo_surface_t* s = ToSurface(DrawPictureMapPart(part).image);
      cairo_set_source_surface(cr, s, part.topLeft.x + level.backX - 5, part.topLeft.y - 5);
      cairo_paint(cr);
      cairo_surface_destroy(s);
    }
  }
  return {plan.theme, canvas.ToImage(), true};
}

void WriteSceneSheet(const std::filesystem::path& contentDir, const std::string& path) {
  std::vector<Picture> scenes;
  for (const ScenePlan& plan : LoadScenePlans(contentDir / "scenes")) {
    // One picture per plan, in the order LoadScenePlans returns them.
    scenes.push_back(FinishedScene(plan));
  }
  WriteContactSheet(scenes, path);
}

void WriteGameContactSheet(const std::filesystem::path& contentDir, const std::string& path) {
  WriteContactSheet(DrawAllPictures(LoadScenePlans(contentDir / "scenes")), path);
}

}  // namespace gwdata
