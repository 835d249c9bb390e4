// The real decoders and the real mixer, fed with a tone encoded here and a tiny module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio_fixtures.h"
#include "platform/audio_mixer.h"
#include "platform/audio_recording.h"

namespace gw {
namespace {

using platform::AudioHandle;
using test::Rms;

constexpr int kRate = 44100;

size_t Frames(int ms) { return static_cast<size_t>(kRate) * static_cast<size_t>(ms) / 1000; }

class AudioMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.Init(kRate));
        ASSERT_TRUE(audio.Start());
    }
    AudioHandle LoadTone(int rate = kRate, int channels = 2) {
        const auto ogg = test::EncodeVorbisTone(440, 0.5, rate, channels, 0.5f);
        const AudioHandle h = audio.LoadSample(ogg, 5);
        EXPECT_NE(h, 0u) << audio.LastError();
        return h;
    }
    AudioHandle LoadModule(bool constant) {
        const auto mod = test::MakeModule(constant);
        const AudioHandle h = audio.LoadMusic(mod);
        EXPECT_NE(h, 0u) << audio.LastError();
        return h;
    }
    platform::RecordingAudio audio;
};

TEST_F(AudioMixTest, DecodedToneIsAudibleAndFollowsBothVolumes) {
    const AudioHandle tone = LoadTone();
    struct Case {
        int global;
        int channel;
    };
    std::vector<double> levels;
    for (Case c : {Case{100, 100}, Case{100, 50}, Case{50, 100}, Case{50, 50}}) {
        audio.SetGlobalVolumes(100, c.global);
        audio.Render(Frames(50));  // let the global volume glide to its value
        audio.PlaySample(tone, c.channel);
        levels.push_back(Rms(audio.Render(Frames(200)), 0, 2));
        audio.StopSample(tone);
    }
    // A 0.5 amplitude sine has an RMS of about 0.35.
    EXPECT_NEAR(levels[0], 0.35, 0.05);
    EXPECT_NEAR(levels[1] / levels[0], 0.5, 0.01);
    EXPECT_NEAR(levels[2] / levels[0], 0.5, 0.01);
    EXPECT_NEAR(levels[3] / levels[0], 0.25, 0.01);
}

TEST_F(AudioMixTest, MonoAndOtherRatesAreConvertedToStereoAtTheOutputRate) {
    const AudioHandle tone = LoadTone(22050, 1);
    audio.PlaySample(tone, 100);
    const auto out = audio.Render(Frames(100));
    EXPECT_NEAR(Rms(out, 0, 2), Rms(out, 1, 2), 1e-6);
    EXPECT_GT(Rms(out, 0, 2), 0.3);
    // Half a second at 22050 Hz lasts half a second at the output rate too.
    ASSERT_EQ(audio.Mixer()->Playbacks(tone).size(), 1u);
    audio.Render(Frames(380));
    EXPECT_EQ(audio.Mixer()->Playbacks(tone).size(), 1u);
    audio.Render(Frames(40));
    EXPECT_TRUE(audio.Mixer()->Playbacks(tone).empty());
}

TEST_F(AudioMixTest, ModulePlaysFromTheRequestedOrderAndLoops) {
    const AudioHandle music = LoadModule(false);
    struct Case {
        int order;
        bool left;
    };
    for (Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{-1, false}}) {
        audio.PlayMusic(music, c.order);
        const auto out = audio.Render(Frames(300));
        const double left = Rms(out, 0, 2);
        const double right = Rms(out, 1, 2);
        SCOPED_TRACE(c.order);
        EXPECT_GT(std::max(left, right), 0.05);
        // The module library pans the channels of this format partly, not fully.
        EXPECT_GT(c.left ? left / (right + 1e-9) : right / (left + 1e-9), 2.0);
    }
    // Two patterns last about 15 s; the module is still playing well after that.
    audio.PlayMusic(music, 0);
    audio.Render(Frames(20000));
    EXPECT_GT(Rms(audio.Render(Frames(200))), 0.05);
}

