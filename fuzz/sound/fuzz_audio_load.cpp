// Loading a sample or a music module from memory, as the game does for every sound of the
// archive. The first byte picks the loader; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio_module.h"
#include "platform/audio_sample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::span<const uint8_t> file(data + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        platform::AudioSample sample;
        if (platform::AudioSample::DecodeVorbis(file, 44100, sample, error)) {
            volatile float sink = sample.FrameCount() > 0 ? sample.Frames()[0] : 0.0f;
            (void)sink;
        }
        return 0;
    }
    auto module = platform::AudioModule::Load(file, error);
    if (module) {
        std::vector<float> out(2 * 2048);
        module->Render(44100, out.data(), 2048);
        module->Restart(data[0] / 2);
        module->Render(44100, out.data(), 2048);
    }
    return 0;
}
