#pragma once

#include <string>

#include "assets/codec/image.h"

namespace gw {

// Pictures built by image scripts may be at most this wide and high; bigger sizes are refused
// so that a bad script cannot ask for gigabytes.
constexpr int kMaxScriptPictureSide = 8192;

// A black picture, without alpha (alpha bytes 255, hasAlpha false). Throws GameError
// "Wrong picture size W x H!" when a side is below 1 or above kMaxScriptPictureSide.
RgbaImage MakeBlackPicture(int width, int height);

void FlipHorizontal(RgbaImage& picture);
void FlipVertical(RgbaImage& picture);
// Adds the shifts to every pixel's hue, lightness and saturation (0..240 scale).
void ChangeHue(RgbaImage& picture, int hue, int saturation, int lightness);
// Rotates by `degrees` about (cx, cy), keeping the size; uncovered pixels become black with
// alpha 0. Bilinear sampling, edges repeated.
void RotatePicture(RgbaImage& picture, double cx, double cy, double degrees);
// Resizes: bilinear when growing on both axes, else each pixel averages its source pixels.
void ScalePicture(RgbaImage& picture, int width, int height);
// Keeps the rectangle (left, top)-(left + width, top + height), cut to the picture.
void CropPicture(RgbaImage& picture, int left, int top, int width, int height);

}  // namespace gw
