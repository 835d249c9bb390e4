#pragma once

#include <cstdint>

namespace gw {

// Hue, lightness and saturation on the 0..240 scale of the classic integer RGB-to-HLS
// conversion (HLSMAX 240, RGBMAX 255). A grey has saturation 0 and the undefined hue 160.
struct HlsColor {
    int h = 0;
    int l = 0;
    int s = 0;
};

constexpr int kHlsMax = 240;
constexpr int kHlsUndefinedHue = kHlsMax * 2 / 3;

HlsColor RgbToHls(uint8_t r, uint8_t g, uint8_t b);
// Values outside 0..240 are clamped (lightness, saturation) or wrapped (hue) first.
void HlsToRgb(HlsColor hls, uint8_t& r, uint8_t& g, uint8_t& b);

}  // namespace gw
