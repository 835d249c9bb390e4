#pragma once

#include <memory>

#include "platform/audio_backend.h"

namespace platform {

// The desktop's sound output: one SDL audio device (stereo floats) fed by our mixer from SDL's
// audio thread. Calls hand their commands over through a queue whose lock is held only for a
// push or a swap; decoding happens on the caller's thread and freeing happens there too, so
// the audio thread never waits on the game. With no device Init answers false and the game
// runs silently (SDL_AUDIODRIVER=dummy gives a device that plays into nothing).
class SdlAudio final : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

protected:
    bool OpenOutput(int frequency, std::string& error) override;
    void SetOutputRunning(bool running) override;
    void Submit(AudioCommand command) override;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace platform
