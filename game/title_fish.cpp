/*
 * Moves the title's fish along two straight diagonal tracks by time alone: each fish keeps only
 * when its current crossing began, and Tick derives its position from the time since then. Make
 * has to run first, since it spreads the start times along each track.
 */
#include "game/title_fish.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

// Each track runs 186 pixels right and 150 up from its start.
constexpr int kRunX = 186;
constexpr int kRunY = 150;
struct Track {
    int x;
    int y;
    int fadeTop;     // the fish is fully visible between these two heights, with 50-pixel fades
    int fadeBottom;
};
constexpr Track kTrackShape[TitleFish::kTracks] = {{390, 550, 412, 550}, {420, 575, 425, 562}};

}  // namespace

// Speeds below 1 count as 1; speed 100 gives about 2343 ms.
double TitleFish::CrossingTime() const { return std::sqrt(54900.0) * 1000.0 / std::max(speed, 1); }

void TitleFish::Make(int64_t now, RandomSource& random) {
    const double t = CrossingTime();
    for (auto& track : fish_) {
        for (int k = 0; k < kPerTrack; ++k) {
            Fish& f = track[static_cast<std::size_t>(k)];
            // With t = 2343 and six fish, fish k started k × 390 ms earlier, so the fish lie
            // evenly along the track.
            f.start = now - static_cast<int64_t>(k * t / kPerTrack);
            f.type = random.Next(kTypes);
        }
    }
    Tick(now, random);
}

void TitleFish::Tick(int64_t now, RandomSource& random) {
    const double t = CrossingTime();
    for (int track = 0; track < kTracks; ++track) {
        for (Fish& f : fish_[static_cast<std::size_t>(track)]) {
            if (static_cast<double>(now - f.start) > t) {
                // A fish gone for several crossings jumps by whole laps: age 5000 with t 2343
                // gives 2 laps, start moves 4686 ms and age becomes 314. The type changes only
                // once.
                const auto laps = static_cast<int64_t>(static_cast<double>(now - f.start) / t);
                f.start += static_cast<int64_t>(static_cast<double>(laps) * t);
                f.type = random.Next(kTypes);
            }
            const double age = static_cast<double>(now - f.start);
            // Direction -1 runs the same track from its end back to its start.
            const double along = (direction >= 0 ? age : t - age) / t;
            const Track& shape = kTrackShape[track];
            f.x = shape.x + static_cast<int>(kRunX * along);
            f.y = shape.y - static_cast<int>(kRunY * along);
        }
    }
}

// Track 0 with y 525: a = 0.5, b = 2.26, so opacity 100; beyond either fade edge the result is
// clamped to 0.
int TitleFish::Opacity(int track, int y) {
    const Track& shape = kTrackShape[track];
    const double a = (shape.fadeBottom - y) / 50.0;
    const double b = (y - shape.fadeTop) / 50.0;
    return std::max(0, static_cast<int>(200.0 * std::min({1.0, a, b})));
}

}  // namespace gw
