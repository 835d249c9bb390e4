#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "assets/codec/image.h"
#include "tools/gwdata/pictures/picture_catalog.h"
#include "tools/gwdata/pictures/style.h"

namespace gwdata {

// Appends a rounded rectangle to the current path.
void AddRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Paints a straight-alpha picture with its top-left at (x, y), scaled by `scale`, at `alpha`.
void PaintImage(cairo_t* cr, const gw::RgbaImage& image, double x, double y, double scale = 1.0,
                double alpha = 1.0);

// The picture of that name among those already drawn; throws when there is none, since the
// interface art is composed from the game's own pieces and plates.
const gw::RgbaImage& DrawnPicture(const std::vector<Picture>& drawn, const std::string& name);

// Appends the outline of `text` set in the TrueType file `fontFile` at `size` pixels, centred
// on `centreX` with its baseline at `baseline`. Returns the text's advance width.
double AddTextPath(cairo_t* cr, const std::string& fontFile, double size, const std::string& text,
                   double centreX, double baseline);

// Sailcloth: a warm off-white with a soft light from the top left and a faint weave.
void FillSailcloth(cairo_t* cr, double x, double y, double w, double h);

}  // namespace gwdata
