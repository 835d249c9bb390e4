// Mixer cost: one second of five sample playbacks plus one music module, mixed in device-sized
// blocks. The last line, "cpu-fraction F", is the mixing CPU time over the audio's duration.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "audio_fixtures.h"
#include "platform/audio_recording.h"

namespace {

constexpr int kRate = 44100;
constexpr size_t kBlock = 1024;  // the SDL back end's block
constexpr int kPlaybacks = 5;

void BM_MixOneSecond(benchmark::State& state) {
    platform::RecordingAudio audio;
    audio.Init(kRate);
    audio.Start();
    const auto tone = gw::test::EncodeVorbisTone(440, 1.5, kRate, 2, 0.2f);
    std::vector<platform::AudioHandle> samples;
    for (int i = 0; i < kPlaybacks; ++i) {
        samples.push_back(audio.LoadSample(tone, 5));
    }
    const platform::AudioHandle music = audio.LoadMusic(gw::test::MakeModule(false, 4));
    std::vector<float> out(kBlock * 2);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto sample : samples) {
            audio.PlaySample(sample, 80);
        }
        audio.SetMusicVolume(music, 0);
        audio.SlideMusicVolume(music, 100, 1000);
        audio.PlayMusic(music, 0);
        state.ResumeTiming();
        for (size_t done = 0; done < kRate; done += kBlock) {
            const auto block = audio.Render(std::min(kBlock, kRate - done));
            benchmark::DoNotOptimize(block.data());
        }
    }
    state.SetLabel("1 s of 5 samples + 1 module");
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

// Keeps the CPU time of the mixing runs for the summary line.
class FractionReporter : public benchmark::ConsoleReporter {
public:
    // Without colours, so no escape code ends up in front of the summary line.
    FractionReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                secondsPerSecond = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }
    double secondsPerSecond = -1;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FractionReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("cpu-fraction %.5f\n", reporter.secondsPerSecond);
    return 0;
}
