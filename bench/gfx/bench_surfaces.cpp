// Our blend and additive sum against pixman on full 800 x 600 frames, 32-bit and 16-bit.
// The closing lines give our throughput divided by pixman's, measured in the same run.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <functional>
#include <utility>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_ratio.h"
#include "gfx/surface_engine.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Builds a 16-bit 5-6-5 format or a 32-bit format with 8-bit red, green and blue at the top three
// bytes, matching the pixman formats chosen below.
gw::SurfPixelFormat FormatFor(int bits) {
    return bits == 16 ? gw::SurfPixelFormat::FromMasks(16, 0xf800, 0x07e0, 0x001f)
                      : gw::SurfPixelFormat::FromMasks(32, 0xff0000, 0x00ff00, 0x0000ff);
}

// A typical sprite mix: diagonal bands of 24 pixels, one third transparent, one third opaque
// and one third partly transparent, over random colours.
std::unique_ptr<gw::SurfaceEngine> MakeScene(int bits) {
    auto engine = std::make_unique<gw::SurfaceEngine>(FormatFor(bits), kWidth, kHeight);
    for (const char* name : {"sprite", "MemoryBufer", "addend"}) engine->AddEmptySurface(name, kWidth, kHeight);
    // The alpha channel is created with 0 and then overwritten band by band below.
    engine->CreateAlphaChannel("sprite", 0);
    gw::SurfaceRecord& sprite = *engine->FindSurface("sprite");
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const char* name : {"sprite", "MemoryBufer", "addend"}) {
        gw::SurfaceRecord& record = *engine->FindSurface(name);
        for (int y = 0; y < kHeight; ++y) {
            // Every byte of each row up to Pitch is filled, so padding is set too. Seed 7 makes
            // every run see the same colours.
            for (int x = 0; x < record.Pitch; ++x) record.Row(y)[x] = static_cast<uint8_t>(byte(rng));
        }
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The band depends on (x + y) / 24. Where x + y is 0..23, alpha is 0; at 24..47 it is
            // 255; at 48..71 it is partly transparent, and the pattern then repeats.
            const int band = ((x + y) / 24) % 3;
            sprite.Alpha[static_cast<size_t>(y * kWidth + x)] =
                band == 0 ? 0 : band == 1 ? 255 : static_cast<uint8_t>(1 + byte(rng) % 254);
        }
    }
    return engine;
}

pixman_image_t* Wrap(gw::SurfaceRecord& record, pixman_format_code_t format) {
    // pixman_image_create_bits works on the surface's own pixel memory, so both sides blend the
    // same data. Pitch is passed as the row stride in bytes.
    return pixman_image_create_bits(format, record.Width, record.Height, reinterpret_cast<uint32_t*>(record.Bits),
                                    record.Pitch);
}

void SetCounters(benchmark::State& state) {
    // Items are pixels, so throughput reads as pixels per second for every variant.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BlendOurs(benchmark::State& state, int bits, gw::KernelLevel level) {
    auto engine = MakeScene(bits);
    // When the requested kernel level is not available, the run is marked as an error.
    // RatioReporter skips errored runs, so any ratio using it prints nothing.
    if (!engine->UseKernels(level)) {
        state.SkipWithError("routines not available on this processor");
        return;
    }
    for (auto _ : state) {
        engine->DrawWithAlphaChannel("sprite", "MemoryBufer", 0, 0, 255);
        benchmark::ClobberMemory();
    }
    SetCounters(state);
}

void BlendPixman(benchmark::State& state, int bits) {
    auto engine = MakeScene(bits);
    // With x8r8g8b8, the sprite's fourth byte is ignored and coverage comes only from the a8 mask
    // over sprite.Alpha, whose stride is kWidth bytes.
    const pixman_format_code_t format = bits == 16 ? PIXMAN_r5g6b5 : PIXMAN_x8r8g8b8;
    gw::SurfaceRecord& sprite = *engine->FindSurface("sprite");
    pixman_image_t* src = Wrap(sprite, format);
    pixman_image_t* dst = Wrap(*engine->FindSurface("MemoryBufer"), format);
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, kWidth, kHeight,
                                                    reinterpret_cast<uint32_t*>(sprite.Alpha.data()), kWidth);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    for (pixman_image_t* image : {src, dst, mask}) pixman_image_unref(image);
    SetCounters(state);
}

