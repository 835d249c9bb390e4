/*
 * Simulates deuteranopia for single colours and for whole PNG files. A colour is decoded from sRGB
 * to linear light, multiplied by a fixed 3×3 matrix, clamped, and encoded back. For a file, the
 * PNG is loaded and repainted into a 24-bit RGB surface. Each pixel then goes through the same
 * conversion in place, and the result is written out.
 */
#include "tools/gwdata/pictures/colour_vision.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace gwdata {
namespace {

double ToLinear(uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t ToSrgb(double linear) {
  // The matrix can leave the 0..1 range. For pure blue (0, 0, 255), the first row gives −0.227968,
  // which clamps to a red of 0.
  const double c = std::clamp(linear, 0.0, 1.0);
  const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(v * 255));
}

constexpr double kDeuteranopia[3][3] = {
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

}  // namespace

Rgb8 SeenWithDeuteranopia(Rgb8 colour) {
  const double in[3] = {ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
  double out[3];
  for (int row = 0; row < 3; ++row) {
    out[row] = kDeuteranopia[row][0] * in[0] + kDeuteranopia[row][1] * in[1] + kDeuteranopia[row][2] * in[2];
  }
  return {ToSrgb(out[0]), ToSrgb(out[1]), ToSrgb(out[2])};
}

void WriteDeuteranopiaView(const std::string& in, const std::string& out) {
  Surface loaded(cairo_image_surface_create_from_png(in.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(loaded.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot read the picture " + in);
  }
  const int w = cairo_image_surface_get_width(loaded.get());
  const int h = cairo_image_surface_get_height(loaded.get());
  // Drawn onto a surface of one known format whatever the file held.
  Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h), cairo_surface_destroy);
  cairo_t* cr = cairo_create(image.get());
  cairo_set_source_surface(cr, loaded.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Pending drawing must be flushed before the pixels are read directly, and the surface must be
  // marked dirty before Cairo uses it again.
  cairo_surface_flush(image.get());
  unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  for (int y = 0; y < h; ++y) {
    // The stride is in bytes and may exceed w·4. The ptrdiff_t cast keeps y·stride from
    // overflowing int.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const Rgb8 seen = SeenWithDeuteranopia(
          {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
      row[x] = 0xFF000000u | (uint32_t{seen.r} << 16) | (uint32_t{seen.g} << 8) | seen.b;
    }
  }
  cairo_surface_mark_dirty(image.get());
  if (cairo_surface_write_to_png(image.get(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write the picture " + out);
  }
}

}  // namespace gwdata
