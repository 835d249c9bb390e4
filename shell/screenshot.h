#pragma once

#include <string>

#include "assets/codec/image.h"
#include "platform/display.h"

namespace gw {

// The presented image as RGBA (opaque), from either of the display's pixel formats.
RgbaImage ImageFromFrame(const platform::FrameImage& frame);

// Writes the frame as a PNG file. Throws GameError when there is no frame or the file
// cannot be written.
void SaveScreenshot(const platform::FrameImage& frame, const std::string& path);

}  // namespace gw
