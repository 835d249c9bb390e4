#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/timed_sound_list.h"

namespace gw {

class RandomSource;
class MissingAssets;
class FileFolder;

// The game's sound layer: the named sounds, the music with its timed fade-over, delayed and
// repeating sounds, the two volumes and the sound output's life. Everything runs on the game's
// thread and takes the frame's tick count `now` from the caller.
class GameSound {
public:
    static constexpr int kFrequency = 44100;
    // Fade-in of a music started by PlaySound.
    static constexpr uint32_t kFadeInMs = 1000;
    static constexpr const char* kTitleMusic = "vibe-bgm.mo3";
    static constexpr const char* kSeaShore = "SeaShore.ogg";
    static constexpr const char* kVolumePreview = "PutBigFishka.ogg";

    // `missing` (optional, not owned) hears of every sound asked for that the archive lacks.
    explicit GameSound(platform::Audio& audio, MissingAssets* missing = nullptr)
        : audio_(audio), sounds_(audio), missing_(missing) {}

    // Start-up: opens the output at 44100 Hz, starts it and sets the global volumes. Without a
    // device the game runs silently (SoundOk false). Logs "Bass init Ok..."; an exception logs
    // "Bass init error." and goes on to the caller.
    bool Init(int musicVolume, int soundVolume);
    bool SoundOk() const { return soundOk_; }
    // Loads every sample and module of the archive (after it is opened).
    void LoadAllSounds(FileFolder& archive);

    // Plays a sample, or starts a music with a 1000 ms fade-in from order 0, at the current
    // volumes.
    void PlaySound(const std::string& name);
    // Fades the current music out over `fadeOutMs`; `fadeOutMs + delayMs` after `now` every music
    // stops and `name` starts from `startOrder`, fading in over `fadeInMs`. A later change before
    // then replaces this one.
    void ChangeMusic(const std::string& name, int fadeOutMs, int fadeInMs, int startOrder,
                     int delayMs, uint32_t now);
    // Schedules `name` at `dueTime` (-1: now); see TimedSoundList. Negative durations count as 0.
    void AddTimedSound(const std::string& name, int64_t dueTime, int pauseDuration,
                       int activeDuration, int period, bool repeat, uint32_t now);
    void ClearTimedSounds() { timed_.Clear(); }
    // Once per frame: a pending music change, then the timed sounds.
    void TickMusicTimer(uint32_t now);
    void StopAllSounds(bool alsoSamples) { sounds_.StopAllSounds(alsoSamples); }

    // The title music from the start (end of the start-up).
    void StartTitleMusic() { PlaySound(kTitleMusic); }
    // The title music again, from a random order, after a level, a game over or a finished game.
    void ReturnToTitleMusic(RandomSource& random, uint32_t now);
    // The sea ambience on the title screen: every 6 s from now on.
    void StartSeaShore(uint32_t now) { AddTimedSound(kSeaShore, -1, 0, 0, 6000, true, now); }

    int MusicVolume() const { return musicVolume_; }
    int SoundVolume() const { return soundVolume_; }
    // Both volumes as loaded or restored from the options, applied as global volumes.
    void SetVolumes(int musicVolume, int soundVolume);
    // The music slider: leaving 0 restarts the current music from its start.
    void SetMusicVolume(int volume);
    // The sound slider; `preview` plays a sample at the new volume.
    void SetSoundVolume(int volume, bool preview);

    // Focus lost / regained.
    void PauseOutput() { audio_.Pause(); }
    void ResumeOutput() { audio_.Start(); }
    // Stops and frees everything and stops the output.
    void Shutdown();

    const std::string& CurrentMusic() const { return currentMusic_; }
    // Samples started since the start, counted whether or not a device plays them.
    int64_t SamplesStarted() const { return samplesStarted_; }
    // The pending music change, if any.
    const std::optional<uint32_t>& NextMusicTime() const { return nextMusicTime_; }
    const std::string& NextMusicName() const { return nextMusicName_; }
    SoundList& Sounds() { return sounds_; }
    const TimedSoundList& TimedSounds() const { return timed_; }

private:
    void ApplyGlobalVolumes() { audio_.SetGlobalVolumes(musicVolume_, soundVolume_); }

    platform::Audio& audio_;
    SoundList sounds_;
    TimedSoundList timed_;
    // Counts a known sample, notes an unknown name; false for an unknown name.
    bool Known(const std::string& name);

    MissingAssets* missing_ = nullptr;
    int64_t samplesStarted_ = 0;
    bool soundOk_ = false;
    int musicVolume_ = 100;
    int soundVolume_ = 100;
    std::string currentMusic_;
    std::string nextMusicName_;
    std::optional<uint32_t> nextMusicTime_;
    uint32_t nextFadeIn_ = 0;
    int nextStartPos_ = 0;
};

}  // namespace gw
