#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_module.h"
#include "platform/audio_sample.h"

namespace platform {

// One change to the mixer's state. The game's thread builds it; the mixer applies it on
// whatever thread mixes, so the two never touch the same data at the same time.
struct AudioCommand {
    enum class Kind {
        AddSample,      // handle, value = most simultaneous playbacks, sample
        AddMusic,       // handle, module (may be null: a silent stand-in)
        RemoveSample,   // handle; the sample comes back in `sample`
        RemoveMusic,    // handle; the module comes back in `module`
        PlaySample,     // handle, value = volume
        StopSample,     // handle
        PlayMusic,      // handle, value = start order
        StopMusic,      // handle
        SetVolume,      // handle, value = volume
        SlideVolume,    // handle, value = target volume, ms
        GlobalVolumes,  // value = music, value2 = samples
        StopAll,
    };
    Kind kind = Kind::StopAll;
    AudioHandle handle = 0;
    int value = 0;
    int value2 = 0;
    uint32_t ms = 0;
    std::unique_ptr<AudioSample> sample;
    std::unique_ptr<AudioModule> module;
};

// Our mixer: sums the playing samples and modules into interleaved stereo floats, each scaled
// by its channel volume and the global volume of its kind. Every volume change is a linear ramp
// applied per output frame, so nothing clicks. Single-threaded; see AudioCommand.
class AudioMixer {
public:
    // Global volume changes glide over this long instead of jumping.
    static constexpr uint32_t kGlobalRampMs = 10;

    explicit AudioMixer(int rate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Unknown handles are ignored. A removed sample or module is moved back into the command,
    // so the caller chooses the thread that frees it.
    void Apply(AudioCommand& command);
    // Writes `frames` stereo frames (2 x frames floats, clamped to -1..1) and advances time.
    void Render(float* out, size_t frames);

    int Rate() const { return rate_; }

    struct PlaybackInfo {
        size_t position = 0;  // frames played so far
        int volume = 0;
    };
    // Current playbacks of a sample, for tests and diagnostics.
    std::vector<PlaybackInfo> Playbacks(AudioHandle sample) const;
    bool IsMusicPlaying(AudioHandle music) const;
    // The music channel's volume where its ramp stands now, 0..100; -1 for an unknown handle.
    float MusicVolumeNow(AudioHandle music) const;

private:
    class Ramp {
    public:
        void Set(float value);
        void SlideTo(float target, uint32_t frames);
        float Next();
        float Value() const { return static_cast<float>(value_); }

    private:
        // Double precision, so a ramp of many thousand frames lands on its target without drift.
        double value_ = 1.0;
        double target_ = 1.0;
        double step_ = 0.0;
        uint32_t left_ = 0;
    };
    struct Playback {
        bool active = false;
        size_t position = 0;
        int volume = 0;
    };
    struct SampleSlot {
        AudioHandle handle = 0;
        std::unique_ptr<AudioSample> data;
        std::vector<Playback> playbacks;
    };
    struct MusicSlot {
        AudioHandle handle = 0;
        std::unique_ptr<AudioModule> module;
        bool playing = false;
        Ramp volume;
    };
    static constexpr size_t kChunk = 256;

    SampleSlot* FindSample(AudioHandle handle);
    MusicSlot* FindMusic(AudioHandle handle);
    void ApplySampleCommand(AudioCommand& command);
    void ApplyMusicCommand(AudioCommand& command);
    void StartPlayback(SampleSlot& slot, int volume);
    void RenderChunk(float* out, size_t frames);
    void MixMusic(MusicSlot& slot, float* out, size_t frames);
    void MixPlayback(const AudioSample& sample, Playback& playback, float* out, size_t frames);
    uint32_t MsToFrames(uint32_t ms) const;

    int rate_;
    std::vector<SampleSlot> samples_;
    std::vector<MusicSlot> musics_;
    Ramp musicGlobal_;
    Ramp sampleGlobal_;
    std::vector<float> scratch_;
    std::vector<float> musicGain_;
    std::vector<float> sampleGain_;
};

}  // namespace platform
