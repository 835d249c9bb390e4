/*
 * Runs GameSound against the recording audio back end, which logs each call as a text line, and
 * the tests compare those lines. SetUp fills an in-memory archive with seven files, initialises at
 * music and sound volumes of 100, loads every sound and then clears the log, so each test sees
 * only its own calls. H gives a sound's handle in the same text form that the log uses.
 */
#include "shell/sound/game_sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/file_folder.h"
#include "core/log.h"
#include "core/random_source.h"
#include "platform/audio_recording.h"
#include "platform/clock.h"

namespace gw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The recording back end accepts stand-in bytes, so the files need not be real sounds.
class GameSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        archive = FileFolder::CreateEmpty("unused.zxc");
        for (const char* name : {"PutFishka.ogg", "vibe-bgm.mo3", "readme.txt", "Level2.mo3",
                                 "Loud.OGG", "PutBigFishka.ogg", "SeaShore.ogg"}) {
            // Each file is 10 bytes plus its name length, so load calls can be told apart by size.
            // For example, PutFishka.ogg, at 13 characters, logs as 23.
            archive->AddFile(name, 0, std::vector<uint8_t>(10 + std::string(name).size(), 1));
        }
        sound.Init(100, 100);
        sound.LoadAllSounds(*archive);
        audio.ClearCalls();
    }
    // A name that is not loaded gives "0".
    std::string H(const char* name) { return std::to_string(sound.Sounds().HandleOfSound(name)); }

    platform::RecordingAudio audio;
    GameSound sound{audio};
    std::unique_ptr<FileFolder> archive;
};

// readme.txt and Loud.OGG are skipped because the ending must match exactly, including case. The
// five kept files stay in archive order, and name lookup is case-sensitive.
TEST_F(GameSoundTest, LoadsSamplesAndModulesByTheirExactEndingInArchiveOrder) {
    SoundList& list = sound.Sounds();
    ASSERT_EQ(list.Count(), 5);
    const std::vector<std::pair<std::string, SoundKind>> expected{
        {"PutFishka.ogg", SoundKind::Sample}, {"vibe-bgm.mo3", SoundKind::Music},
        {"Level2.mo3", SoundKind::Music},     {"PutBigFishka.ogg", SoundKind::Sample},
        {"SeaShore.ogg", SoundKind::Sample}};
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.Entry(i).Name, expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(list.Entry(i).Kind, expected[static_cast<size_t>(i)].second);
        EXPECT_NE(list.Entry(i).Handle, 0u);
    }
    EXPECT_EQ(list.IndexOfSound("putfishka.ogg"), -1);
    EXPECT_EQ(list.HandleOfSound("Missing.ogg"), 0u);
}

TEST_F(GameSoundTest, SamplesAreLoadedWithFivePlaybacksFromTheArchiveBytes) {
    // A separate back end is needed because the fixture's load calls were cleared in SetUp. Each
    // sample is loaded with 5 playbacks, and music is loaded with no count.
    platform::RecordingAudio fresh;
    GameSound other(fresh);
    other.Init(100, 100);
    other.LoadAllSounds(*archive);
    EXPECT_THAT(fresh.CallsStartingWith("Load"),
                ElementsAre("LoadSample 23 5", "LoadMusic 22", "LoadMusic 20", "LoadSample 26 5",
                            "LoadSample 22 5"));
}

TEST_F(GameSoundTest, ListOperationsFreeHandlesOnce) {
    SoundList& list = sound.Sounds();
    const std::string music = H("vibe-bgm.mo3");
    // Adding a name that already exists returns its index, 1, and frees its handle without adding
    // a new entry.
    EXPECT_EQ(list.AddSound("vibe-bgm.mo3"), 1);  // existing: freed for reloading
    EXPECT_EQ(list.Entry(1).Handle, 0u);
    list.FreeSound(1);  // nothing left to free
    const std::string sample = H("PutFishka.ogg");
    list.DeleteSound(0);
    list.DeleteSound(17);
    list.FreeSound(-1);
    EXPECT_THAT(audio.Calls(), ElementsAre("FreeMusic " + music, "FreeSample " + sample));
    EXPECT_EQ(list.Count(), 4);
    // After the delete, four entries remain, so a new name is appended at index 4.
    EXPECT_EQ(list.AddSound("New.ogg"), 4);
}

