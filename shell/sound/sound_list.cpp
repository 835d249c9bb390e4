/*
 * Keeps the game's named sounds in a vector of entries, each with a kind and a back-end handle,
 * and finds them by exact linear search on the name. Loading walks the archive, loads entries on
 * demand and hands the bytes to the back end as either a sample or a music. Freeing goes by kind,
 * since samples and musics are freed by separate calls. Playing and stopping skip entries with
 * handle 0, so a sound that failed to load stays listed but is silent.
 */
#include "shell/sound/sound_list.h"

#include "assets/file_folder.h"
#include "core/log.h"

namespace gw {
namespace {

// An exact, case-sensitive suffix test with no dot, so "Song.OGG" is not matched.
bool EndsWith(std::string_view name, std::string_view ending) {
    return name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
}

}  // namespace

void SoundList::LoadAllSounds(FileFolder& archive, bool reportFailures) {
    for (int i = 0; i < archive.Count(); ++i) {
        const std::string name = archive.Entry(i).Name;
        const bool sample = EndsWith(name, "ogg");
        if (!sample && !EndsWith(name, "mo3")) {
            continue;
        }
        // Only entries not yet loaded are loaded here; entries already in memory are used as they
        // are.
        if (archive.State(i) == FileFolder::kNotLoaded) {
            archive.LoadIndex(i);
        }
        const auto& bytes = archive.Stream(i).Bytes();
        // The reference is taken after AddSound, which may grow the vector. A duplicate archive
        // name reuses the earlier entry, which then holds the later file.
        SoundEntry& entry = entries_[static_cast<size_t>(AddSound(name))];
        entry.Kind = sample ? SoundKind::Sample : SoundKind::Music;
        // Each sample can play up to kMaxPlaybacks times at once.
        entry.Handle = sample ? audio_.LoadSample(bytes, kMaxPlaybacks) : audio_.LoadMusic(bytes);
        if (entry.Handle == 0 && reportFailures) {
            WriteLog("Sound " + name + " not loaded: " + audio_.LastError());
        }
    }
}

int SoundList::AddSound(const std::string& name) {
    const int index = IndexOfSound(name);
    // An existing name keeps its index; only its handle is freed, ready for a new load.
    if (index >= 0) {
        FreeSound(index);
        return index;
    }
    // The new entry is a Sample with handle 0 until the caller fills it in.
    entries_.push_back(SoundEntry{name, SoundKind::Sample, 0});
    return Count() - 1;
}

int SoundList::IndexOfSound(std::string_view name) const {
    // The first exact match wins; the cost grows with the number of sounds.
    for (int i = 0; i < Count(); ++i) {
        if (entries_[static_cast<size_t>(i)].Name == name) {
            return i;
        }
    }
    return -1;
}

platform::AudioHandle SoundList::HandleOfSound(std::string_view name) const {
    const int index = IndexOfSound(name);
    // An unknown name gives handle 0, the same value as a sound that failed to load.
    return index < 0 ? 0 : entries_[static_cast<size_t>(index)].Handle;
}

void SoundList::FreeSound(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    SoundEntry& entry = entries_[static_cast<size_t>(index)];
    if (entry.Handle != 0) {
        if (entry.Kind == SoundKind::Sample) {
            audio_.FreeSample(entry.Handle);
        } else {
            audio_.FreeMusic(entry.Handle);
        }
    }
    // Zeroing the handle makes a second FreeSound on the same index do nothing.
    entry.Handle = 0;
}

void SoundList::DeleteSound(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    FreeSound(index);
    // Erasing shifts every later entry down by one, so indices held elsewhere change.
    entries_.erase(entries_.begin() + index);
}

void SoundList::Clear() {
    // Every handle is freed before the entries are dropped; otherwise the back end would keep
    // them.
    for (int i = 0; i < Count(); ++i) {
        FreeSound(i);
    }
    entries_.clear();
}

void SoundList::PlaySoundByName(std::string_view name, int musicVolume, uint32_t fadeInMs,
                                std::string& currentMusic, int startOrder, int sampleVolume) {
    const int index = IndexOfSound(name);
    if (index < 0) {
        return;
    }
    const SoundEntry& entry = entries_[static_cast<size_t>(index)];
    if (entry.Kind == SoundKind::Sample) {
        // A volume of 0 or a missing handle plays nothing, with no error.
        if (sampleVolume != 0 && entry.Handle != 0) {
            audio_.PlaySample(entry.Handle, sampleVolume);
        }
        return;
    }
    if (musicVolume != 0 && entry.Handle != 0) {
        // The volume is set to 0 before the slide, so the music always fades in from silence, even
        // if its channel kept an earlier volume.
        audio_.SetMusicVolume(entry.Handle, 0);
        audio_.SlideMusicVolume(entry.Handle, musicVolume, fadeInMs);
        audio_.PlayMusic(entry.Handle, startOrder);
    }
    // The name is kept even when the music did not start, which lets SetMusicVolume restart it
    // later.
    currentMusic = entry.Name;
}

void SoundList::StopAllSounds(bool alsoSamples) {
    for (const auto& entry : entries_) {
        if (entry.Handle == 0) {
            continue;
        }
        // Musics always stop; samples stop only when alsoSamples is set.
        if (entry.Kind == SoundKind::Music) {
            audio_.StopMusic(entry.Handle);
        } else if (alsoSamples) {
            audio_.StopSample(entry.Handle);
        }
    }
}

}  // namespace gw
