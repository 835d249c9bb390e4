#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "platform/audio.h"
#include "platform/audio_mixer.h"

namespace platform {

// What every back end with our mixer shares: it checks handles and volumes, decodes files at
// load time on the caller's thread, and turns each call into an AudioCommand that the derived
// class delivers to its mixer (at once, or across to an audio thread).
class AudioBackend : public Audio {
public:
    bool Init(int frequency) override;
    bool Start() override;
    bool Pause() override;
    bool Stop() override;
    bool SetGlobalVolumes(int music, int samples) override;
    AudioHandle LoadSample(std::span<const uint8_t> file, int maxPlaybacks) override;
    AudioHandle LoadMusic(std::span<const uint8_t> file) override;
    bool FreeSample(AudioHandle sample) override;
    bool FreeMusic(AudioHandle music) override;
    bool PlaySample(AudioHandle sample, int volume) override;
    bool StopSample(AudioHandle sample) override;
    bool PlayMusic(AudioHandle music, int startOrder) override;
    bool StopMusic(AudioHandle music) override;
    bool SetMusicVolume(AudioHandle music, int volume) override;
    bool SlideMusicVolume(AudioHandle music, int volume, uint32_t ms) override;
    std::string LastError() const override { return error_; }

protected:
    static constexpr int kMaxFrequency = 192000;
    static constexpr int kMinFrequency = 8000;

    // Opens the output at `frequency` Hz, paused; false with `error` set when impossible.
    virtual bool OpenOutput(int frequency, std::string& error) = 0;
    virtual void SetOutputRunning(bool running) = 0;
    virtual void Submit(AudioCommand command) = 0;
    // Every call, as its name and arguments ("PlaySample 3 80"), before it is checked.
    virtual void Trace(const std::string& call) { (void)call; }
    // Whether a file that cannot be decoded still gets a handle that plays silence.
    virtual bool KeepsUndecodable() const { return false; }

    bool IsOpen() const { return open_; }
    int Frequency() const { return frequency_; }

private:
    enum class HandleKind { Sample, Music };

    bool Fail(const std::string& error);
    bool Check(AudioHandle handle, HandleKind kind);
    bool Send(AudioCommand::Kind kind, AudioHandle handle, int value = 0, uint32_t ms = 0);
    AudioHandle Register(HandleKind kind);

    std::map<AudioHandle, HandleKind> handles_;
    AudioHandle nextHandle_ = 1;
    bool open_ = false;
    int frequency_ = 0;
    std::string error_;
};

}  // namespace platform
