/*
 * Holds the plain per-pixel routines and the run-time choice of routine set. Blending skips pixels
 * with map alpha 0. With copyOpaque set it copies where the map is 255, and otherwise it mixes
 * with the product of the map and caller alphas, tinting the source first when asked. Adding
 * saturates each channel. BestKernels tries AVX2, then SSE2, then the plain set, and keeps the
 * first one available.
 */
#include <algorithm>

#include "gfx/blend_kernels.h"

namespace gw {
namespace {

// s = C + floor((p - C) * T / 256); the shift of a negative product rounds down.
inline int Tint(int p, int c, int level) { return c + (((p - c) * level) >> 8); }

// Example: a 128, s 200, d 100 gives (25600 + 12700) >> 8 = 149.
inline int Mix(int a, int s, int d) { return (a * s + (255 - a) * d) >> 8; }

void Blend32(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int count, const BlendArgs& args) {
    for (int i = 0; i < count; ++i, dst += 4, src += 4) {
        const int mapAlpha = alpha[i];
        if (mapAlpha == 0) continue;
        if (args.copyOpaque && mapAlpha == 255) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
            continue;
        }
        // Even 255 x 255 gives a of 254 here, so only copyOpaque reproduces the source exactly.
        const int a = (mapAlpha * args.alpha) >> 8;
        for (int c = 0; c < 3; ++c) {
            // Tint example: p 200, colour 100, level 128 gives 100 + (100 x 128 >> 8) = 150; level
            // 0 gives the colour itself.
            const int s = args.tint ? Tint(src[c], args.colour[c], args.level) : src[c];
            dst[c] = static_cast<uint8_t>(Mix(a, s, dst[c]));
        }
    }
}

void Blend16(uint16_t* dst, const uint16_t* src, const uint8_t* alpha, int count, const BlendArgs& args,
             const Format16& format) {
    for (int i = 0; i < count; ++i) {
        const int mapAlpha = alpha[i];
        if (mapAlpha == 0) continue;
        if (args.copyOpaque && mapAlpha == 255) {
            dst[i] = src[i];
            continue;
        }
        const int a = (mapAlpha * args.alpha) >> 8;
        // A faint map value under a faint caller alpha, such as 1 x 255, gives 0 and leaves dst
        // untouched.
        if (a == 0) continue;
        int out = 0;
        for (int c = 0; c < 3; ++c) {
            const Channel16& ch = format.channel[c];
            int p = (src[i] >> ch.shift) & ch.max;
            // The mask keeps a tinted value inside its channel's bits.
            if (args.tint) p = Tint(p, args.colour[c], args.level) & ch.max;
            const int d = (dst[i] >> ch.shift) & ch.max;
            out |= Mix(a, p, d) << ch.shift;
        }
        dst[i] = static_cast<uint16_t>(out);
    }
}

void Add32(uint8_t* dst, const uint8_t* src, int count) {
    for (int i = 0; i < count * 4; ++i) {
        dst[i] = static_cast<uint8_t>(std::min(dst[i] + src[i], 255));
    }
}

void Add16(uint16_t* dst, const uint16_t* src, int count, const Format16& format) {
    for (int i = 0; i < count; ++i) {
        int out = 0;
        for (const Channel16& ch : format.channel) {
            const int sum = ((dst[i] >> ch.shift) & ch.max) + ((src[i] >> ch.shift) & ch.max);
            // For a channel whose max is 31, 20 + 20 is clamped to 31.
            out |= std::min(sum, int{ch.max}) << ch.shift;
        }
        dst[i] = static_cast<uint16_t>(out);
    }
}

bool ProcessorHasAvx2() {
#if defined(__x86_64__)
    // Processor features are set up before they are queried.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

}  // namespace

const BlendKernels& ScalarKernels() {
    static const BlendKernels kernels{"scalar", Blend32, Blend16, Add32, Add16};
    return kernels;
}

const BlendKernels* KernelsFor(KernelLevel level) {
    switch (level) {
        case KernelLevel::Scalar:
            return &ScalarKernels();
        case KernelLevel::Sse2:
            return Sse2Kernels();
        case KernelLevel::Avx2:
            // Only the AVX2 set is gated on the processor here; the Sse2 and Scalar cases are
            // returned without a check.
            return ProcessorHasAvx2() ? Avx2Kernels() : nullptr;
    }
    return nullptr;
}

const BlendKernels& BestKernels() {
    // A function-local static runs its initializer once, even when first called from several
    // threads.
    static const BlendKernels* best = [] {
        if (const BlendKernels* k = KernelsFor(KernelLevel::Avx2)) return k;
        if (const BlendKernels* k = KernelsFor(KernelLevel::Sse2)) return k;
        return &ScalarKernels();
    }();
    return *best;
}

}  // namespace gw
