/*
 * Wraps a Cairo ARGB32 image surface and its context, and turns a finished drawing into
 * straight-alpha RGBA. Blur works in place on the surface's memory: it flushes before reading the
 * bytes and marks the surface dirty afterwards so Cairo sees the change. ToImage unpremultiplies
 * each pixel and then fills transparent pixels with nearby colour. BoxLine serves Blur and
 * BleedColour serves ToImage.
 */
#include "tools/gwdata/pictures/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace gwdata {
namespace {

// One box pass along a line of `count` samples `stride` apart, for one channel.
void BoxLine(uint8_t* base, int count, int stride, int radius, std::vector<uint32_t>& line) {
  // The line is copied first because the loop overwrites base in place while the running sum still
  // needs the original values.
  line.assign(static_cast<size_t>(count), 0);
  for (int i = 0; i < count; ++i) line[static_cast<size_t>(i)] = base[i * stride];
  const uint32_t window = static_cast<uint32_t>(2 * radius + 1);
  uint32_t sum = 0;
  // Samples beyond either end count as 0, so values fade toward the edges. With radius 2, the
  // first output averages positions −2..2, of which only 0..2 are real.
  auto at = [&](int i) { return (i < 0 || i >= count) ? 0u : line[static_cast<size_t>(i)]; };
  for (int i = -radius; i <= radius; ++i) sum += at(i);
  for (int i = 0; i < count; ++i) {
    // Adding window/2 rounds to nearest. The sum is at most 255·window, so the quotient always
    // fits a byte.
    base[i * stride] = static_cast<uint8_t>((sum + window / 2) / window);
    // Slides the window one step: the sample entering on the right is added and the one leaving on
    // the left is dropped.
    sum += at(i + radius + 1);
    sum -= at(i - radius);
  }
}

// Gives fully transparent pixels the colour of their nearest visible neighbours. The game's
// archive keeps a picture's colour as JPEG beside its alpha mask; without this, the black of
// the empty pixels would bleed into the edges through the compression and leave dark fringes.
void BleedColour(gw::RgbaImage& img, int passes) {
  const int w = img.width;
  const int h = img.height;
  std::vector<uint8_t> known(static_cast<size_t>(w) * static_cast<size_t>(h));
  // A pixel counts as known when its alpha is above zero.
  for (size_t k = 0; k < known.size(); ++k) known[k] = img.pixels[k * 4 + 3] > 0;
  // Newly filled pixels go into next, not known. A pixel coloured in one pass therefore feeds its
  // neighbours only in the next pass, and each pass grows the coloured region by one 4-neighbour
  // step.
  std::vector<uint8_t> next = known;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        if (known[at]) continue;
        unsigned sum[3] = {0, 0, 0};
        unsigned count = 0;
        const int nx[4] = {x - 1, x + 1, x, x};
        const int ny[4] = {y, y, y - 1, y + 1};
        for (int n = 0; n < 4; ++n) {
          if (nx[n] < 0 || ny[n] < 0 || nx[n] >= w || ny[n] >= h) continue;
          const size_t o = static_cast<size_t>(ny[n]) * static_cast<size_t>(w) + static_cast<size_t>(nx[n]);
          if (!known[o]) continue;
          // Averages the RGB of the known neighbours with rounding. Alpha is left at 0, so the
          // pixel stays invisible.
          for (int c = 0; c < 3; ++c) sum[c] += img.pixels[o * 4 + static_cast<size_t>(c)];
          ++count;
        }
        // A pixel with no known neighbour this pass waits; one more than kBleedPasses steps from
        // any visible pixel keeps the colour ToImage gave it.
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) {
          img.pixels[at * 4 + static_cast<size_t>(c)] = static_cast<uint8_t>((sum[c] + count / 2) / count);
        }
        next[at] = 1;
      }
    }
    known = next;
  }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Throws when Cairo reports the surface could not be created.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot create a drawing surface");
  }
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

gw::RgbaImage Canvas::ToImage() const {
  // Flushes pending drawing before the raw bytes are read.
  cairo_surface_flush(surface_);
  gw::RgbaImage img;
  img.width = width_;
  img.height = height_;
  img.hasAlpha = true;
  img.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  const uint8_t* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      uint32_t argb = 0;
      // ARGB32 stores each pixel as a native-endian 32-bit word with alpha in the top byte, so the
      // word is read whole rather than byte by byte.
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      const uint32_t a = argb >> 24;
      uint8_t* out = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(width_) +
                                  static_cast<size_t>(x)) * 4];
      const uint32_t channels[3] = {(argb >> 16) & 255, (argb >> 8) & 255, argb & 255};
      for (int c = 0; c < 3; ++c) {
        // Unpremultiplies with rounding, capped at 255. For example, a = 128 and stored 64 give
        // (16320 + 64) / 128 = 128. Pixels with a = 0 get colour 0.
        out[c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (channels[c] * 255 + a / 2) / a));
      }
      out[3] = static_cast<uint8_t>(a);
    }
  }
  constexpr int kBleedPasses = 8;  // covers a JPEG block and its colour subsampling
  BleedColour(img, kBleedPasses);
  return img;
}

void Canvas::Blur(int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(surface_);
  uint8_t* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<uint32_t> line;
  // Three rounds of a horizontal then a vertical box pass approximate a Gaussian. c is a byte
  // offset within the 4-byte pixel, so all four channels get the same filter whatever their byte
  // order.
  for (int pass = 0; pass < 3; ++pass) {
    for (int c = 0; c < 4; ++c) {
      for (int y = 0; y < height_; ++y) BoxLine(data + y * stride + c, width_, 4, radius, line);
      // Vertical lines step down by the surface stride, which can be larger than width·4.
      for (int x = 0; x < width_; ++x) BoxLine(data + x * 4 + c, height_, stride, radius, line);
    }
  }
  // Tells Cairo its surface memory was changed directly.
  cairo_surface_mark_dirty(surface_);
}

}  // namespace gwdata
