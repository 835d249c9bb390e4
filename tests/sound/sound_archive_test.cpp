// The sound layer over a real archive file with a real sample and module, heard through the
// recording back end's mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "assets/file_folder.h"
#include "audio_fixtures.h"
#include "platform/audio_recording.h"
#include "shell/sound/game_sound.h"

namespace gw {
namespace {

class SoundArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / "gw_sound_archive_test";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "game.zxc").string();
        auto writer = FileFolder::CreateEmpty(path);
        writer->AddFile("PutFishka.ogg", 0, test::EncodeVorbisTone(440, 1.0, 44100, 1, 0.3f));
        writer->AddFile("vibe-bgm.mo3", 0, test::MakeModule(false));
        writer->AddFile("Broken.ogg", 0, std::vector<uint8_t>{1, 2, 3});
        writer->Save();
        archive = std::make_unique<FileFolder>(path);
        ASSERT_TRUE(sound.Init(100, 100));
        sound.LoadAllSounds(*archive);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    platform::RecordingAudio audio;
    GameSound sound{audio};
    std::unique_ptr<FileFolder> archive;
};

TEST_F(SoundArchiveTest, SoundsAreReadFromTheArchiveFileAndPlay) {
    EXPECT_EQ(archive->State(0), FileFolder::kLoaded);
    sound.PlaySound("vibe-bgm.mo3");
    sound.PlaySound("PutFishka.ogg");
    sound.PlaySound("Broken.ogg");  // a silent stand-in: nothing breaks
    audio.Render(44100 / 2);        // through the 1000 ms fade-in
    audio.Render(44100 / 2);
    const auto out = audio.Render(4410);
    EXPECT_GT(test::Rms(out), 0.1);
}

TEST_F(SoundArchiveTest, SixthPlaybackOfASampleReplacesTheLongestPlaying) {
    const platform::AudioHandle handle = sound.Sounds().HandleOfSound("PutFishka.ogg");
    for (int i = 0; i < 6; ++i) {
        sound.PlaySound("PutFishka.ogg");
        audio.Render(441 * static_cast<size_t>(i + 1));
    }
    auto playbacks = audio.Mixer()->Playbacks(handle);
    ASSERT_EQ(playbacks.size(), 5u);
    std::vector<size_t> positions;
    for (const auto& p : playbacks) {
        positions.push_back(p.position);
    }
    std::sort(positions.begin(), positions.end());
    // The first playback (the one that had played longest) is gone; the others go on.
    EXPECT_EQ(positions, (std::vector<size_t>{2646, 4851, 6615, 7938, 8820}));
}

}  // namespace
}  // namespace gw