void AddOurs(benchmark::State& state, int bits) {
    auto engine = MakeScene(bits);
    for (auto _ : state) {
        engine->AddSurfaces("MemoryBufer", "addend", gw::Rect{0, 0, kWidth, kHeight});
        benchmark::ClobberMemory();
    }
    SetCounters(state);
}

void AddPixman(benchmark::State& state, int bits) {
    auto engine = MakeScene(bits);
    // For the sum, a8r8g8b8 makes pixman add all four bytes of each 32-bit pixel.
    const pixman_format_code_t format = bits == 16 ? PIXMAN_r5g6b5 : PIXMAN_a8r8g8b8;
    pixman_image_t* src = Wrap(*engine->FindSurface("addend"), format);
    pixman_image_t* dst = Wrap(*engine->FindSurface("MemoryBufer"), format);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_ADD, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
    SetCounters(state);
}

// Returns the highest kernel level that KernelsFor reports, falling back to Scalar.
gw::KernelLevel BestLevel() {
    if (gw::KernelsFor(gw::KernelLevel::Avx2)) return gw::KernelLevel::Avx2;
    if (gw::KernelsFor(gw::KernelLevel::Sse2)) return gw::KernelLevel::Sse2;
    return gw::KernelLevel::Scalar;
}

}  // namespace

int main(int argc, char** argv) {
    // Each pair of our variant and pixman's shares its prefix. The 16-bit blend has no scalar
    // variant.
    const std::vector<std::pair<const char*, std::function<void(benchmark::State&)>>> benches = {
        {"blend32/ours", [](benchmark::State& s) { BlendOurs(s, 32, BestLevel()); }},
        {"blend32/ours-sse2", [](benchmark::State& s) { BlendOurs(s, 32, gw::KernelLevel::Sse2); }},
        {"blend32/ours-scalar", [](benchmark::State& s) { BlendOurs(s, 32, gw::KernelLevel::Scalar); }},
        {"blend32/pixman-over", [](benchmark::State& s) { BlendPixman(s, 32); }},
        {"add32/ours", [](benchmark::State& s) { AddOurs(s, 32); }},
        {"add32/pixman-add", [](benchmark::State& s) { AddPixman(s, 32); }},
        {"blend16/ours", [](benchmark::State& s) { BlendOurs(s, 16, BestLevel()); }},
        {"blend16/ours-sse2", [](benchmark::State& s) { BlendOurs(s, 16, gw::KernelLevel::Sse2); }},
        {"blend16/pixman-over-r5g6b5", [](benchmark::State& s) { BlendPixman(s, 16); }},
        {"add16/ours", [](benchmark::State& s) { AddOurs(s, 16); }},
        {"add16/pixman-add-r5g6b5", [](benchmark::State& s) { AddPixman(s, 16); }},
    };
    for (const auto& [name, run] : benches) {
        gw::bench::RegisterRepeated(name, run);
    }
    gw::bench::RatioReporter reporter;
    gw::bench::RunInterleaved(argc, argv, reporter);
    std::printf("kernels %s\n", gw::BestKernels().name);
    // Our throughput over pixman's: pixman's time over ours.
    reporter.PrintRatio("ratio blend16-vs-pixman-over-r5g6b5", "blend16/pixman-over-r5g6b5", "blend16/ours");
    reporter.PrintRatio("ratio add16-vs-pixman-add-r5g6b5", "add16/pixman-add-r5g6b5", "add16/ours");
    reporter.PrintRatio("ratio blend-vs-pixman-over", "blend32/pixman-over", "blend32/ours");
    reporter.PrintRatio("ratio add-vs-pixman-add", "add32/pixman-add", "add32/ours");
    benchmark::Shutdown();
    return 0;
}
