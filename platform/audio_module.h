#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// A tracker module ready to render, in any format the module library recognises by its
// content (MOD, XM, S3M, IT, MO3 ...). It loops forever. Not thread-safe: after loading, one
// thread at a time renders and repositions it.
class AudioModule {
public:
    ~AudioModule();
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // Null with `error` set when the bytes are not a module.
    static std::unique_ptr<AudioModule> Load(std::span<const uint8_t> file, std::string& error);

    int OrderCount() const;
    // Jumps to the first row of `order` (wrapped into the module's orders) with the playing
    // state reset.
    void Restart(int order);
    // Renders up to `frames` interleaved stereo frames at `rate` Hz; fewer only at an end the
    // module cannot loop past.
    size_t Render(int rate, float* out, size_t frames);

    struct Impl;
    explicit AudioModule(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
