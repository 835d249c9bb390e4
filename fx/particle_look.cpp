/*
 * Turns a particle's evaluated parameters into drawing values and places pictures on screen.
 * Parameters are read by their fixed position in the template, and an index at or beyond the
 * particle's value count leaves the ParticleLook default. Values are squeezed into byte or int
 * ranges, and non-finite ones give 0. FrameGrid divides an effect picture into equal frames laid
 * out row by row.
 */
#include "fx/particle_look.h"

#include <algorithm>
#include <cmath>

#include "fx/particle.h"

namespace gw {
namespace {

enum LookParam { kPosition = 0, kAlpha = 1, kColour = 2, kLevel = 3, kFrame = 4 };

// Effect files may drive a channel past its range; the drawing wants a byte.
uint8_t ChannelByte(float value) {
    // The negated test also sends NaN to 0; fractions truncate, so 127.9 gives 127.
    if (!(value > 0.0f)) {
        return 0;
    }
    return value >= 255.0f ? uint8_t{255} : static_cast<uint8_t>(value);
}

int RoundToInt(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // Clamping before lround keeps huge values within int: 3e9 gives 1000000000.
    return static_cast<int>(std::lround(std::clamp(value, -1.0e9f, 1.0e9f)));
}

}  // namespace

uint8_t TintLevel(float value) {
    if (value == 0.0f) {
        return 0;
    }
    // A small nonzero value such as 0.3 rounds to 0 but is raised to 1, so it still tints; 300
    // gives 255.
    return static_cast<uint8_t>(std::clamp(RoundToInt(value), 1, 255));
}

ParticleLook ReadParticleLook(const Particle& particle, bool roundAlpha) {
    const int count = static_cast<int>(particle.Values().size());
    ParticleLook look;
    if (count > kPosition) {
        look.x = particle.ValueOf(kPosition).x;
        look.y = particle.ValueOf(kPosition).y;
    }
    if (count > kAlpha) {
        const float alpha = particle.ValueOf(kAlpha).x;
        // With roundAlpha, 127.5 becomes 128; without it, ChannelByte truncates it to 127.
        look.alpha = ChannelByte(roundAlpha ? static_cast<float>(RoundToInt(alpha)) : alpha);
    }
    if (count > kColour) {
        const Vect& c = particle.ValueOf(kColour);
        look.colour = uint32_t{ChannelByte(c.x)} | uint32_t{ChannelByte(c.y)} << 8 | uint32_t{ChannelByte(c.z)} << 16;
    }
    if (count > kLevel) {
        look.level = TintLevel(particle.ValueOf(kLevel).x);
    }
    if (count > kFrame) {
        look.frame = RoundToInt(particle.ValueOf(kFrame).x);
    }
    return look;
}

ScreenPoint CentredCorner(float x, float y, int originX, int originY, int width, int height) {
    // width / 2 truncates: a width of 5 puts the corner 2 pixels left of the rounded centre.
    return {RoundToInt(x) + originX - width / 2, RoundToInt(y) + originY - height / 2};
}

FrameGrid FrameGrid::Of(int pictureWidth, int pictureHeight, int frameCount, int perLine) {
    FrameGrid grid;
    const int frames = std::max(frameCount, 1);
    if (perLine <= 0) {
        grid.columns = frames;
        grid.frameWidth = pictureWidth / frames;
        grid.frameHeight = pictureHeight;
        return grid;
    }
    grid.columns = perLine;
    // Rows round up: 10 frames at 4 per line need 3 rows, so a 200 x 90 picture gives 50 x 30
    // frames.
    const int rows = frames / perLine + (frames % perLine != 0 ? 1 : 0);
    grid.frameWidth = pictureWidth / perLine;
    grid.frameHeight = pictureHeight / rows;
    return grid;
}

Rect FrameGrid::Frame(int frame, int frameCount) const {
    // An out-of-range frame clamps to the last one: frame 7 of 5 with 2 columns of 50 x 30 frames
    // gives frame 4, the rectangle (0, 60)-(49, 89).
    const int f = std::clamp(frame, 0, std::max(frameCount, 1) - 1);
    const int left = (f % columns) * frameWidth;
    const int top = (f / columns) * frameHeight;
    return Rect{left, top, left + frameWidth - 1, top + frameHeight - 1};
}

}  // namespace gw
