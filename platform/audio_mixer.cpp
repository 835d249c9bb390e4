/*
 * Applies AudioCommands to lists of sample and music slots and renders them into interleaved
 * stereo floats. Render zeroes the buffer, then works through it in chunks of at most kChunk
 * frames. Each chunk first computes one global gain per frame from each global ramp, then adds
 * every playing module and every active sample playback, and the whole buffer is finally clamped
 * to -1..1. Channel and global volumes are Ramps stepped once per frame, so every volume change
 * becomes a linear slide. Apply and Render share this state and must not run at the same time.
 */
#include "platform/audio_mixer.h"

#include <algorithm>

namespace platform {
namespace {

// Maps a 0..100 volume to a linear factor after clamping, so 50 gives 0.5 and 150 gives 1.0.
float Gain(int volume) { return static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f; }

}  // namespace

// Jumps to the value and cancels any slide in progress.
void AudioMixer::Ramp::Set(float value) {
    value_ = target_ = value;
    left_ = 0;
}

// step_ is the per-frame change; from 1.0 to 0.0 over 441 frames each Next lowers the value by
// about 0.00227. Zero frames jumps at once.
void AudioMixer::Ramp::SlideTo(float target, uint32_t frames) {
    if (frames == 0) {
        Set(target);
        return;
    }
    target_ = target;
    step_ = (target_ - value_) / static_cast<double>(frames);
    left_ = frames;
}

// Steps first and then returns, so the first frame after SlideTo already carries one step; the
// last step snaps to target_ so rounding in step_ cannot leave the value short.
float AudioMixer::Ramp::Next() {
    if (left_ > 0) {
        value_ += step_;
        if (--left_ == 0) {
            value_ = target_;
        }
    }
    return static_cast<float>(value_);
}

AudioMixer::AudioMixer(int rate)
    : rate_(rate), scratch_(kChunk * 2), musicGain_(kChunk), sampleGain_(kChunk) {}

AudioMixer::~AudioMixer() = default;

uint32_t AudioMixer::MsToFrames(uint32_t ms) const {
    // The product is taken in 64 bits so long slides at high rates cannot overflow; 10 ms at 44100
    // Hz gives 441 frames, rounded down.
    return static_cast<uint32_t>(static_cast<uint64_t>(ms) * static_cast<uint64_t>(rate_) / 1000);
}

AudioMixer::SampleSlot* AudioMixer::FindSample(AudioHandle handle) {
    auto it = std::find_if(samples_.begin(), samples_.end(),
                           [handle](const SampleSlot& s) { return s.handle == handle; });
    return it == samples_.end() ? nullptr : &*it;
}

AudioMixer::MusicSlot* AudioMixer::FindMusic(AudioHandle handle) {
    auto it = std::find_if(musics_.begin(), musics_.end(),
                           [handle](const MusicSlot& m) { return m.handle == handle; });
    return it == musics_.end() ? nullptr : &*it;
}

void AudioMixer::Apply(AudioCommand& command) {
    using Kind = AudioCommand::Kind;
    switch (command.kind) {
        case Kind::GlobalVolumes:
            musicGlobal_.SlideTo(Gain(command.value), MsToFrames(kGlobalRampMs));
            sampleGlobal_.SlideTo(Gain(command.value2), MsToFrames(kGlobalRampMs));
            return;
        case Kind::StopAll:
            for (auto& music : musics_) {
                music.playing = false;
            }
            for (auto& sample : samples_) {
                // Playbacks return to inactive at position 0; the samples themselves stay loaded.
                std::fill(sample.playbacks.begin(), sample.playbacks.end(), Playback{});
            }
            return;
        case Kind::AddSample:
        case Kind::RemoveSample:
        case Kind::PlaySample:
        case Kind::StopSample:
            ApplySampleCommand(command);
            return;
        default:
            ApplyMusicCommand(command);
    }
}

void AudioMixer::ApplySampleCommand(AudioCommand& command) {
    using Kind = AudioCommand::Kind;
    if (command.kind == Kind::AddSample) {
        SampleSlot slot;
        slot.handle = command.handle;
        // A null sample, from a kept undecodable file, is replaced by a new AudioSample, so
        // MixPlayback always has one to read.
        slot.data = command.sample ? std::move(command.sample) : std::make_unique<AudioSample>();
        // The number of places is fixed here, at load, and is at least 1.
        slot.playbacks.resize(static_cast<size_t>(std::max(1, command.value)));
        samples_.push_back(std::move(slot));
        return;
    }
    SampleSlot* slot = FindSample(command.handle);
    if (slot == nullptr) {
        return;
    }
    if (command.kind == Kind::RemoveSample) {
        // The sample moves back into the command so whoever holds the command frees it; erasing
        // shifts later slots, so earlier slot pointers are stale afterwards.
        command.sample = std::move(slot->data);
        samples_.erase(samples_.begin() + (slot - samples_.data()));
    } else if (command.kind == Kind::PlaySample) {
        StartPlayback(*slot, command.value);
    } else {
        std::fill(slot->playbacks.begin(), slot->playbacks.end(), Playback{});
    }
}

// A stolen place is the one with the highest position; with places at 300 and 1200 frames, the new
// playback replaces the one at 1200 and starts from frame 0.
void AudioMixer::StartPlayback(SampleSlot& slot, int volume) {
    // A free place if there is one, otherwise the playback that has played longest.
    auto place = std::find_if(slot.playbacks.begin(), slot.playbacks.end(),
                              [](const Playback& p) { return !p.active; });
    if (place == slot.playbacks.end()) {
        place = std::max_element(
            slot.playbacks.begin(), slot.playbacks.end(),
            [](const Playback& a, const Playback& b) { return a.position < b.position; });
    }
    *place = Playback{true, 0, std::clamp(volume, 0, 100)};
}

void AudioMixer::ApplyMusicCommand(AudioCommand& command) {
    using Kind = AudioCommand::Kind;
    if (command.kind == Kind::AddMusic) {
        MusicSlot slot;
        slot.handle = command.handle;
        slot.module = std::move(command.module);
        musics_.push_back(std::move(slot));
        return;
    }
    MusicSlot* slot = FindMusic(command.handle);
    if (slot == nullptr) {
        return;
    }
    switch (command.kind) {
        case Kind::RemoveMusic:
            command.module = std::move(slot->module);
            musics_.erase(musics_.begin() + (slot - musics_.data()));
            break;
        case Kind::PlayMusic:
            // A slot with a null module is still marked playing; MixMusic then counts every frame
            // as rendered, so it plays silence until stopped.
            if (slot->module) {
                slot->module->Restart(command.value);
            }
            slot->playing = true;
            break;
        case Kind::StopMusic:
            slot->playing = false;
            break;
        case Kind::SetVolume:
            slot->volume.Set(Gain(command.value));
            break;
        case Kind::SlideVolume:
            slot->volume.SlideTo(Gain(command.value), MsToFrames(command.ms));
            break;
        default:
            break;
    }
}

void AudioMixer::Render(float* out, size_t frames) {
    // The buffer starts at zero because every source adds into it; clamping comes only after all
    // sources are summed.
    std::fill(out, out + frames * 2, 0.0f);
    for (size_t done = 0; done < frames;) {
        const size_t n = std::min(kChunk, frames - done);
        RenderChunk(out + done * 2, n);
        done += n;
    }
    for (size_t i = 0; i < frames * 2; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

void AudioMixer::RenderChunk(float* out, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        // Global gains are computed once per frame and shared by every source, so the global ramps
        // advance exactly once per frame however many sources play, including none.
        musicGain_[i] = musicGlobal_.Next();
        sampleGain_[i] = sampleGlobal_.Next();
    }
    for (auto& music : musics_) {
        if (music.playing) {
            MixMusic(music, out, frames);
        }
    }
    for (auto& sample : samples_) {
        for (auto& playback : sample.playbacks) {
            if (playback.active) {
                MixPlayback(*sample.data, playback, out, frames);
            }
        }
    }
}

void AudioMixer::MixMusic(MusicSlot& slot, float* out, size_t frames) {
    // got is the number of frames the module wrote into scratch_; the channel ramp advances only
    // over those frames, and a short count marks the slot stopped.
    const size_t got = slot.module ? slot.module->Render(rate_, scratch_.data(), frames) : frames;
    for (size_t i = 0; i < got; ++i) {
        const float gain = slot.volume.Next() * musicGain_[i];
        if (slot.module) {
            out[i * 2] += scratch_[i * 2] * gain;
            out[i * 2 + 1] += scratch_[i * 2 + 1] * gain;
        }
    }
    if (got < frames) {
        slot.playing = false;
    }
}

void AudioMixer::MixPlayback(const AudioSample& sample, Playback& playback, float* out,
                             size_t frames) {
    const size_t total = sample.FrameCount();
    // n is what remains of the sample, capped at the chunk; with 1000 frames, position 900 and 256
    // asked, n is 100 and the playback then ends.
    const size_t n = std::min(frames, total - std::min(total, playback.position));
    const float* in = sample.Frames() + playback.position * 2;
    const float volume = Gain(playback.volume);
    for (size_t i = 0; i < n; ++i) {
        const float gain = volume * sampleGain_[i];
        out[i * 2] += in[i * 2] * gain;
        out[i * 2 + 1] += in[i * 2 + 1] * gain;
    }
    playback.position += n;
    if (playback.position >= total) {
        // Resetting frees the place for StartPlayback's free-place search.
        playback = Playback{};
    }
}

std::vector<AudioMixer::PlaybackInfo> AudioMixer::Playbacks(AudioHandle sample) const {
    std::vector<PlaybackInfo> result;
    for (const auto& slot : samples_) {
        if (slot.handle != sample) {
            continue;
        }
        for (const auto& p : slot.playbacks) {
            if (p.active) {
                result.push_back({p.position, p.volume});
            }
        }
    }
    return result;
}

bool AudioMixer::IsMusicPlaying(AudioHandle music) const {
    return std::any_of(musics_.begin(), musics_.end(),
                       [music](const MusicSlot& m) { return m.handle == music && m.playing; });
}

float AudioMixer::MusicVolumeNow(AudioHandle music) const {
    for (const auto& slot : musics_) {
        if (slot.handle == music) {
            // The ramp's current value, scaled back to the 0..100 range; reading it does not
            // advance the ramp.
            return slot.volume.Value() * 100.0f;
        }
    }
    return -1.0f;
}

}  // namespace platform