TEST_F(GameSoundTest, PlaySoundStartsSamplesAndFadesMusicIn) {
    sound.PlaySound("PutFishka.ogg");
    sound.PlaySound("vibe-bgm.mo3");
    sound.PlaySound("NotThere.ogg");
    const std::string m = H("vibe-bgm.mo3");
    // Music is started at volume 0, slid to 100 over 1000, and played from order 0. A name that is
    // not loaded logs nothing.
    EXPECT_THAT(audio.Calls(), ElementsAre("PlaySample " + H("PutFishka.ogg") + " 100",
                                           "SetMusicVolume " + m + " 0",
                                           "SlideMusicVolume " + m + " 100 1000",
                                           "PlayMusic " + m + " 0"));
    EXPECT_EQ(sound.CurrentMusic(), "vibe-bgm.mo3");
}

TEST_F(GameSoundTest, VolumeZeroSuppressesNewPlaybacksOfItsKind) {
    struct Case {
        int music;
        int samples;
        const char* name;
        bool plays;
    };
    for (Case c : {Case{0, 50, "PutFishka.ogg", true}, Case{50, 0, "PutFishka.ogg", false},
                   Case{0, 50, "Level2.mo3", false}, Case{50, 0, "Level2.mo3", true}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.music) + "/" +
                     std::to_string(c.samples));
        sound.SetVolumes(c.music, c.samples);
        audio.ClearCalls();
        sound.PlaySound(c.name);
        EXPECT_EQ(audio.CallsStartingWith("Play").size(), c.plays ? 1u : 0u);
    }
    // A music asked for while silent is still remembered as the current one.
    EXPECT_EQ(sound.CurrentMusic(), "Level2.mo3");
}

TEST_F(GameSoundTest, MusicSliderLeavingZeroRestartsTheCurrentMusicFromItsStart) {
    sound.SetMusicVolume(0);
    sound.PlaySound("Level2.mo3");  // remembered, not started
    audio.ClearCalls();
    sound.SetMusicVolume(60);
    const std::string m = H("Level2.mo3");
    // Moving from 0 to 60 fades the remembered music in from silence to 60 over 1000, starting at
    // order 0.
    EXPECT_THAT(audio.Calls(), ElementsAre("SetGlobalVolumes 60 100", "SetMusicVolume " + m + " 0",
                                           "SlideMusicVolume " + m + " 60 1000",
                                           "PlayMusic " + m + " 0"));
    audio.ClearCalls();
    sound.SetMusicVolume(30);
    // When music is already audible, a volume change only updates the global volumes.
    EXPECT_THAT(audio.Calls(), ElementsAre("SetGlobalVolumes 30 100"));
    EXPECT_EQ(sound.MusicVolume(), 30);
}

TEST_F(GameSoundTest, SoundSliderPreviewsTheNewVolume) {
    sound.SetSoundVolume(40, true);
    sound.SetSoundVolume(70, false);
    sound.SetSoundVolume(0, true);
    // The preview plays PutBigFishka.ogg at the new volume only when the second argument is true
    // and the volume is not zero.
    EXPECT_THAT(audio.Calls(),
                ElementsAre("SetGlobalVolumes 100 40", "PlaySample " + H("PutBigFishka.ogg") + " 40",
                            "SetGlobalVolumes 100 70", "SetGlobalVolumes 100 0"));
}

TEST_F(GameSoundTest, MusicChangeFadesOutThenStartsOnlyTheLastRequestedMusic) {
    sound.PlaySound("vibe-bgm.mo3");
    sound.PlaySound("PutFishka.ogg");
    audio.ClearCalls();
    const std::string bgm = H("vibe-bgm.mo3");
    const std::string level = H("Level2.mo3");
    sound.ChangeMusic("Level2.mo3", 1000, 500, 3, 0, 10000);
    sound.ChangeMusic("vibe-bgm.mo3", 1000, 1000, 7, 200, 10100);
    // Each ChangeMusic call fades the playing music down to 0 over 1000. The scheduled start comes
    // from the second call, which replaces the first one.
    EXPECT_THAT(audio.Calls(), ElementsAre("SlideMusicVolume " + bgm + " 0 1000",
                                           "SlideMusicVolume " + bgm + " 0 1000"));
    audio.ClearCalls();
    for (uint32_t now = 10100; now < 11300; now += 10) {
        sound.TickMusicTimer(now);
    }
    // Nothing is logged before 11300, which is 10100 + 1000 + 200 from the second call.
    EXPECT_THAT(audio.Calls(), IsEmpty());
    sound.TickMusicTimer(11300);
    // Both musics are stopped. Only vibe-bgm.mo3 then fades in, to 100 from order 7, and no change
    // remains pending afterwards.
    sound.TickMusicTimer(11310);
    // Samples keep playing: only musics are stopped.
    EXPECT_THAT(audio.Calls(), ElementsAre("StopMusic " + bgm, "StopMusic " + level,
                                           "SetMusicVolume " + bgm + " 0",
                                           "SlideMusicVolume " + bgm + " 100 1000",
                                           "PlayMusic " + bgm + " 7"));
    EXPECT_FALSE(sound.NextMusicTime().has_value());
}

