/*
 * Compares every SIMD kernel set this machine offers with the scalar set, and the results must
 * match byte for byte. Random rows come from a seeded mt19937, so each run repeats the same data.
 * RandomAlpha mixes clear, opaque and partial runs, and RandomArgs mixes the copy, tint and plain
 * blend modes. The first test tries row lengths 0 to 66 with blend and add in 32 and 16 bits. The
 * second places rows at odd offsets with a guard after them, so any write past the end shows as a
 * difference.
 */
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/blend_kernels.h"
#include "surface_fixture.h"

namespace gw {
namespace {

// Alpha maps of real sprites are mostly 0 and 255 in runs, with partial values at edges;
// the rows mix all three so every path of the SIMD routines (skip, copy, blend) is taken.
std::vector<uint8_t> RandomAlpha(std::mt19937& rng, size_t count) {
    // Kind 0 gives 0, kind 1 gives 255, and kinds 2..5 give a random byte. A new kind is drawn for
    // about 40 in 256 pixels, so runs last about six pixels.
    std::vector<uint8_t> alpha(count);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> byte(0, 255);
    int run = kind(rng);
    for (uint8_t& a : alpha) {
        if (byte(rng) < 40) run = kind(rng);
        a = run == 0 ? 0 : run == 1 ? 255 : static_cast<uint8_t>(byte(rng));
    }
    return alpha;
}

std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t count) {
    std::vector<uint8_t> bytes(count);
    std::uniform_int_distribution<int> byte(0, 255);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(byte(rng));
    return bytes;
}

BlendArgs RandomArgs(std::mt19937& rng, bool sixteen) {
    std::uniform_int_distribution<int> byte(0, 255);
    BlendArgs args;
    // One draw in four forces alpha 255 and one in four forces level 0, so the copy path, where
    // both hold, comes up often.
    const int pick = byte(rng) % 4;
    args.alpha = pick == 0 ? 255 : static_cast<uint8_t>(byte(rng));
    args.level = pick == 1 ? 0 : static_cast<uint8_t>(byte(rng));
    args.copyOpaque = args.alpha == 255 && args.level == 0;
    args.tint = args.level != 0;
    // The 16-bit colours stay in 0..31, the range of a five-bit channel.
    for (uint8_t& c : args.colour) c = static_cast<uint8_t>(sixteen ? byte(rng) % 32 : byte(rng));
    return args;
}

std::vector<const BlendKernels*> SimdSets() {
    std::vector<const BlendKernels*> sets;
    for (KernelLevel level : {KernelLevel::Sse2, KernelLevel::Avx2}) {
        // KernelsFor gives null for a level this machine cannot run, and that set is left out.
        if (const BlendKernels* k = KernelsFor(level)) sets.push_back(k);
    }
    return sets;
}

TEST(BlendKernels, SimdRoutinesMatchThePlainOnesOnRandomRows) {
    std::mt19937 rng(1234);
    const BlendKernels& plain = ScalarKernels();
    const Format16 formats[] = {test::Format565().Channels16(), test::Format555().Channels16()};
    for (const BlendKernels* simd : SimdSets()) {
        for (int round = 0; round < 400; ++round) {
            // Count 0..66 covers empty rows, rows shorter than one vector and rows with a tail.
            // Each buffer has one spare byte or pixel that must stay equal too.
            const int count = round % 67;
            const std::vector<uint8_t> src = RandomBytes(rng, static_cast<size_t>(count) * 4 + 1);
            const std::vector<uint8_t> alpha = RandomAlpha(rng, static_cast<size_t>(count) + 1);
            const std::vector<uint8_t> dst = RandomBytes(rng, static_cast<size_t>(count) * 4 + 1);

            const BlendArgs args32 = RandomArgs(rng, false);
            std::vector<uint8_t> expected = dst, actual = dst;
            plain.blend32(expected.data(), src.data(), alpha.data(), count, args32);
            simd->blend32(actual.data(), src.data(), alpha.data(), count, args32);
            ASSERT_EQ(actual, expected) << simd->name << " blend32, round " << round;

            expected = actual = dst;
            plain.add32(expected.data(), src.data(), count);
            simd->add32(actual.data(), src.data(), count);
            ASSERT_EQ(actual, expected) << simd->name << " add32, round " << round;

            // 565 and 555 alternate from round to round.
            const Format16& format = formats[round % 2];
            const auto* src16 = reinterpret_cast<const uint16_t*>(src.data());
            std::vector<uint16_t> expected16(reinterpret_cast<const uint16_t*>(dst.data()),
                                             reinterpret_cast<const uint16_t*>(dst.data()) + count);
            std::vector<uint16_t> actual16 = expected16;
            const BlendArgs args16 = RandomArgs(rng, true);
            plain.blend16(expected16.data(), src16, alpha.data(), count, args16, format);
            simd->blend16(actual16.data(), src16, alpha.data(), count, args16, format);
            ASSERT_EQ(actual16, expected16) << simd->name << " blend16, round " << round;

            // add16 works on the blended rows, which the assert has just shown to be equal, so
            // both start from the same pixels.
            plain.add16(expected16.data(), src16, count, format);
            simd->add16(actual16.data(), src16, count, format);
            ASSERT_EQ(actual16, expected16) << simd->name << " add16, round " << round;
        }
    }
}

// Rows around the vector widths (4, 8, 16 pixels), starting at odd places inside a larger
// buffer: the SIMD ends must match the plain routines and leave the pixels past the row alone.
TEST(BlendKernels, SimdRowEndsMatchThePlainOnesAndStayInsideTheRow) {
    struct Case {
        int offset;
        int count;
    };
    const Case cases[] = {{0, 1},  {1, 3},  {3, 4},  {0, 5},  {1, 7},  {2, 8},  {0, 9},  {3, 15},
                          {1, 16}, {0, 17}, {5, 23}, {0, 24}, {7, 31}, {2, 33}, {1, 56}, {3, 70}};
    constexpr int kGuard = 20;
    std::mt19937 rng(77);
    const Format16 formats[] = {test::Format565().Channels16(), test::Format555().Channels16()};
    const BlendKernels& plain = ScalarKernels();
    for (const BlendKernels* simd : SimdSets()) {
        for (const Case& c : cases) {
            const size_t total = static_cast<size_t>(c.offset + c.count + kGuard);
            const std::vector<uint8_t> src = RandomBytes(rng, total * 4);
            // Opaque, partial and clear pixels all the way to the end, so the guard would show a write.
            std::vector<uint8_t> alpha = RandomAlpha(rng, total);
            // Alpha 200 past the row would make any write beyond it change dst, so a comparison of
            // the whole buffer catches it.
            std::fill(alpha.begin() + c.offset + c.count, alpha.end(), uint8_t{200});
            const std::vector<uint8_t> dst = RandomBytes(rng, total * 4);
            for (const BlendArgs& args : {RandomArgs(rng, false), RandomArgs(rng, false)}) {
                std::vector<uint8_t> expected = dst, actual = dst;
                plain.blend32(expected.data() + c.offset * 4, src.data() + c.offset * 4, alpha.data() + c.offset,
                              c.count, args);
                simd->blend32(actual.data() + c.offset * 4, src.data() + c.offset * 4, alpha.data() + c.offset,
                              c.count, args);
                ASSERT_EQ(actual, expected) << simd->name << " blend32 at " << c.offset << " x " << c.count;
            }
            const auto* src16 = reinterpret_cast<const uint16_t*>(src.data());
            const std::vector<uint16_t> dst16(reinterpret_cast<const uint16_t*>(dst.data()),
                                              reinterpret_cast<const uint16_t*>(dst.data()) + total);
            for (const Format16& format : formats) {
                const BlendArgs args = RandomArgs(rng, true);
                std::vector<uint16_t> expected = dst16, actual = dst16;
                plain.blend16(expected.data() + c.offset, src16 + c.offset, alpha.data() + c.offset, c.count, args,
                              format);
                simd->blend16(actual.data() + c.offset, src16 + c.offset, alpha.data() + c.offset, c.count, args,
                              format);
                ASSERT_EQ(actual, expected) << simd->name << " blend16 at " << c.offset << " x " << c.count;
            }
        }
    }
}

TEST(BlendKernels, BestSetIsAvailableAndScalarAlwaysIs) {
    EXPECT_NE(KernelsFor(KernelLevel::Scalar), nullptr);
    const BlendKernels& best = BestKernels();
    // BestKernels must return one of the three sets, whichever this machine supports.
    EXPECT_TRUE(&best == KernelsFor(KernelLevel::Avx2) || &best == KernelsFor(KernelLevel::Sse2) ||
                &best == &ScalarKernels());
}

}  // namespace
}  // namespace gw
