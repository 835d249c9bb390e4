/*
 * On x86-64 builds, wraps SSE2 intrinsics in the Sse2 trait struct and instantiates the shared row
 * templates of simd_rows.h with it. The blend and add kernels are written once in those templates,
 * and this file only supplies the 128-bit operations. Sse2Kernels hands out one static table of
 * the four row functions under the name "sse2". On any other target it returns nullptr, so callers
 * must test for null before using the table.
 */
#if defined(__x86_64__)
#include <emmintrin.h>

#include <cstring>

#include "gfx/simd_rows.h"

namespace gw {
namespace {

// 128-bit lanes: 4 pixels of 32 bits or 8 of 16 bits per step.
struct Sse2 {
    using Vec = __m128i;
    static constexpr int kPixels32 = 4;
    static constexpr int kPixels16 = 8;

    static Vec Zero() { return _mm_setzero_si128(); }
    static Vec Set8(char v) { return _mm_set1_epi8(v); }
    static Vec Set16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static Vec Set32(int v) { return _mm_set1_epi32(v); }
    static Vec Set64(int64_t v) { return _mm_set1_epi64x(v); }
    static Vec Load(const void* p) { return _mm_loadu_si128(static_cast<const Vec*>(p)); }
    static void Store(void* p, Vec v) { _mm_storeu_si128(static_cast<Vec*>(p), v); }
    static Vec And(Vec a, Vec b) { return _mm_and_si128(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm_or_si128(a, b); }
    // Lanes of a where mask is set, of b elsewhere.
    static Vec Select(Vec mask, Vec a, Vec b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
    static Vec CmpEq8(Vec a, Vec b) { return _mm_cmpeq_epi8(a, b); }
    static Vec CmpEq16(Vec a, Vec b) { return _mm_cmpeq_epi16(a, b); }
    // movemask gathers the top bit of each of the 16 bytes, so 0xffff means every byte lane of the
    // mask is set.
    static bool AllSet(Vec mask) { return _mm_movemask_epi8(mask) == 0xffff; }
    static Vec Widen8(Vec v, Vec zero, int half) {
        // Zero-extends bytes 0-7 (half 0) or bytes 8-15 (any other half) into eight 16-bit lanes.
        return half == 0 ? _mm_unpacklo_epi8(v, zero) : _mm_unpackhi_epi8(v, zero);
    }
    // Signed 16-bit lanes become unsigned bytes with saturation: 300 becomes 255 and -5 becomes 0.
    static Vec PackU16(Vec lo, Vec hi) { return _mm_packus_epi16(lo, hi); }
    static Vec Add16(Vec a, Vec b) { return _mm_add_epi16(a, b); }
    static Vec Sub16(Vec a, Vec b) { return _mm_sub_epi16(a, b); }
    static Vec MulLo16(Vec a, Vec b) { return _mm_mullo_epi16(a, b); }
    static Vec MulHi16(Vec a, Vec b) { return _mm_mulhi_epi16(a, b); }
    static Vec Min16(Vec a, Vec b) { return _mm_min_epi16(a, b); }
    static Vec Srli16_8(Vec v) { return _mm_srli_epi16(v, 8); }
    static Vec Slli16_7(Vec v) { return _mm_slli_epi16(v, 7); }
    template <int n>
    static Vec Srli16(Vec v) {
        return _mm_srli_epi16(v, n);
    }
    template <int n>
    static Vec Slli16(Vec v) {
        return _mm_slli_epi16(v, n);
    }
    static Vec Srl16(Vec v, int n) { return _mm_srl_epi16(v, _mm_cvtsi32_si128(n)); }
    static Vec Sll16(Vec v, int n) { return _mm_sll_epi16(v, _mm_cvtsi32_si128(n)); }
    // Saturates per byte: 200 + 100 gives 255 rather than wrapping to 44.
    static Vec AddSatU8(Vec a, Vec b) { return _mm_adds_epu8(a, b); }
    // Each pixel's alpha-map byte repeated over its four bytes.
    static Vec ExpandAlpha32(const uint8_t* alpha) {
        int32_t four;
        // memcpy reads the four bytes with no alignment requirement on `alpha`.
        std::memcpy(&four, alpha, sizeof four);
        const Vec bytes = _mm_cvtsi32_si128(four);
        const Vec doubled = _mm_unpacklo_epi8(bytes, bytes);
        // Bytes a0 a1 a2 a3 become a0a0 a1a1 … after the byte unpack, then a0a0a0a0 a1a1a1a1 …
        // after the 16-bit unpack.
        return _mm_unpacklo_epi16(doubled, doubled);
    }
    // Eight alpha-map bytes widened to 16-bit lanes.
    static Vec LoadAlpha16(const uint8_t* alpha) {
        // Reads exactly eight bytes, so `alpha` needs eight readable bytes.
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const Vec*>(alpha)), _mm_setzero_si128());
    }
};

}  // namespace

const BlendKernels* Sse2Kernels() {
    // A function-local static, built once on the first call; every call returns the same address.
    static const BlendKernels kernels{"sse2", simd::Blend32Row<Sse2>, simd::Blend16Row<Sse2>, simd::Add32Row<Sse2>,
                                      simd::Add16Row<Sse2>};
    return &kernels;
}

}  // namespace gw

#else

#include "gfx/blend_kernels.h"

namespace gw {

const BlendKernels* Sse2Kernels() { return nullptr; }

}  // namespace gw

#endif
