#pragma once

#include <cstdint>

#include "gfx/surface_record.h"

namespace gw {

class Particle;

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// How one particle is drawn, read from its parameters: 0 position, 1 alpha, 2 colour
// (red, green, blue), 3 tint level, 4 frame. A parameter the template does not declare leaves
// its default: opaque, no tint, the first frame.
struct ParticleLook {
    float x = 0.0f;
    float y = 0.0f;
    uint8_t alpha = 255;
    uint32_t colour = 0;  // red in bits 0-7, green 8-15, blue 16-23
    uint8_t level = 0;
    int frame = 0;
};

// `roundAlpha`: effects drawn by the gameplay round their alpha, list effects truncate it.
ParticleLook ReadParticleLook(const Particle& particle, bool roundAlpha);

// A tint level: 0 stays 0 (no tint); anything else rounds and is at least 1.
uint8_t TintLevel(float value);

// Where a picture of `width` x `height` centred on a particle at (x, y) has its top-left corner.
ScreenPoint CentredCorner(float x, float y, int originX, int originY, int width, int height);

// The frames of an effect picture: `frameCount` frames, `perLine` of them in each row
// (perLine 0: all in one row).
struct FrameGrid {
    int frameWidth = 0;
    int frameHeight = 0;
    int columns = 1;

    static FrameGrid Of(int pictureWidth, int pictureHeight, int frameCount, int perLine);
    // The inclusive source rectangle of frame `frame` (clamped to the frames there are).
    Rect Frame(int frame, int frameCount) const;
};

}  // namespace gw
