#include "platform/audio_sdl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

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

// SDL's "disk" driver writes what the device would play to a file, in the device's own
// format (stereo floats here): the whole path from a call through the hand-over to the mixer
// on SDL's audio thread, heard at the end.
TEST_F(SdlAudioTest, WhatIsPlayedReachesTheDevice) {
    const auto file = std::filesystem::temp_directory_path() / "gw_sdl_audio_disk.raw";
    std::filesystem::remove(file);
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    constexpr uintmax_t kBytesPerFrame = 2 * sizeof(float);
    uintmax_t started = 0;
    {
        platform::SdlAudio audio;
        ASSERT_TRUE(audio.Init(44100)) << audio.LastError();
        const auto tone = test::EncodeVorbisTone(440, 1.0, 44100, 2, 0.5f);
        const platform::AudioHandle sample = audio.LoadSample(tone, 5);
        ASSERT_NE(sample, 0u);
        audio.PlaySample(sample, 100);
        // A paused SDL device keeps writing silence; the tone starts after this point.
        started = std::filesystem::file_size(file);
        audio.Start();
        // Waits for half a second of output; the limit is only a safety net.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::filesystem::file_size(file) < started + 22050 * kBytesPerFrame &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        audio.Pause();
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(started));
    std::vector<float> out(22050 * 2);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * 4));
    ASSERT_TRUE(in) << "the device wrote too little";
    // The loudest 1024-frame block holds the tone at its own level.
    double loudest = 0;
    for (size_t first = 0; first + 2048 <= out.size(); first += 2048) {
        loudest = std::max(loudest, test::Rms(out, first, 2, 1024));
    }
    EXPECT_NEAR(loudest, 0.35, 0.05);
    std::filesystem::remove(file);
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
