// Compiled with -mavx2 (see gfx/CMakeLists.txt). Nothing here runs unless the processor
// reports AVX2, which KernelsFor() checks, in code built for every processor, before it hands
// these routines out.
#if defined(__x86_64__)
#include <immintrin.h>

#include "gfx/simd_rows.h"

namespace gw {
namespace {

// 256-bit lanes: 8 pixels of 32 bits or 16 of 16 bits per step. Unpacking and packing both
// work inside each 128-bit half, so a widen/pack round trip keeps the pixel order.
struct Avx2 {
    using Vec = __m256i;
    // Eight 4-byte pixels or sixteen 2-byte pixels fill one 32-byte register.
    static constexpr int kPixels32 = 8;
    static constexpr int kPixels16 = 16;

    static Vec Zero() { return _mm256_setzero_si256(); }
    static Vec Set8(char v) { return _mm256_set1_epi8(v); }
    static Vec Set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static Vec Set32(int v) { return _mm256_set1_epi32(v); }
    static Vec Set64(int64_t v) { return _mm256_set1_epi64x(v); }
    static Vec Load(const void* p) { return _mm256_loadu_si256(static_cast<const Vec*>(p)); }
    static void Store(void* p, Vec v) { _mm256_storeu_si256(static_cast<Vec*>(p), v); }
    static Vec And(Vec a, Vec b) { return _mm256_and_si256(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm256_or_si256(a, b); }
    // blendv takes bytes from its second operand where the mask's top bit is set, so the operands
    // are swapped to give a where the mask is set.
    static Vec Select(Vec mask, Vec a, Vec b) { return _mm256_blendv_epi8(b, a, mask); }
    static Vec CmpEq8(Vec a, Vec b) { return _mm256_cmpeq_epi8(a, b); }
    static Vec CmpEq16(Vec a, Vec b) { return _mm256_cmpeq_epi16(a, b); }
    // movemask packs the top bit of each of the 32 bytes; -1 means every byte was set.
    static bool AllSet(Vec mask) { return _mm256_movemask_epi8(mask) == -1; }
    // Half 0 widens the low 8 bytes of each 128-bit half to 16 bits, and half 1 widens the high 8
    // bytes; PackU16 narrows with unsigned saturation in the same per-half order.
    static Vec Widen8(Vec v, Vec zero, int half) {
        return half == 0 ? _mm256_unpacklo_epi8(v, zero) : _mm256_unpackhi_epi8(v, zero);
    }
    static Vec PackU16(Vec lo, Vec hi) { return _mm256_packus_epi16(lo, hi); }
    static Vec Add16(Vec a, Vec b) { return _mm256_add_epi16(a, b); }
    static Vec Sub16(Vec a, Vec b) { return _mm256_sub_epi16(a, b); }
    static Vec MulLo16(Vec a, Vec b) { return _mm256_mullo_epi16(a, b); }
    // Signed high 16 bits of each 32-bit product.
    static Vec MulHi16(Vec a, Vec b) { return _mm256_mulhi_epi16(a, b); }
    static Vec Min16(Vec a, Vec b) { return _mm256_min_epi16(a, b); }
    static Vec Srli16_8(Vec v) { return _mm256_srli_epi16(v, 8); }
    static Vec Slli16_7(Vec v) { return _mm256_slli_epi16(v, 7); }
    template <int n>
    static Vec Srli16(Vec v) {
        return _mm256_srli_epi16(v, n);
    }
    template <int n>
    static Vec Slli16(Vec v) {
        return _mm256_slli_epi16(v, n);
    }
    // Shift by a count known only at run time, where the templates need it at compile time.
    static Vec Srl16(Vec v, int n) { return _mm256_srl_epi16(v, _mm_cvtsi32_si128(n)); }
    static Vec Sll16(Vec v, int n) { return _mm256_sll_epi16(v, _mm_cvtsi32_si128(n)); }
    static Vec AddSatU8(Vec a, Vec b) { return _mm256_adds_epu8(a, b); }
    // Zero-extends 8 alpha bytes to one 32-bit lane each, then shuffles byte 0 of each lane into
    // all four of its bytes. The shuffle works inside each 128-bit half, so the indices 0, 4, 8,
    // 12 repeat in both halves, and pixel i gets a_i a_i a_i a_i.
    static Vec ExpandAlpha32(const uint8_t* alpha) {
        const Vec perPixel = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha)));
        const Vec spread = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 0, 0, 0, 0, 4, 4, 4, 4,
                                            8, 8, 8, 8, 12, 12, 12, 12);
        return _mm256_shuffle_epi8(perPixel, spread);
    }
    // Sixteen alpha bytes become sixteen 16-bit lanes, one per 16-bit pixel.
    static Vec LoadAlpha16(const uint8_t* alpha) {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha)));
    }
};

}  // namespace

// One static table is built on first call and shared by every caller.
const BlendKernels* Avx2Kernels() {
    static const BlendKernels kernels{"avx2", simd::Blend32Row<Avx2>, simd::Blend16Row<Avx2>, simd::Add32Row<Avx2>,
                                      simd::Add16Row<Avx2>};
    return &kernels;
}

}  // namespace gw

#else

#include "gfx/blend_kernels.h"

namespace gw {

// Without x86-64 there is no AVX2 set, and BestKernels falls back to SSE2 or the plain routines.
const BlendKernels* Avx2Kernels() { return nullptr; }

}  // namespace gw

#endif
