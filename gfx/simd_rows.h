#pragma once

#include <cstdint>
#include <cstring>

#include "gfx/blend_kernels.h"

// Row routines written once over a small vector interface V (see kernels_sse2.cpp and
// kernels_avx2.cpp). Each translation unit instantiates them with its own V, declared in an
// anonymous namespace, so the instances compiled for AVX2 never leak into other code. The
// per-vector steps are forced inline: as calls they would rebuild their constants and pass
// their vectors through memory at every step.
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

// One vector of pixels of a 32-bit blend: destination d, source s and each pixel's alpha-map
// byte over its four bytes. Gives the new destination pixels.
template <class V>
[[gnu::always_inline]] inline typename V::Vec Blend32Vec(typename V::Vec d, typename V::Vec s, typename V::Vec mapAlpha,
                                                         const BlendArgs& args) {
    using Vec = typename V::Vec;
    const Vec zero = V::Zero();
    const Vec keepByte3 = V::Set32(static_cast<int>(0xff000000u));
    const Vec transparent = V::CmpEq8(mapAlpha, zero);
    const Vec opaque = V::CmpEq8(mapAlpha, V::Set8(static_cast<char>(0xff)));
    if (args.copyOpaque && V::AllSet(opaque)) return V::Select(keepByte3, d, s);
    const Vec globalAlpha = V::Set16(args.alpha);
    const Vec colour =
        V::Set64(int64_t{args.colour[0]} | int64_t{args.colour[1]} << 16 | int64_t{args.colour[2]} << 32);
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
    return V::Select(V::Or(transparent, keepByte3), d, result);
}

// Where the channels of a 16-bit pixel sit, read from the format at run time: any layout.
template <class V>
struct AnyLayout {
    using Vec = typename V::Vec;
    const Format16& format;
    Vec Down(Vec v, int c) const {
        const Channel16& ch = format.channel[c];
        return V::And(V::Srl16(v, ch.shift), V::Set16(static_cast<int16_t>(ch.max)));
    }
    Vec Up(Vec v, int c) const { return V::Sll16(v, format.channel[c].shift); }
    Vec Max(int c) const { return V::Set16(static_cast<int16_t>(format.channel[c].max)); }
};

// The 5-6-5 layout nearly every 16-bit screen has, with its shifts fixed at compile time:
// shifts by a constant are one instruction, shifts by a register count two on x86.
template <class V>
struct Layout565 {
    using Vec = typename V::Vec;
    static bool Fits(const Format16& f) {
        return f.channel[0].shift == 11 && f.channel[0].max == 31 && f.channel[1].shift == 5 &&
               f.channel[1].max == 63 && f.channel[2].shift == 0 && f.channel[2].max == 31;
    }
    Vec Down(Vec v, int c) const {
        if (c == 0) return V::template Srli16<11>(v);
        if (c == 1) return V::And(V::template Srli16<5>(v), V::Set16(63));
        return V::And(v, V::Set16(31));
    }
    Vec Up(Vec v, int c) const {
        if (c == 0) return V::template Slli16<11>(v);
        if (c == 1) return V::template Slli16<5>(v);
        return v;
    }
    Vec Max(int c) const { return V::Set16(c == 1 ? 63 : 31); }
};

// One vector of pixels of a 16-bit blend, each channel taken down to its own lanes, with the
// alpha-map bytes widened to 16-bit lanes. Gives the new destination pixels.
template <class V, class Layout>
[[gnu::always_inline]] inline typename V::Vec Blend16Vec(typename V::Vec d, typename V::Vec s, typename V::Vec mapAlpha,
                                                         const BlendArgs& args, const Layout& layout) {
    using Vec = typename V::Vec;
    const Vec zero = V::Zero();
    const Vec opaque = V::CmpEq16(mapAlpha, V::Set16(255));
    if (args.copyOpaque && V::AllSet(opaque)) return s;
    const Vec a = V::Srli16_8(V::MulLo16(mapAlpha, V::Set16(args.alpha)));
    const Vec doubleLevel = V::Set16(static_cast<int16_t>(args.level * 2));
    Vec result = zero;
    for (int c = 0; c < 3; ++c) {
        Vec p = layout.Down(s, c);
        if (args.tint) p = V::And(TintLanes<V>(p, V::Set16(args.colour[c]), doubleLevel), layout.Max(c));
        result = V::Or(result, layout.Up(MixLanes<V>(a, p, layout.Down(d, c)), c));
    }
    if (args.copyOpaque) result = V::Select(opaque, s, result);
    return V::Select(V::CmpEq16(a, zero), d, result);
}

