#pragma once

#include <cstdint>
#include <string>

namespace gw {

// The frame-rate statistics of the main loop: frames are counted as they are drawn and
// sampled once a second into a running average.
class FrameStats {
public:
    // Called once per drawn frame.
    void CountFrame() {
        ++FrameCount;
        ++TotalFrames;
    }
    // Takes a sample when more than 1000 ms passed since the last one; true when it did.
    bool Sample(uint32_t now);

    uint32_t FrameCount = 0;   // frames since the last sample
    uint32_t LastFpsTick = 0;
    uint8_t Fps = 0;           // frames of the last sample (low 8 bits of the count)
    int32_t FpsSeconds = 0;    // samples taken
    double FpsAverage = 0.0;
    int64_t TotalFrames = 0;   // frames drawn in the whole run
};

// A number in general format with `digits` significant digits, as the log and the debug
// caption show frame rates: 59.666 -> "59.7", 60 -> "60", 1234 -> "1.23E+3".
std::string FormatGeneral(double value, int digits = 3);

}  // namespace gw
