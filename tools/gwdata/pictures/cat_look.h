#pragma once

#include <cairo.h>

#include "tools/gwdata/pictures/style.h"

namespace gwdata {

// The cat's colours: a ginger tabby with a white bib, muzzle and socks. A drenched cat is
// darker and duller, so `wet` (0..1) shades every fur colour.
struct CatColours {
  Rgb furLight;
  Rgb fur;
  Rgb furDark;
  Rgb stripe;
  Rgb white;
  Rgb whiteShade;
  Rgb outline;
  static CatColours Of(double wet);
};

constexpr Rgb kCatPink = Hex(0xF29AA6);
constexpr Rgb kCatEye = Hex(0x9CCF5A);
constexpr Rgb kCatPupil = Hex(0x22313F);
constexpr double kCatOutlineWidth = 3.2;

// A closed outline of an ellipse whose edge zig-zags into tufts: `tufts` points out and back,
// standing out by `rough` of the radius (0: a smooth ellipse).
void AddFurEllipse(cairo_t* cr, Pt centre, double rx, double ry, double rough, int tufts);

// Fills the current path with fur lit from the top left, keeping the path.
void FillFur(cairo_t* cr, const CatColours& c, Pt centre, double radius);

// A thick round-capped stroke of the cubic from p0 to p3: first its outline, then its colour.
void StrokeLimb(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double width, Rgb colour, Rgb outline);

}  // namespace gwdata
