// ParticleAt updates of a typical effect: three systems, a few hundred live particles, each with a
// cloned path morph, a shared blinking alpha and a shared drifting scale.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/random_source.h"
#include "fx/particle_effect.h"

namespace {

// Returns the XML of one particle system at (x, 300) using the Spark template and Star.png. It
// starts with 100 particles, throws one every 20 ms, and is capped at 120 particles with a
// lifetime of 2000.
std::string System(const std::string& name, int x) {
    return "<ParticleSystem Name=\"" + name + "\" Template=\"Spark\" Position=\"(" + std::to_string(x) +
           ",300)\" InitParticles=\"100\" InitInterval=\"/100\" ThrowInterval=\"20\" ParticlesPerThrow=\"1\" "
           "MaxParticles=\"120\" MaxLifetime=\"2000\" Resource=\"Star.png\"/>";
}

// Three functions feed three morphs: a looping Bézier path, a periodic blink and a parabolic
// growth. Position uses its morph with ClonedMorph set, so each particle gets its own path. Alpha
// and Scale name their morphs without it and share them. The three systems are laid side by side
// at x = 100, 400 and 700.
std::string EffectText() {
    return "<ParticleEffect Name=\"Bench\"><Functions>"
           "<Function Name=\"Path\" Dim=\"2\" Type=\"piecewise\" Script=\"Set Bezier; Set Timing 0.5; "
           "Path (0,0) (40,-60) (100,-20) (160,-90) (220,0); Ending Loop\"/>"
           "<Function Name=\"Blink\" Dim=\"1\" Type=\"periodic\" XParam=\"0.5*sin(6*t+0.3*sin(2*t))+0.5\"/>"
           "<Function Name=\"Grow\" Dim=\"2\" Type=\"parabolic\" StartPosition=\"(1,1)\" StartVelocity=\"(0.2,0.2)\"/>"
           "</Functions><Morphs>"
           "<Morph Name=\"Fly\" Dim=\"2\"><Functions><Function Name=\"Path\"/></Functions>"
           "<Properties><Property Name=\"Position\">(-10,-10)..(10,10)</Property></Properties></Morph>"
           "<Morph Name=\"Alpha\" Dim=\"1\"><Functions><Function Name=\"Blink\"/></Functions></Morph>"
           "<Morph Name=\"Size\" Dim=\"2\"><Functions><Function Name=\"Grow\"/></Functions></Morph>"
           "</Morphs><Particles><Particle Name=\"Spark\">"
           "<Parameter Name=\"Position\" Dim=\"2\" Morph=\"Fly\" ClonedMorph=\"true\">"
           "<LiveValue>(-1000,-1000)-(2000,2000)</LiveValue></Parameter>"
           "<Parameter Name=\"Alpha\" Dim=\"1\" Morph=\"Alpha\"/>"
           "<Parameter Name=\"Scale\" Dim=\"2\" Morph=\"Size\"/>"
           "</Particle></Particles><ParticleSystems>" +
           System("A", 100) + System("B", 400) + System("C", 700) + "</ParticleSystems></ParticleEffect>";
}

// The Reporter writes this value and main prints it after the run. It stays 0 if the benchmark is
// filtered out.
double g_updatesPerMs = 0.0;

void BM_ParticleUpdate(benchmark::State& state) {
    // The fixed seed makes every run spawn the same particles, so results compare across runs.
    gw::RandomSource random(42);
    gw::ParticleEffect effect(random);
    effect.LoadFromText(EffectText(), "bench");
    // Start(0) and Init run before the first Update, which then moves the clock forward from 0.
    effect.Start(0);
    effect.Init();
    uint32_t now = 0;
    int64_t particles = 0;
    for (auto _ : state) {
        // Time advances by 16 ms per iteration, about one 60 Hz frame. Because it keeps growing
        // across iterations, particles keep expiring and being thrown, and the effect never
        // settles.
        now += 16;
        effect.Update(now);
        particles += effect.ParticleCount();
    }
    // "particles" is the mean live count per update. "updates_per_s" is marked as a rate, so the
    // library divides the summed particle count by the elapsed seconds to give particle updates
    // per second.
    state.counters["particles"] = benchmark::Counter(static_cast<double>(particles) / static_cast<double>(state.iterations()));
    state.counters["updates_per_s"] = benchmark::Counter(static_cast<double>(particles), benchmark::Counter::kIsRate);
}

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto it = run.counters.find("updates_per_s");
            if (it != run.counters.end()) {
                // The value is converted to per millisecond: 3,000,000 updates per second becomes
                // 3000 per ms. If several runs carry the counter, the last one reported wins.
                g_updatesPerMs = it->second.value / 1000.0;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// One second minimum gives enough 16 ms steps for the effect to reach its steady particle count.
BENCHMARK(BM_ParticleUpdate)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("particle-updates-per-ms %.0f\n", g_updatesPerMs);
    return 0;
}
