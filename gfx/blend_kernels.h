#pragma once

#include <cstdint>

#include "gfx/pixel_format.h"

namespace gw {

// What a row of DrawWithAlphaChannel needs beyond the pixels: the caller's alpha (G), the
// tint level (T) and colour, and two decisions the engine makes once per call.
struct BlendArgs {
    uint8_t alpha = 255;
    uint8_t level = 0;
    // Blend the tinted source instead of the source.
    bool tint = false;
    // Copy the source where the alpha map is 255 (only with alpha 255 and no tint).
    bool copyOpaque = false;
    // 32-bit: the colour's bytes in pixel order (blue, green, red, unused).
    // 16-bit: the colour's red, green and blue reduced to their channel widths.
    uint8_t colour[4] = {};
};

// Row routines of the pixel work. Every set gives bit-identical results; the SIMD sets
// finish the ends of blended rows with one more vector step (over padded copies when the row
// is shorter than a vector), and the ends of added rows with the plain routines.
struct BlendKernels {
    const char* name;
    // Blends `count` pixels of src over dst, one alpha-map byte per pixel.
    void (*blend32)(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int count, const BlendArgs& args);
    void (*blend16)(uint16_t* dst, const uint16_t* src, const uint8_t* alpha, int count, const BlendArgs& args,
                    const Format16& format);
    // dst := per-channel saturating sum of dst and src.
    void (*add32)(uint8_t* dst, const uint8_t* src, int count);
    void (*add16)(uint16_t* dst, const uint16_t* src, int count, const Format16& format);
};

enum class KernelLevel { Scalar, Sse2, Avx2 };

// The routines of a level, or nullptr when this processor (or build) lacks it.
const BlendKernels* KernelsFor(KernelLevel level);
// The fastest routines this processor runs, chosen once at run time.
const BlendKernels& BestKernels();

// The plain routines, also used by the SIMD sets for the ends of rows.
const BlendKernels& ScalarKernels();
// The SIMD tables themselves; only KernelsFor() knows whether the processor runs them.
const BlendKernels* Sse2Kernels();
const BlendKernels* Avx2Kernels();

}  // namespace gw
