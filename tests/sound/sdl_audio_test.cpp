#include "platform/audio_sdl.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_fixtures.h"

namespace gw {
namespace {

// SDL reads the driver name when its sound system starts, so each case sets it first.
class SdlAudioTest : public ::testing::Test {
protected:
    void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioTest, RunsOnTheSilentDriverThroughLoadPlayAndFree) {
    UseDriver("dummy");
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.Init(44100)) << audio.LastError();
    EXPECT_TRUE(audio.Start());
    EXPECT_TRUE(audio.SetGlobalVolumes(80, 90));
    const auto tone = test::EncodeVorbisTone(440, 0.2, 44100, 1, 0.4f);
    const platform::AudioHandle sample = audio.LoadSample(tone, 5);
    const platform::AudioHandle music = audio.LoadMusic(test::MakeModule(false));
    ASSERT_NE(sample, 0u);
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(audio.PlaySample(sample, 100));
    EXPECT_TRUE(audio.SlideMusicVolume(music, 50, 300));
    EXPECT_TRUE(audio.PlayMusic(music, 1));
    EXPECT_TRUE(audio.Pause());
    EXPECT_TRUE(audio.Start());
    EXPECT_TRUE(audio.FreeSample(sample));
    EXPECT_TRUE(audio.FreeMusic(music));
    // A freed handle is gone; so is a handle of the other kind.
    EXPECT_FALSE(audio.PlaySample(sample, 100));
    EXPECT_FALSE(audio.PlayMusic(sample, 0));
    EXPECT_TRUE(audio.Stop());
}

TEST_F(SdlAudioTest, WithoutADeviceEveryCallFailsQuietly) {
    UseDriver("no-such-driver");
    platform::SdlAudio audio;
    EXPECT_FALSE(audio.Init(44100));
    EXPECT_FALSE(audio.LastError().empty());
    EXPECT_FALSE(audio.Start());
    EXPECT_EQ(audio.LoadMusic(test::MakeModule(true)), 0u);
    EXPECT_FALSE(audio.PlaySample(1, 100));
    EXPECT_FALSE(audio.SetGlobalVolumes(10, 10));
    EXPECT_FALSE(audio.Stop());
}

TEST(AudioBackend, RejectsOutputRatesItCannotMix) {
    platform::SdlAudio audio;
    EXPECT_FALSE(audio.Init(0));
    EXPECT_FALSE(audio.Init(10'000'000));
    EXPECT_NE(audio.LastError().find("frequency"), std::string::npos);
}

}  // namespace
}  // namespace gw
