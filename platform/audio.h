#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// A loaded sample or music module. 0 is never a valid handle, so a failed load can be kept
// and passed to the other calls, which then simply fail.
using AudioHandle = uint32_t;

// The game's sound output: samples decoded from Ogg Vorbis, looping tracker modules, per-channel
// volumes with slides, and two global volumes (music, samples) that multiply every channel.
// Volumes are 0..100 (clamped); they scale the amplitude linearly. Every call is made on the
// game's one thread; a back end that mixes elsewhere does its own hand-over.
class Audio {
public:
    virtual ~Audio() = default;

    // Opens the default output at `frequency` Hz, stereo. False leaves the back end silent for
    // the rest of the run: later calls are accepted and fail. LastError() says why.
    virtual bool Init(int frequency) = 0;
    // Runs the output (after Init, and again after Pause).
    virtual bool Start() = 0;
    // Holds the output where it is; Start continues from there.
    virtual bool Pause() = 0;
    // Stops every channel and the output.
    virtual bool Stop() = 0;
    virtual bool SetGlobalVolumes(int music, int samples) = 0;

    // Decodes an Ogg Vorbis file held in memory (the bytes are copied). At most `maxPlaybacks`
    // playbacks of it sound at once; one more replaces the playback that has played longest.
    virtual AudioHandle LoadSample(std::span<const uint8_t> file, int maxPlaybacks) = 0;
    // Loads a tracker module held in memory, whatever its format (recognised by content).
    // It loops when it reaches its end.
    virtual AudioHandle LoadMusic(std::span<const uint8_t> file) = 0;
    virtual bool FreeSample(AudioHandle sample) = 0;
    virtual bool FreeMusic(AudioHandle music) = 0;

    // Plays the sample once from its start at `volume`.
    virtual bool PlaySample(AudioHandle sample, int volume) = 0;
    // Stops every playback of the sample.
    virtual bool StopSample(AudioHandle sample) = 0;
    // Plays the module from order `startOrder` with its playing state reset (an order beyond
    // the module's last wraps round to the start, so a random start order is always valid).
    virtual bool PlayMusic(AudioHandle music, int startOrder) = 0;
    virtual bool StopMusic(AudioHandle music) = 0;
    // Sets a music channel's volume at once.
    virtual bool SetMusicVolume(AudioHandle music, int volume) = 0;
    // Slides a music channel's volume from where it is to `volume` over `ms` milliseconds.
    virtual bool SlideMusicVolume(AudioHandle music, int volume, uint32_t ms) = 0;

    virtual std::string LastError() const = 0;
};

}  // namespace platform
