/*
 * Converts between 8-bit RGB and integer hue, lightness and saturation on a 0..240 scale. Most
 * integer divisions add half their divisor first, so results round rather than truncate. Hue runs
 * in sixths of 40, with red at 0, green at 80 and blue at 160. HlsToRgb derives two levels from
 * lightness and saturation, and HueToRgb blends between them for each channel.
 */
#include "assets/hls_color.h"

#include <algorithm>

namespace gw {

namespace {

constexpr int kRgbMax = 255;

int HueToRgb(int n1, int n2, int hue) {
    if (hue < 0) {
        hue += kHlsMax;
    }
    if (hue > kHlsMax) {
        hue -= kHlsMax;
    }
    // The channel rises over hue 0..39, holds n2 up to 119, falls over 120..159 and stays n1 from
    // 160. The earlier lines fold the hue once, which covers the ±80 offsets HlsToRgb passes.
    if (hue < kHlsMax / 6) {
        return n1 + (((n2 - n1) * hue + (kHlsMax / 12)) / (kHlsMax / 6));
    }
    if (hue < kHlsMax / 2) {
        return n2;
    }
    if (hue < (kHlsMax * 2) / 3) {
        return n1 + (((n2 - n1) * (((kHlsMax * 2) / 3) - hue) + (kHlsMax / 12)) / (kHlsMax / 6));
    }
    return n1;
}

uint8_t ToChannel(int value) {
    return static_cast<uint8_t>(std::clamp((value * kRgbMax + (kHlsMax / 2)) / kHlsMax, 0, kRgbMax));
}

int Delta(int cMax, int channel, int range) {
    return (((cMax - channel) * (kHlsMax / 6)) + (range / 2)) / range;
}

}  // namespace

HlsColor RgbToHls(uint8_t r, uint8_t g, uint8_t b) {
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    HlsColor out;
    // Pure red (255, 0, 0) gives l = 61455 / 510 = 120, s = 61327 / 255 = 240, and with gDelta =
    // bDelta = 40 a hue of 40 - 40 = 0.
    out.l = (((cMax + cMin) * kHlsMax) + kRgbMax) / (2 * kRgbMax);
    if (cMax == cMin) {
        out.h = kHlsUndefinedHue;
        return out;
    }
    const int range = cMax - cMin;
    if (out.l <= kHlsMax / 2) {
        out.s = ((range * kHlsMax) + ((cMax + cMin) / 2)) / (cMax + cMin);
    } else {
        const int rest = 2 * kRgbMax - cMax - cMin;
        out.s = ((range * kHlsMax) + (rest / 2)) / rest;
    }
    const int rDelta = Delta(cMax, r, range);
    const int gDelta = Delta(cMax, g, range);
    const int bDelta = Delta(cMax, b, range);
    if (r == cMax) {
        out.h = bDelta - gDelta;
    } else if (g == cMax) {
        out.h = (kHlsMax / 3) + rDelta - bDelta;
    } else {
        out.h = ((2 * kHlsMax) / 3) + gDelta - rDelta;
    }
    if (out.h < 0) {
        out.h += kHlsMax;
    }
    if (out.h > kHlsMax) {
        out.h -= kHlsMax;
    }
    return out;
}

void HlsToRgb(HlsColor hls, uint8_t& r, uint8_t& g, uint8_t& b) {
    // The double modulo wraps negative hues too: -40 becomes 200.
    const int h = ((hls.h % kHlsMax) + kHlsMax) % kHlsMax;
    const int l = std::clamp(hls.l, 0, kHlsMax);
    const int s = std::clamp(hls.s, 0, kHlsMax);
    if (s == 0) {
        r = g = b = static_cast<uint8_t>(std::clamp((l * kRgbMax) / kHlsMax, 0, kRgbMax));
        return;
    }
    // magic2 is the upper level and magic1 its mirror about l: for l = 120, s = 240 they are 240
    // and 0.
    const int magic2 =
        l <= kHlsMax / 2 ? (l * (kHlsMax + s) + (kHlsMax / 2)) / kHlsMax : l + s - ((l * s) + (kHlsMax / 2)) / kHlsMax;
    const int magic1 = 2 * l - magic2;
    r = ToChannel(HueToRgb(magic1, magic2, h + (kHlsMax / 3)));
    g = ToChannel(HueToRgb(magic1, magic2, h));
    b = ToChannel(HueToRgb(magic1, magic2, h - (kHlsMax / 3)));
}

}  // namespace gw
