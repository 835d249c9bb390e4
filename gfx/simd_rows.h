#pragma once

#include <cstdint>
#include <cstring>

#include "gfx/blend_kernels.h"

// Row routines written once over a small vector interface V (see kernels_sse2.cpp and
// kernels_avx2.cpp). Each translation unit instantiates them with its own V, declared in an
// anonymous namespace, so the instances compiled for AVX2 never leak into other code.
// They compute exactly what the plain routines compute, lane by lane in 16-bit arithmetic:
// every intermediate value (a * s + (255 - a) * d <= 65025) fits an unsigned 16-bit lane.

namespace gw::simd {

// The tinted channel C + floor((p - C) * T / 256), from 16-bit lanes p, C and 2 * T:
// ((p - C) << 7) * (2 * T) is (p - C) * T * 256, whose high half is the floored quotient.
template <class V>
typename V::Vec TintLanes(typename V::Vec p, typename V::Vec colour, typename V::Vec doubleLevel) {
    return V::Add16(colour, V::MulHi16(V::Slli16_7(V::Sub16(p, colour)), doubleLevel));
}

template <class V>
typename V::Vec MixLanes(typename V::Vec a, typename V::Vec s, typename V::Vec d) {
    const typename V::Vec inverse = V::Sub16(V::Set16(255), a);
    return V::Srli16_8(V::Add16(V::MulLo16(a, s), V::MulLo16(inverse, d)));
}

// One vector of pixels of a 32-bit blend.
template <class V>
inline void Blend32Step(uint8_t* out, const uint8_t* src, const uint8_t* alpha, const BlendArgs& args) {
    using Vec = typename V::Vec;
    const Vec zero = V::Zero();
    const Vec keepByte3 = V::Set32(static_cast<int>(0xff000000u));
    const Vec mapAlpha = V::ExpandAlpha32(alpha);
    const Vec transparent = V::CmpEq8(mapAlpha, zero);
    if (V::AllSet(transparent)) return;
    const Vec d = V::Load(out);
    const Vec s = V::Load(src);
    const Vec opaque = V::CmpEq8(mapAlpha, V::Set8(static_cast<char>(0xff)));
    if (args.copyOpaque && V::AllSet(opaque)) {
        V::Store(out, V::Select(keepByte3, d, s));
        return;
    }
    const Vec globalAlpha = V::Set16(args.alpha);
    const Vec colour = V::Set64(int64_t{args.colour[0]} | int64_t{args.colour[1]} << 16 | int64_t{args.colour[2]} << 32);
    const Vec doubleLevel = V::Set16(static_cast<int16_t>(args.level * 2));
    Vec halves[2];
    for (int h = 0; h < 2; ++h) {
        const Vec a = V::Srli16_8(V::MulLo16(V::Widen8(mapAlpha, zero, h), globalAlpha));
        Vec s16 = V::Widen8(s, zero, h);
        if (args.tint) s16 = TintLanes<V>(s16, colour, doubleLevel);
        halves[h] = MixLanes<V>(a, s16, V::Widen8(d, zero, h));
    }
    Vec result = V::PackU16(halves[0], halves[1]);
    if (args.copyOpaque) result = V::Select(opaque, s, result);
    result = V::Select(V::Or(transparent, keepByte3), d, result);
    V::Store(out, result);
}

// One vector of pixels of a 16-bit blend.
template <class V>
inline void Blend16Step(uint16_t* out, const uint16_t* src, const uint8_t* alpha, const BlendArgs& args,
                        const Format16& format) {
    using Vec = typename V::Vec;
    const Vec zero = V::Zero();
    const Vec mapAlpha = V::LoadAlpha16(alpha);
    if (V::AllSet(V::CmpEq16(mapAlpha, zero))) return;
    const Vec d = V::Load(out);
    const Vec s = V::Load(src);
    const Vec a = V::Srli16_8(V::MulLo16(mapAlpha, V::Set16(args.alpha)));
    const Vec doubleLevel = V::Set16(static_cast<int16_t>(args.level * 2));
    Vec result = zero;
    for (int c = 0; c < 3; ++c) {
        const Channel16& ch = format.channel[c];
        const Vec max = V::Set16(static_cast<int16_t>(ch.max));
        Vec p = V::And(V::Srl16(s, ch.shift), max);
        if (args.tint) p = V::And(TintLanes<V>(p, V::Set16(args.colour[c]), doubleLevel), max);
        const Vec mixed = MixLanes<V>(a, p, V::And(V::Srl16(d, ch.shift), max));
        result = V::Or(result, V::Sll16(mixed, ch.shift));
    }
    if (args.copyOpaque) result = V::Select(V::CmpEq16(mapAlpha, V::Set16(255)), s, result);
    result = V::Select(V::CmpEq16(a, zero), d, result);
    V::Store(out, result);
}

// The end of a row shorter than a vector: the step runs on copies padded with transparent
// pixels (alpha 0 leaves a pixel unchanged), and only the row's own pixels are written back.
// Sprite rows are short, so their ends would otherwise cost as much as their middles.
template <class V, int kPixelBytes, class Pixel, class Step>
inline void PaddedTail(Pixel* dst, const Pixel* src, const uint8_t* alpha, int count, Step&& step) {
    constexpr int kPixels = static_cast<int>(sizeof(typename V::Vec)) / kPixelBytes;
    Pixel out[sizeof(typename V::Vec) / sizeof(Pixel)] = {};
    Pixel in[sizeof(typename V::Vec) / sizeof(Pixel)] = {};
    uint8_t mapAlpha[kPixels] = {};
    const size_t bytes = static_cast<size_t>(count) * kPixelBytes;
    std::memcpy(out, dst, bytes);
    std::memcpy(in, src, bytes);
    std::memcpy(mapAlpha, alpha, static_cast<size_t>(count));
    step(out, in, mapAlpha);
    std::memcpy(dst, out, bytes);
}

template <class V>
void Blend32Row(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int count, const BlendArgs& args) {
    int i = 0;
    for (; i + V::kPixels32 <= count; i += V::kPixels32) {
        Blend32Step<V>(dst + i * 4, src + i * 4, alpha + i, args);
    }
    if (i < count) {
        PaddedTail<V, 4>(dst + i * 4, src + i * 4, alpha + i, count - i,
                         [&](uint8_t* out, const uint8_t* in, const uint8_t* a) { Blend32Step<V>(out, in, a, args); });
    }
}

template <class V>
void Blend16Row(uint16_t* dst, const uint16_t* src, const uint8_t* alpha, int count, const BlendArgs& args,
                const Format16& format) {
    int i = 0;
    for (; i + V::kPixels16 <= count; i += V::kPixels16) {
        Blend16Step<V>(dst + i, src + i, alpha + i, args, format);
    }
    if (i < count) {
        PaddedTail<V, 2>(dst + i, src + i, alpha + i, count - i,
                         [&](uint16_t* out, const uint16_t* in, const uint8_t* a) {
                             Blend16Step<V>(out, in, a, args, format);
                         });
    }
}

template <class V>
void Add32Row(uint8_t* dst, const uint8_t* src, int count) {
    int i = 0;
    for (; i + 2 * V::kPixels32 <= count; i += 2 * V::kPixels32) {
        const auto first = V::AddSatU8(V::Load(dst + i * 4), V::Load(src + i * 4));
        const auto second = V::AddSatU8(V::Load(dst + (i + V::kPixels32) * 4), V::Load(src + (i + V::kPixels32) * 4));
        V::Store(dst + i * 4, first);
        V::Store(dst + (i + V::kPixels32) * 4, second);
    }
    for (; i + V::kPixels32 <= count; i += V::kPixels32) {
        V::Store(dst + i * 4, V::AddSatU8(V::Load(dst + i * 4), V::Load(src + i * 4)));
    }
    if (i < count) ScalarKernels().add32(dst + i * 4, src + i * 4, count - i);
}

template <class V>
void Add16Row(uint16_t* dst, const uint16_t* src, int count, const Format16& format) {
    using Vec = typename V::Vec;
    int i = 0;
    for (; i + V::kPixels16 <= count; i += V::kPixels16) {
        const Vec d = V::Load(dst + i);
        const Vec s = V::Load(src + i);
        Vec result = V::Zero();
        for (const Channel16& ch : format.channel) {
            const Vec max = V::Set16(static_cast<int16_t>(ch.max));
            const Vec sum = V::Add16(V::And(V::Srl16(d, ch.shift), max), V::And(V::Srl16(s, ch.shift), max));
            result = V::Or(result, V::Sll16(V::Min16(sum, max), ch.shift));
        }
        V::Store(dst + i, result);
    }
    if (i < count) ScalarKernels().add16(dst + i, src + i, count - i, format);
}

}  // namespace gw::simd