TEST_F(AudioMixTest, MusicSlideFromSilenceRisesSmoothlyToFullVolume) {
    const AudioHandle music = LoadModule(true);
    audio.SetMusicVolume(music, 0);
    audio.SlideMusicVolume(music, 100, 1000);
    audio.PlayMusic(music, 0);
    const auto out = audio.Render(Frames(1200));
    const size_t slideEnd = Frames(1000);
    const float full = out[(slideEnd + Frames(100)) * 2];
    ASSERT_GT(full, 0.1f);
    const float perFrame = full / static_cast<float>(slideEnd);
    // The first milliseconds hold the note's own attack inside the module.
    float largestStep = 0;
    for (size_t i = Frames(20); i < slideEnd; ++i) {
        largestStep = std::max(largestStep, std::abs(out[i * 2] - out[(i - 1) * 2]));
    }
    // No jump beyond a few frames' worth of the ramp plus the module's own quantisation ripple
    // (about 2e-5); a ramp stepped once per 256-frame block would jump by 1.7e-3.
    EXPECT_LT(largestStep, perFrame * 4 + 5e-5f);
    // Every millisecond is louder than the one before (the module's own resampling leaves a
    // ripple far below one frame's rise, so single frames are compared only for jumps).
    const size_t ms = Frames(1);
    double previous = -1;
    for (size_t start = 0; start + ms <= slideEnd; start += ms) {
        double sum = 0;
        for (size_t i = start; i < start + ms; ++i) {
            sum += out[i * 2];
        }
        ASSERT_GT(sum / static_cast<double>(ms), previous) << "no rise at frame " << start;
        previous = sum / static_cast<double>(ms);
    }
    // Half-way through the slide the level is half the full level.
    EXPECT_NEAR(out[Frames(500) * 2] / full, 0.5, 0.02);
}

TEST_F(AudioMixTest, MusicFollowsGlobalMusicVolumeOnly) {
    const AudioHandle music = LoadModule(true);
    audio.PlayMusic(music, 0);
    audio.Render(Frames(100));
    const float full = audio.Render(1)[0];
    audio.SetGlobalVolumes(40, 100);
    audio.Render(Frames(50));
    EXPECT_NEAR(audio.Render(1)[0] / full, 0.4, 0.01);
    audio.SetGlobalVolumes(100, 0);
    audio.Render(Frames(50));
    EXPECT_NEAR(audio.Render(1)[0] / full, 1.0, 0.01);
}

TEST_F(AudioMixTest, PausedOutputHoldsTimeAndStopSilencesEverything) {
    const AudioHandle tone = LoadTone();
    const AudioHandle music = LoadModule(false);
    audio.PlaySample(tone, 100);
    audio.PlayMusic(music, 0);
    audio.Render(Frames(100));
    audio.Pause();
    EXPECT_EQ(Rms(audio.Render(Frames(100))), 0.0);
    ASSERT_EQ(audio.Mixer()->Playbacks(tone).size(), 1u);
    EXPECT_EQ(audio.Mixer()->Playbacks(tone)[0].position, Frames(100));
    audio.Start();
    EXPECT_GT(Rms(audio.Render(Frames(100))), 0.05);
    audio.Stop();
    audio.Start();
    EXPECT_EQ(Rms(audio.Render(Frames(100))), 0.0);
    EXPECT_FALSE(audio.Mixer()->IsMusicPlaying(music));
}

TEST(AudioMixer, SixthPlaybackReplacesTheOneThatHasPlayedLongest) {
    platform::AudioMixer mixer(kRate);
    platform::AudioCommand add;
    add.kind = platform::AudioCommand::Kind::AddSample;
    add.handle = 7;
    add.value = 5;
    add.sample = std::make_unique<platform::AudioSample>(std::vector<float>(2 * Frames(1000), 0.1f));
    mixer.Apply(add);
    std::vector<float> out(2 * 100);
    for (int volume = 10; volume <= 60; volume += 10) {
        platform::AudioCommand play;
        play.kind = platform::AudioCommand::Kind::PlaySample;
        play.handle = 7;
        play.value = volume;
        mixer.Apply(play);
        mixer.Render(out.data(), 100);
    }
    const auto playbacks = mixer.Playbacks(7);
    ASSERT_EQ(playbacks.size(), 5u);
    std::vector<int> volumes;
    for (const auto& p : playbacks) {
        volumes.push_back(p.volume);
    }
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<int>{20, 30, 40, 50, 60}));
}

TEST_F(AudioMixTest, UndecodableFilesAreRejectedByTheStrictDecoders) {
    const std::vector<uint8_t> junk{'O', 'g', 'g', 'S', 0, 2, 0, 0, 1, 2, 3};
    platform::AudioSample sample;
    std::string error;
    EXPECT_FALSE(platform::AudioSample::DecodeVorbis(junk, kRate, sample, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(platform::AudioSample::DecodeVorbis({}, kRate, sample, error));
    error.clear();
    EXPECT_EQ(platform::AudioModule::Load(junk, error), nullptr);
    EXPECT_FALSE(error.empty());
    // A truncated module or Ogg file fails cleanly too.
    const auto mod = test::MakeModule(true);
    EXPECT_EQ(platform::AudioModule::Load(std::span(mod).first(600), error), nullptr);
    const auto ogg = test::EncodeVorbisTone(440, 0.2, kRate, 1, 0.5f);
    EXPECT_FALSE(platform::AudioSample::DecodeVorbis(std::span(ogg).first(200), kRate, sample, error));
}

}  // namespace
}  // namespace gw
