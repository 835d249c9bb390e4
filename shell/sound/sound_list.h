#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace gw {

class FileFolder;

enum class SoundKind : uint8_t { Sample = 0, Music = 1 };

struct SoundEntry {
    std::string Name;  // archive file name, compared exactly (with case)
    SoundKind Kind = SoundKind::Sample;
    platform::AudioHandle Handle = 0;  // 0 when the sound could not be loaded
};

// The game's named sounds: every sample and music module of the archive, in load order, with
// the back end's handle of each.
class SoundList {
public:
    // Simultaneous playbacks of one sample; a sixth replaces the one that has played longest.
    static constexpr int kMaxPlaybacks = 5;

    explicit SoundList(platform::Audio& audio) : audio_(audio) {}

    // Loads every archive entry whose name ends in "ogg" (a sample) or "mo3" (a music module),
    // in archive order. A sound the back end cannot load keeps handle 0 and plays nothing; when
    // `reportFailures` is set such a sound is named in the log.
    void LoadAllSounds(FileFolder& archive, bool reportFailures);
    // Appends an entry named `name`, or frees the handle of the existing one for reloading.
    // Returns its index.
    int AddSound(const std::string& name);
    int IndexOfSound(std::string_view name) const;
    platform::AudioHandle HandleOfSound(std::string_view name) const;
    // Frees the entry's handle (the entry stays, with handle 0). Out-of-range indices are ignored.
    void FreeSound(int index);
    // Frees the handle and removes the entry.
    void DeleteSound(int index);
    // Frees every handle and empties the list.
    void Clear();

    // Plays a sample at `sampleVolume`, or starts a music fading in from 0 to `musicVolume` over
    // `fadeInMs` from order `startOrder`; a volume of 0 starts nothing. A music's name becomes
    // `currentMusic` even when it does not start. Unknown names play nothing.
    void PlaySoundByName(std::string_view name, int musicVolume, uint32_t fadeInMs,
                         std::string& currentMusic, int startOrder, int sampleVolume);
    // Stops every music, and every sample too when `alsoSamples` is set.
    void StopAllSounds(bool alsoSamples);

    int Count() const { return static_cast<int>(entries_.size()); }
    const SoundEntry& Entry(int index) const { return entries_.at(static_cast<size_t>(index)); }

private:
    bool ValidIndex(int index) const { return index >= 0 && index < Count(); }

    platform::Audio& audio_;
    std::vector<SoundEntry> entries_;
};

}  // namespace gw
