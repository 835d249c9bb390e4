#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A sample decoded into memory: interleaved stereo floats at the mixer's rate.
class AudioSample {
public:
    // Longest sample accepted; the game's samples last seconds, and the limit keeps a hostile
    // file from decoding into gigabytes.
    static constexpr int kMaxSeconds = 120;

    AudioSample() = default;
    explicit AudioSample(std::vector<float> interleavedStereo);

    // Decodes an Ogg Vorbis file from memory and converts it to stereo at `rate` Hz. Mono is
    // copied to both sides; of more channels the first two are kept. False with `error` set
    // when the file is not a readable Ogg Vorbis stream or is too long.
    static bool DecodeVorbis(std::span<const uint8_t> file, int rate, AudioSample& out,
                             std::string& error);

    size_t FrameCount() const { return frames_.size() / 2; }
    const float* Frames() const { return frames_.data(); }

private:
    std::vector<float> frames_;
};

}  // namespace platform
