/*
 * Drives the game's sound through the audio back end and two lists: SoundList holds the loaded
 * handles and plays sounds by name, and TimedSoundList holds the scheduled sounds. Volumes are
 * clamped to 0..100 and pushed to the back end as global volumes. A music change is stored as a
 * pending name, time, fade-in and start order, and TickMusicTimer carries it out. TickMusicTimer
 * also fires due timed sounds through PlaySound. Init comes before any playing, and LoadAllSounds
 * needs an opened archive.
 */
#include "shell/sound/game_sound.h"

#include <algorithm>

#include "core/log.h"
#include "core/missing_assets.h"
#include "core/random_source.h"

namespace gw {
namespace {

// Negative durations become 0 before the unsigned conversion, so -500 does not wrap to a time
// about 49 days away.
uint32_t NonNegative(int value) { return static_cast<uint32_t>(std::max(0, value)); }

int ClampVolume(int volume) { return std::clamp(volume, 0, 100); }

}  // namespace

bool GameSound::Init(int musicVolume, int soundVolume) {
    try {
        musicVolume_ = ClampVolume(musicVolume);
        soundVolume_ = ClampVolume(soundVolume);
        // soundOk_ also decides later whether sounds that fail to load are named in the log.
        soundOk_ = audio_.Init(kFrequency);
        if (soundOk_) {
            audio_.Start();
        } else {
            WriteLog("No sound output (" + audio_.LastError() + "), the game plays silently.");
        }
        // The global volumes are set even without a device, so the back end always holds the
        // current volumes.
        ApplyGlobalVolumes();
        WriteLog("Bass init Ok...");
    } catch (...) {
        WriteLog("Bass init error.");
        throw;
    }
    return soundOk_;
}

void GameSound::LoadAllSounds(FileFolder& archive) { sounds_.LoadAllSounds(archive, soundOk_); }

bool GameSound::Known(const std::string& name) {
    const int index = sounds_.IndexOfSound(name);
    if (index < 0) {
        if (missing_ != nullptr) {
            missing_->Note("sound", name);
        }
        return false;
    }
    // The count is taken here, before playing, so a sample counts even at volume 0 or with no
    // device.
    if (sounds_.Entry(index).Kind == SoundKind::Sample) {
        ++samplesStarted_;
    }
    return true;
}

void GameSound::PlaySound(const std::string& name) {
    if (Known(name)) {
        // A music started here fades in over kFadeInMs from order 0; PlaySoundByName updates
        // currentMusic_.
        sounds_.PlaySoundByName(name, musicVolume_, kFadeInMs, currentMusic_, 0, soundVolume_);
    }
}

void GameSound::ChangeMusic(const std::string& name, int fadeOutMs, int fadeInMs, int startOrder,
                            int delayMs, uint32_t now) {
    // Known is called only to note a missing name; an unknown name is still scheduled and plays
    // nothing when its time comes, although the current music still fades out.
    Known(name);
    const platform::AudioHandle current = sounds_.HandleOfSound(currentMusic_);
    if (current != 0) {
        audio_.SlideMusicVolume(current, 0, NonNegative(fadeOutMs));
    }
    nextMusicName_ = name;
    // For example, with now = 10000, fadeOutMs = 1000 and delayMs = 500 the change is due at
    // 11500. The sum wraps with the 32-bit tick count, which TickMusicTimer's signed comparison
    // allows for.
    nextMusicTime_ = now + NonNegative(fadeOutMs) + NonNegative(delayMs);
    nextFadeIn_ = NonNegative(fadeInMs);
    nextStartPos_ = startOrder;
}

void GameSound::ReturnToTitleMusic(RandomSource& random, uint32_t now) {
    ChangeMusic(kTitleMusic, 1000, 1000, random.Next(24), 0, now);
}

void GameSound::AddTimedSound(const std::string& name, int64_t dueTime, int pauseDuration,
                              int activeDuration, int period, bool repeat, uint32_t now) {
    const uint32_t due = dueTime == -1 ? now : static_cast<uint32_t>(dueTime);
    timed_.Add(name, due, NonNegative(pauseDuration), NonNegative(activeDuration),
               NonNegative(period), repeat);
}

void GameSound::TickMusicTimer(uint32_t now) {
    // The signed difference handles the tick count's wrap. The pending change is cleared before
    // playing, so it runs only once.
    if (nextMusicTime_ && static_cast<int32_t>(now - *nextMusicTime_) >= 0) {
        nextMusicTime_.reset();
        // Stopping with false halts every music but leaves running samples alone.
        sounds_.StopAllSounds(false);
        sounds_.PlaySoundByName(nextMusicName_, musicVolume_, nextFadeIn_, currentMusic_,
                                nextStartPos_, soundVolume_);
    }
    // Timed sounds go through PlaySound, so they are counted and unknown names are noted like any
    // other request.
    timed_.Tick(now, [this](const std::string& name) { PlaySound(name); });
}

void GameSound::SetVolumes(int musicVolume, int soundVolume) {
    musicVolume_ = ClampVolume(musicVolume);
    soundVolume_ = ClampVolume(soundVolume);
    ApplyGlobalVolumes();
}

void GameSound::SetMusicVolume(int volume) {
    const bool wasSilent = musicVolume_ == 0;
    musicVolume_ = ClampVolume(volume);
    ApplyGlobalVolumes();
    if (wasSilent && musicVolume_ != 0) {
        // Restart with a fresh fade-in: a music faded out (or never started) while the volume
        // was 0 has its channel volume at 0 and would otherwise restart inaudibly.
        sounds_.PlaySoundByName(currentMusic_, musicVolume_, kFadeInMs, currentMusic_, 0,
                                soundVolume_);
    }
}

void GameSound::SetSoundVolume(int volume, bool preview) {
    soundVolume_ = ClampVolume(volume);
    ApplyGlobalVolumes();
    if (preview) {
        // The preview goes through PlaySound and so counts in SamplesStarted.
        PlaySound(kVolumePreview);
    }
}

void GameSound::Shutdown() {
    // Playback stops before the handles are freed, and the output stops last.
    sounds_.StopAllSounds(true);
    sounds_.Clear();
    timed_.Clear();
    nextMusicTime_.reset();
    audio_.Stop();
}

}  // namespace gw