// Whether the alpha map is 0 for all `kPixels` pixels, so a vector leaves them as they are.
template <int kPixels>
bool AllClear(const uint8_t* alpha) {
    uint64_t words[(kPixels + 7) / 8] = {};
    std::memcpy(words, alpha, kPixels);
    uint64_t any = 0;
    for (const uint64_t word : words) any |= word;
    return any == 0;
}

// Blends a row of `count` pixels, `kPixels` per vector; `vec(d, s, alpha)` blends one vector
// at d, s and alpha and gives the new destination pixels. Vectors wholly transparent in the
// alpha map are skipped. A row that is not a whole number of vectors ends with a vector
// reaching back over the last whole one; it is blended from the untouched row before the loop
// writes into it and stored after, so the pixels both cover come out the same from either, and
// no load waits on a store just made. A row shorter than a vector is blended in copies padded
// with transparent pixels, and only its own pixels are written back.
template <class V, int kPixels, class Pixel, class BlendVec>
void BlendRow(Pixel* dst, const Pixel* src, const uint8_t* alpha, int count, BlendVec&& vec) {
    constexpr int kUnits = static_cast<int>(sizeof(typename V::Vec) / sizeof(Pixel));
    constexpr int kUnitsPerPixel = kUnits / kPixels;
    if (count < kPixels) {
        if (count <= 0) return;
        Pixel out[kUnits] = {};
        Pixel in[kUnits] = {};
        uint8_t mapAlpha[kPixels] = {};
        const size_t bytes = static_cast<size_t>(count) * kUnitsPerPixel * sizeof(Pixel);
        std::memcpy(out, dst, bytes);
        std::memcpy(in, src, bytes);
        std::memcpy(mapAlpha, alpha, static_cast<size_t>(count));
        V::Store(out, vec(out, in, mapAlpha));
        std::memcpy(dst, out, bytes);
        return;
    }
    const int whole = count - count % kPixels;
    const int last = count - kPixels;
    const bool ragged = whole != count;
    typename V::Vec lastVector{};
    if (ragged) lastVector = vec(dst + last * kUnitsPerPixel, src + last * kUnitsPerPixel, alpha + last);
    for (int i = 0; i < whole; i += kPixels) {
        if (AllClear<kPixels>(alpha + i)) continue;
        Pixel* out = dst + i * kUnitsPerPixel;
        V::Store(out, vec(out, src + i * kUnitsPerPixel, alpha + i));
    }
    if (ragged) V::Store(dst + last * kUnitsPerPixel, lastVector);
}

template <class V>
void Blend32Row(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int count, const BlendArgs& callerArgs) {
    // A local copy the pixel stores cannot reach, so its fields stay in registers.
    const BlendArgs args = callerArgs;
    BlendRow<V, V::kPixels32>(dst, src, alpha, count, [&](const uint8_t* d, const uint8_t* s, const uint8_t* a) {
        return Blend32Vec<V>(V::Load(d), V::Load(s), V::ExpandAlpha32(a), args);
    });
}

template <class V, class Layout>
void Blend16Pixels(uint16_t* dst, const uint16_t* src, const uint8_t* alpha, int count, const BlendArgs& callerArgs,
                   const Layout& layout) {
    // A local copy the pixel stores cannot reach, so its fields stay in registers.
    const BlendArgs args = callerArgs;
    BlendRow<V, V::kPixels16>(dst, src, alpha, count, [&](const uint16_t* d, const uint16_t* s, const uint8_t* a) {
        return Blend16Vec<V>(V::Load(d), V::Load(s), V::LoadAlpha16(a), args, layout);
    });
}

template <class V>
void Blend16Row(uint16_t* dst, const uint16_t* src, const uint8_t* alpha, int count, const BlendArgs& args,
                const Format16& format) {
    if (Layout565<V>::Fits(format)) {
        Blend16Pixels<V>(dst, src, alpha, count, args, Layout565<V>{});
    } else {
        Blend16Pixels<V>(dst, src, alpha, count, args, AnyLayout<V>{format});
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
