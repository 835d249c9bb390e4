#pragma once

#include <memory>

#include <cairo.h>

#include "assets/codec/image.h"

namespace gwdata {

// An ARGB32 Cairo drawing surface with its context; owns both.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Straight-alpha RGBA8 copy of the pixels (Cairo keeps premultiplied native-endian ARGB).
  // Fully transparent pixels near visible ones carry their neighbours' colour, so storing the
  // colour as JPEG leaves no dark fringe.
  gw::RgbaImage ToImage() const;

  // Blurs all four channels with three box passes (close to a Gaussian of about `radius`);
  // used for soft shadows and glows. Deterministic, integer arithmetic.
  void Blur(int radius);

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace gwdata
