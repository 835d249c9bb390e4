#pragma once

#include <array>
#include <cstdint>

#include "core/random_source.h"

namespace gw {

// Two tracks of six fish that swim past the title cat, from the pier's foot up to the water
// line, each a piece of a random type.
class TitleFish {
public:
    static constexpr int kTracks = 2;
    static constexpr int kPerTrack = 6;
    static constexpr int kTypes = 15;

    struct Fish {
        int64_t start = 0;
        int type = 0;
        int x = 0;
        int y = 0;
    };

    // The swimming speed (a debug key changes it) and the direction: +1 up, -1 down.
    int speed = 100;
    int direction = 1;

    // Milliseconds a fish takes to cross.
    double CrossingTime() const;
    // Spreads the fish of each track evenly along it (each with a new type).
    void Make(int64_t now, RandomSource& random);
    // Restarts the fish that have crossed and moves every fish to where it is at `now`.
    void Tick(int64_t now, RandomSource& random);
    const Fish& At(int track, int k) const { return fish_[static_cast<std::size_t>(track)][static_cast<std::size_t>(k)]; }
    // 0 .. 200: fish fade in and out at the ends of their track.
    static int Opacity(int track, int y);

private:
    std::array<std::array<Fish, kPerTrack>, kTracks> fish_{};
};

}  // namespace gw
