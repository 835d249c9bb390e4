#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fx/vect.h"

namespace gw {

// Defaults that later path points take; changed by "Set ..." statements.
struct PathSettings {
    // Seconds per segment, or a negated speed in vector units per millisecond.
    float Timing = 1.0f;
    float FirstAngle = 0.0f;   // degrees
    float SecondAngle = 0.0f;  // degrees
    float FirstCorrection = 1.0f;
    float SecondCorrection = 1.0f;
    uint8_t Interpolation = 1;  // 1 curved, 0 straight
};

struct PathPoint {
    Vect Position;
    int Components = 0;
    float Timing = 1.0f;
    float FirstAngle = 0.0f;
    float SecondAngle = 0.0f;
    float FirstCorrection = 1.0f;
    float SecondCorrection = 1.0f;
    uint8_t Interpolation = 1;
};

enum class PathEndMode : uint8_t { Stop = 0, Loop = 1, ReverseStop = 2, Reverse = 3 };

// What one script says. The ending is optional: "Ending Stop;" without a vector changes nothing.
struct PathScript {
    std::vector<PathPoint> Points;
    bool HasEnding = false;
    PathEndMode EndMode = PathEndMode::Stop;
    bool HasEndVector = false;
    Vect EndVector;
};

// Reads a path script such as
//   Set Linear; Set Timing 0.3; Path (0,0) (100,0)[30]{0.5}"0.2".. (200,50); Ending Stop (100,0);
// starting from (and updating) `settings`. Statements other than Set, Path and Ending are ignored.
// Throws a GameError naming the script when a point or a setting cannot be read.
PathScript ParsePathScript(const std::string& script, PathSettings& settings);

}  // namespace gw
