// Mixer cost: one second of five sample playbacks plus one music module, mixed in device-sized
// blocks. The module is the game's title music from the generated data folder when it has been
// built (else a small test module). The last line, "cpu-fraction F", is the mixing CPU time
// over the audio's duration.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "assets/file_folder.h"
#include "audio_fixtures.h"
#include "platform/audio_recording.h"

namespace {

constexpr int kRate = 44100;
constexpr size_t kBlock = 1024;  // the SDL back end's block
constexpr int kPlaybacks = 5;
constexpr const char* kTitleMusic = "vibe-bgm.mo3";

// The real title music, or the test module when no data folder has been built.
std::vector<uint8_t> MusicToMix(bool& real) {
    const std::string archive = std::string(GW_TEST_DATA_DIR) + "/game.zxc";
    real = false;
    if (std::filesystem::exists(archive)) {
        gw::FileFolder folder(archive);
        const int index = folder.IndexOf(kTitleMusic);
        if (index >= 0) {
            folder.LoadIndex(index);
            real = true;
            return folder.Stream(index).Bytes();
        }
    }
    return gw::test::MakeModule(false, 4);
}

void BM_MixOneSecond(benchmark::State& state) {
    platform::RecordingAudio audio;
    audio.Init(kRate);
    audio.Start();
    const auto tone = gw::test::EncodeVorbisTone(440, 1.5, kRate, 2, 0.2f);
    std::vector<platform::AudioHandle> samples;
    for (int i = 0; i < kPlaybacks; ++i) {
        samples.push_back(audio.LoadSample(tone, 5));
    }
    bool real = false;
    const platform::AudioHandle music = audio.LoadMusic(MusicToMix(real));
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
    state.SetLabel(real ? "1 s of 5 samples + the title music" : "1 s of 5 samples + a test module");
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
