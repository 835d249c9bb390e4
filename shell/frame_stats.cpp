/*
 * Sample turns the running frame counter into a per-sample rate and a running mean. FormatGeneral
 * renders such numbers with a fixed count of significant digits.
 */
#include "shell/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace gw {

bool FrameStats::Sample(uint32_t now) {
    // Unsigned subtraction keeps the elapsed time right across a wrap of the tick counter. A
    // sample can cover more than one second, so Fps counts frames over that whole span.
    if (now - LastFpsTick <= 1000) {
        return false;
    }
    LastFpsTick = now;
    Fps = static_cast<uint8_t>(FrameCount & 0xFFu);
    const double n = FpsSeconds;
    ++FpsSeconds;
    // An incremental mean: after 2 samples averaging 60, a new Fps of 30 gives 2*60/3 + 30/3 = 50.
    FpsAverage = n * FpsAverage / (n + 1) + Fps / (n + 1);
    FrameCount = 0;
    return true;
}

namespace {

std::string StripZeros(std::string text) {
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string FormatGeneral(double value, int digits) {
    // Zero prints as "0", while infinities and NaN go through to_string.
    if (value == 0.0 || !std::isfinite(value)) {
        return value == 0.0 ? "0" : std::to_string(value);
    }
    char buffer[64];
    // Printing in scientific form first gives the exponent after rounding: 59.666 gives
    // "5.97e+01", so the exponent is 1 and 3-1-1 = 1 decimal prints "59.7".
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const std::string scientific = buffer;
    const size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    // 1234 gives exponent 3, which is not below 3, so it stays scientific as "1.23E+3"; magnitudes
    // below 0.00001 stay scientific too.
    if (exponent < digits && std::fabs(value) >= 0.00001) {
        const int decimals = std::max(digits - 1 - exponent, 0);
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return StripZeros(buffer);
    }
    const std::string mantissa = StripZeros(scientific.substr(0, e));
    return mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

}  // namespace gw