TEST_F(GameSoundTest, ReturnToTitleMusicPicksAStartOrderBelow24) {
    RandomSource random(5);
    for (int i = 0; i < 50; ++i) {
        // Each round schedules title music, and a tick at 1000 starts it. This gives 50 starts
        // with seed 5, and every start order must be in [0, 24).
        sound.ReturnToTitleMusic(random, 0);
        sound.TickMusicTimer(1000);
    }
    for (const auto& call : audio.CallsStartingWith("PlayMusic")) {
        const int order = std::stoi(call.substr(call.rfind(' ') + 1));
        EXPECT_GE(order, 0);
        EXPECT_LT(order, 24);
    }
    EXPECT_EQ(audio.CallsStartingWith("PlayMusic").size(), 50u);
}

TEST_F(GameSoundTest, TimedSoundsPlayThroughTheVolumesAndCanBeCleared) {
    sound.AddTimedSound("PutFishka.ogg", -1, 0, 0, 0, false, 500);
    sound.AddTimedSound("FishkaContact.ogg", 800, 0, 0, 0, false, 500);  // not a loaded sound
    sound.StartSeaShore(500);
    sound.TickMusicTimer(500);
    sound.TickMusicTimer(900);
    // FishkaContact.ogg is not loaded and produces no call. The sea shore sound plays through the
    // same sample volume.
    EXPECT_THAT(audio.Calls(), ElementsAre("PlaySample " + H("PutFishka.ogg") + " 100",
                                           "PlaySample " + H("SeaShore.ogg") + " 100"));
    sound.ClearTimedSounds();
    audio.ClearCalls();
    // After ClearTimedSounds, even a much later tick plays nothing.
    sound.TickMusicTimer(7000);
    EXPECT_THAT(audio.Calls(), IsEmpty());
}

TEST_F(GameSoundTest, FocusPausesAndResumesTheOutput) {
    sound.PauseOutput();
    EXPECT_FALSE(audio.IsRunning());
    sound.ResumeOutput();
    EXPECT_TRUE(audio.IsRunning());
    EXPECT_THAT(audio.Calls(), ElementsAre("Pause", "Start"));
}

TEST_F(GameSoundTest, ShutdownStopsEverythingFreesEachHandleOnceAndStopsTheOutput) {
    sound.AddTimedSound("SeaShore.ogg", -1, 0, 0, 6000, true, 0);
    // Shutdown stops and frees the 2 musics and 3 samples once each, stops the output last, and
    // empties both the sound list and the timed list.
    sound.Shutdown();
    const auto& calls = audio.Calls();
    EXPECT_EQ(audio.CallsStartingWith("StopMusic").size(), 2u);
    EXPECT_EQ(audio.CallsStartingWith("StopSample").size(), 3u);
    EXPECT_EQ(audio.CallsStartingWith("FreeMusic").size(), 2u);
    EXPECT_EQ(audio.CallsStartingWith("FreeSample").size(), 3u);
    EXPECT_EQ(calls.back(), "Stop");
    EXPECT_EQ(sound.Sounds().Count(), 0);
    EXPECT_TRUE(sound.TimedSounds().Entries().empty());
    EXPECT_FALSE(audio.IsRunning());
}

TEST(GameSoundStartup, WithoutADeviceTheGameRunsSilentlyAndSaysSoCalmly) {
    const auto dir = std::filesystem::temp_directory_path() / "gw_sound_startup";
    std::filesystem::create_directories(dir);
    const auto logPath = (dir / "GullWake.log").string();
    platform::ManualClock clock(100);
    Log::Open(logPath, clock);
    platform::RecordingAudio audio;
    audio.SimulateMissingDevice();
    GameSound sound(audio);
    // With no device, Init fails. Loading then adds no sounds and playing logs no call, but the
    // game keeps running.
    EXPECT_FALSE(sound.Init(80, 70));
    auto archive = FileFolder::CreateEmpty("unused.zxc");
    archive->AddFile("PutFishka.ogg", 0, std::vector<uint8_t>(16, 1));
    sound.LoadAllSounds(*archive);
    sound.PlaySound("PutFishka.ogg");
    sound.Shutdown();
    Log::Close();
    EXPECT_EQ(sound.Sounds().Count(), 0);
    EXPECT_THAT(audio.CallsStartingWith("Play"), IsEmpty());
    std::ifstream log(logPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        // Drops the first space-separated field of each log line. If a line has no space, find
        // returns npos, npos + 1 wraps to 0, and the whole line is kept.
        lines.push_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_THAT(lines, ElementsAre("No sound output (no sound device), the game plays silently.",
                                   "Bass init Ok..."));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gw
