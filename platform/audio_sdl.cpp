#include "platform/audio_sdl.h"

#include <SDL.h>

#include <mutex>
#include <vector>

namespace platform {
namespace {

// About 23 ms at 44100 Hz: short enough for clicks to feel immediate, long enough that a busy
// frame on the game's thread cannot starve the device.
constexpr Uint16 kDeviceFrames = 1024;

}  // namespace

struct SdlAudio::Device {
    SDL_AudioDeviceID id = 0;
    bool subsystem = false;
    std::unique_ptr<AudioMixer> mixer;
    std::mutex mutex;
    // Commands in the order they were made; the first `applied` have reached the mixer and
    // wait for the game's thread to free what they carry back.
    std::vector<AudioCommand> queue;
    size_t applied = 0;

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto& device = *static_cast<Device*>(user);
        {
            std::lock_guard<std::mutex> lock(device.mutex);
            for (size_t i = device.applied; i < device.queue.size(); ++i) {
                device.mixer->Apply(device.queue[i]);
            }
            device.applied = device.queue.size();
        }
        const auto frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
        device.mixer->Render(reinterpret_cast<float*>(stream), frames);
    }
};

SdlAudio::SdlAudio() : device_(std::make_unique<Device>()) {}

SdlAudio::~SdlAudio() {
    if (device_->id != 0) {
        SDL_CloseAudioDevice(device_->id);
    }
    if (device_->subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::OpenOutput(int frequency, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system: ") + SDL_GetError();
        return false;
    }
    device_->subsystem = true;
    device_->mixer = std::make_unique<AudioMixer>(frequency);
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &Device::Callback;
    want.userdata = device_.get();
    // No allowed changes: SDL converts to whatever the hardware takes, so the mixer always
    // writes stereo floats at `frequency`.
    device_->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_->id == 0) {
        error = std::string("no sound device: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlAudio::SetOutputRunning(bool running) { SDL_PauseAudioDevice(device_->id, running ? 0 : 1); }

void SdlAudio::Submit(AudioCommand command) {
    std::vector<AudioCommand> done;
    {
        std::lock_guard<std::mutex> lock(device_->mutex);
        auto& queue = device_->queue;
        const auto applied = static_cast<std::ptrdiff_t>(device_->applied);
        done.assign(std::make_move_iterator(queue.begin()),
                    std::make_move_iterator(queue.begin() + applied));
        queue.erase(queue.begin(), queue.begin() + applied);
        device_->applied = 0;
        queue.push_back(std::move(command));
    }
    // `done` goes out of scope here, outside the lock: removed samples and modules are freed
    // on this thread.
}

}  // namespace platform
